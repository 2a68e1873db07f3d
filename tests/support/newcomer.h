// A new player, who does what the tutorial asks and otherwise plays plainly, all by taps.
#pragma once

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include <fmt/format.h>

#include "gameplay/game_play_controller.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "support/game_test.h"

namespace Testing {

class NewcomerTest : public GameTest {
public:
    // Called for each page of a step before the player answers it.
    std::function<void()> OnPage = [] {};
    // How often a collection has raised the cash.
    int Collections = 0;
    // Called after each of them.
    std::function<void()> OnCollection = [] {};
    // Looks at the next job only once it can be paid from the cash, and so never hears of gold for it.
    bool PaysFromSavings = false;

    static Korvel::GamePlay::Tutorial::TutorialController& Guide() {
        return *Korvel::GamePlay::GamePlayController::Instance->TutorialControllerObject;
    }

    // Returns whether the goal was reached.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& isDone, int mostMoves = 600) {
        for (; !isDone(); --mostMoves) {
            if (mostMoves == 0) return false;
            Move();
        }
        return true;
    }
    [[nodiscard]] bool PlayToStep(std::string_view step) {
        AwaitGamePlay();
        return PlayUntil([&] { return State().Tutorial == step; });
    }

    // Waits out the delay of a step that may be on its way.
    void LookAround() { Wait(Korvel::Tuning().TutorialDisplayDelayTime + 0.1); }

    void FollowPage() {
        if (CanTap("Tutorial/Speech/Next")) return Press("Tutorial/Speech/Next");
        if (ObjectAt("Tutorial/Hand").IsShown()) return Press(Guide().LitObject()->Path());
        TouchAnywhere();
    }
    void TouchAnywhere() {
        Driver().Tap(Platform::Vec2{5, 5});
        LookAround();
    }

private:
    void Press(const std::string& path) {
        const auto cash = State().Cash;
        Driver().Tap(path);
        const bool isCollection = path.ends_with("/Collect") && State().Cash > cash;
        if (isCollection) ++Collections;
        LookAround();
        if (isCollection) OnCollection();
    }
    // Presses the first of these that can be pressed.
    bool PressAny(std::initializer_list<std::string> paths) {
        const auto path = std::ranges::find_if(paths, [this](const std::string& one) { return CanTap(one); });
        if (path != paths.end()) Press(*path);
        return path != paths.end();
    }
    bool PressAnyEndingIn(std::string_view name) {
        for (const auto& target : Korvel::Drive::Targets()) {
            if (Korvel::Drive::PathEndsWith(target.Path, name)) return PressAny({target.Path});
        }
        return false;
    }
    void GoBack() {
        Driver().Back();
        LookAround();
    }

    void Move() {
        const auto state = State();
        if (!state.Tutorial.empty()) {
            OnPage();
            return FollowPage();
        }
        if (!state.Message.empty()) return GoBack();
        if (!state.Dialog.empty()) {
            if (CanTap("PriceHint/Go") || !PressAny({"Select", "Close"})) GoBack();
        } else if (state.IsMenuOpen) {
            Press("Menu/Assets");
        } else if (state.View == "PlayerRegister") {
            Tap("Register/Nickname");
            Type("سارا");
            Press("Register/Next");
        } else if (state.View == "Home") {
            MoveAtHome(state);
        } else if (state.View == "Assets") {
            Shop();
        } else if (state.View != "Missions" || !PressAnyEndingIn("Take")) {
            GoBack();
        }
    }

    void MoveAtHome(const Korvel::Drive::GameState& state) {
        const bool isSafeFull = state.Cash >= state.Capacity;
        const bool isOnIncomes = ObjectAt("Home/Tasks/Incomes").IsShown();
        const Korvel::JobPtr job = Korvel::GamePlay::GamePlayController::Instance->NextJob;
        const bool needsLevel = job->Level > state.Level;
        const auto item = NextItem();

        if (!Korvel::Game().GetAllOperationTaskProgressItems(std::nullopt).empty()) {
            if (isOnIncomes) return Press("OperationsTab");
            if (!PressAnyEndingIn("Collect")) Pass(state.Operations.front().SecondsLeft);
        } else if (!isOnIncomes) {
            Press("IncomesTab");
        } else if ((!PaysFromSavings || state.Cash >= job->Price) &&
                   lookedAt_.emplace(job->Id, state.Level, state.Cash >= job->Price).second) {
            Press("NextJob/Add");
        } else if (isSafeFull || (needsLevel && item && state.Cash >= item->Price)) {
            Press("Status/Menu");
        } else if (!PressAnyEndingIn("Collect")) {
            int longest = 0;
            for (const auto& income : state.Incomes) longest = std::max(longest, income.SecondsLeft);
            Pass(longest);
        }
    }

    // Personal items while there are any left, then a motorcycle.
    void Shop() {
        const auto item = NextItem();
        const bool canPay = item ? State().Cash >= item->Price : State().Cash >= State().Capacity;
        if (!canPay) return GoBack();
        if (PressAny({item ? "Assets/Kinds/Row_1" : "Assets/Kinds/Row_2"})) return;
        const std::string row = item ? fmt::format("PersonalItems/Row_{}", item->Id) : "Motorcycle/Row_1";
        ScrollTo(row);
        Press(row);
    }

    static Korvel::PersonalItemPtr NextItem() {
        auto& game = Korvel::Game();
        for (const auto& item : game.GetAllPersonalItems(game.PlayerCountryType())) {
            if (item->Level == 1 && !game.GetIsPlayerHasAsset(std::nullopt, item->Id, item->AssetType)) return item;
        }
        return nullptr;
    }

    void Pass(int seconds) {
        Away(seconds + 1);
        LookAround();
    }

    // Each next job is looked at anew when the level has changed or it has become affordable.
    std::set<std::tuple<int, int, bool>> lookedAt_;

protected:
    void ForgetWhatWasSeen() { lookedAt_.clear(); }
};

}  // namespace Testing
