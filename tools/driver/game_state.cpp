// Reads and arranges the state of the running game.
#include "driver/game_state.h"

#include <optional>
#include <stdexcept>

#include "app/main.h"
#include "engine/stage.h"
#include "gameplay/dialog/dialog_controller.h"
#include "gameplay/game_play_controller.h"
#include "gameplay/message/message_controller.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "gameplay/view_controller.h"
#include "kit/enum_helper.h"
#include "platform/environment.h"
#include "startup/view_controller.h"

namespace Korvel::Drive {
namespace {

using Tavrin::Core::EnumHelper::GetEnumName;

// The order matters: the instance may be gone, and only a living one can be asked for its game.
bool IsLoaded() {
    return Main::Instance.IsAlive() && Main::Instance->HasGame();
}

// The setters go through this, so that a call made too early ends in an exception and not in
// access to a game that is not there. `Answer` turns it into a refused command.
DataObject::DataObjectController& LoadedGame() {
    if (!IsLoaded()) throw std::runtime_error("the game is not loaded");
    return Game();
}

// Incomes and operations are lists of different item types with the same members, hence the
// template.
template <class ItemPtr>
std::vector<TaskState> ReadTasks(const std::vector<ItemPtr>& items) {
    std::vector<TaskState> tasks;
    for (const ItemPtr& item : items) {
        const auto& progress = *item->TaskListViewItemProgress;
        tasks.push_back({item->OriginalTitle, progress.RemainingProgressValue(), progress.IsCompleted()});
    }
    return tasks;
}

// An empty optional means that nothing is open and becomes an empty string, which the protocol
// prints as null.
template <class Enum>
std::string NameOf(const std::optional<Enum>& open) {
    return open ? GetEnumName(*open) : std::string();
}

void ReadShell(const GamePlay::ViewController& views, GameState& state) {
    state.View = GetEnumName(views.CurrentGamePlayViewType());
    state.Dialog = NameOf(views.DialogControllerObject->OpenDialog());
    // Replaces what `ReadState` took from the start-up screen, even when no message is open here.
    state.Message = NameOf(views.MessageControllerObject->OpenMessage());
    state.Tutorial = NameOf(GamePlay::GamePlayController::Instance->TutorialControllerObject->OpenStep());
    state.IsMenuOpen = views.IsInShowMenu();
}

}  // namespace

GameState ReadState() {
    GameState state{.Scene = Engine::Stage::Current().SceneName(), .Utc = Platform::UtcNow(), .IsLoaded = IsLoaded()};
    // The start-up screen can show a message before any game is loaded, so it is read ahead of the
    // return below.
    if (const auto& loading = Loading::ViewController::Instance) {
        state.Message = NameOf(loading->MessageControllerObject->OpenMessage());
    }
    if (!state.IsLoaded) return state;

    // From here on a loaded game is certain, which `Game()` needs.
    const DataObject::Player& player = Game().Player;
    state.Country = GetEnumName(Game().PlayerCountryType());
    state.IsRegistered = player.IsRegister;
    state.Cash = player.Cash;
    state.Capacity = player.TotalKorvelSafeCapacity();
    state.Gold = player.GoldCount;
    state.Level = player.Level;
    state.Incomes = ReadTasks(Game().IncomeTaskListViewItems);
    state.Operations = ReadTasks(Game().OperationTaskListViewItems);
    // Outside the gameplay scene there are no views to ask, and the names of view, dialog and
    // tutorial stay empty.
    if (GamePlay::ViewController::Instance) ReadShell(GamePlay::Views(), state);
    return state;
}

void SetCash(std::int64_t cash) {
    // Only the field to be changed is named; the same holds for the setters below.
    LoadedGame().UpdatePlayer({.cash = cash});
}

void SetGold(int gold) {
    LoadedGame().UpdatePlayer({.goldCount = gold});
}

void SetLevel(int level) {
    LoadedGame().UpdatePlayer({.level = level});
}

void SetRegistered() {
    // The journey would be cut short. Once it has arrived, its screen stays over the scene that starts again.
    if (Engine::Stage::Current().SceneName() ==
        Tavrin::Core::EnumHelper::GetEnumDescription(SceneType::LaunchCountry)) {
        throw std::runtime_error("a journey is under way");
    }
    // Both updates precede the loading of the scene, so it starts with the welcome already marked
    // as shown and the player registered.
    LoadedGame().UpdateTutorial({.isDisplayWelcomeMessage = true});
    LoadedGame().UpdatePlayer({.nickname = "سارا", .isRegister = true});
    // The scene starts again, as it does for a player who comes back.
    Main::LoadScene(SceneType::GamePlay);
}

void SetVisas() {
    LoadedGame().UpdatePlayer({.hasPassport = true});
    for (const CountryPtr& country : LoadedGame().GetAllCountries()) {
        // Countries that are not ready are left untouched.
        if (country->IsReady) LoadedGame().SavePlayerCountry(country->Id, {.isBuy = true, .hasVisa = true});
    }
}

void SetTutorialOff() {
    // The mandatory steps would come even so.
    LoadedGame().UpdateTutorial(
        {.isEnable = false, .isDisplayWelcomeMessage = true, .isDisplayAfterCashSafeCapacityIsFull = true});
    // Comes before the returns below, so the prompts are silenced even where no tutorial
    // controller exists or no step is open.
    SilencePrompts();
    if (!GamePlay::GamePlayController::Instance) return;
    auto& tutorial = *GamePlay::GamePlayController::Instance->TutorialControllerObject;
    // With no step open there is nothing to close, and the registration further down is not
    // brought up either. The loop after this goes on hiding for as long as the tutorial reports a
    // step.
    if (!tutorial.IsInTutorial()) return;
    while (tutorial.IsInTutorial()) tutorial.HideView();
    // Reached only when a step has been closed. A player who has not registered yet is then shown
    // the registration.
    if (!Game().Player.IsRegister) GamePlay::Views().ShowGamePlayPlayerRegister();
}

void SilencePrompts() {
    // The flags record that a prompt has been displayed. Setting them all makes each count as
    // already shown.
    DataObject::DataObjectController& game = LoadedGame();
    game.IsDisplayRateAndReviewMessage = game.IsDisplayUpdateRateAndReviewMessage = true;
    game.IsDisplayShareOnTelegramMessage = game.IsDisplayTelegramChannelJoinMessage = true;
    game.IsDisplayInstagramFollowMessage = game.IsDisplayAdVideoMessage = true;
}

}  // namespace Korvel::Drive
