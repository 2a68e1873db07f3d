// A depth-first search through the screens, which walks each route again from the home view.
#include "benchmark/tour.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "app/main.h"
#include "benchmark/figures.h"
#include "driver/game_state.h"
#include "driver/screen.h"
#include "ui/data_list_view.h"

namespace Bench {
namespace {

using namespace Korvel;
using Engine::Object;
using List = GamePlay::DataListViewBase;

constexpr int SettleFrames = 24;
constexpr std::size_t LongestRoute = 8;

Object& Root() {
    return Engine::Stage::Current().Root();
}

bool LeavesTheGame(std::string_view path) {
    constexpr const char* endings[] = {"Exit/Yes", "Confirm/Yes", "ResetAndExitConfirm/Yes",
                                       "CountryLaunchConfirm/Yes"};
    return std::ranges::any_of(endings, [&](const char* ending) { return Drive::PathEndsWith(path, ending); });
}

// What can be tapped now, or after scrolling.
std::vector<Object*> Choices() {
    std::vector<Object*> choices;
    std::set<List*> lists;
    for (const auto& area : TouchController::Instance->Targets()) {
        choices.push_back(&area->GetObject());
        if (List* list = area->GetObject().GetInParents<List>()) lists.insert(list);
    }
    Root().ForEach([&](Object& object) {
        if (object.Get<Engine::TouchArea>() && object.IsShown() && lists.contains(object.GetInParents<List>())) {
            choices.push_back(&object);
        }
    });
    return choices;
}

// One list shows many kinds of thing under the same paths, so a row is told by its title too.
std::string Identity(Object& choice) {
    std::string identity = choice.Path();
    const auto* row = choice.Get<GamePlay::DataListViewRowBase>();
    return row ? identity + row->ListRowDataObject.Title : identity;
}

bool IsHome() {
    const Drive::GameState state = Drive::ReadState();
    return state.View == "Home" && state.Dialog.empty() && state.Message.empty() && !state.IsMenuOpen &&
           Drive::FindTarget("Status/Menu");
}

}  // namespace

void Tour::Explore(const std::function<void(const Route&, double)>& arrived) {
    std::set<std::string> known;
    std::vector<std::pair<Route, std::string>> waiting;
    const auto lookAround = [&](const Route& here) {
        for (Object* choice : Choices()) {
            if (here.size() == LongestRoute || LeavesTheGame(choice->Path())) continue;
            if (!known.insert(Identity(*choice)).second) continue;
            waiting.emplace_back(here, Identity(*choice)).first.push_back(choice->Path());
        }
    };

    const auto tryAll = [&] {
        while (!waiting.empty()) {
            const auto [route, identity] = std::move(waiting.back());
            waiting.pop_back();
            if (const auto seconds = Follow(route)) {
                arrived(route, *seconds);
                lookAround(route);
            } else {
                // It may turn up on another route.
                known.erase(identity);
            }
        }
    };

    GoHome();
    lookAround({});
    tryAll();
    // By now the tour has bought things, which wait on the board with their mini-games.
    const Route operations{"Home/Tasks/OperationsTab"};
    if (Follow(operations)) lookAround(operations);
    tryAll();
}

std::optional<double> Tour::Follow(const Route& route) {
    GoHome();
    std::optional<double> seconds;
    for (const std::string& path : route) {
        seconds = Tap(path);
        if (!seconds) break;
    }
    return seconds;
}

void Tour::GoHome() {
    if (Game().Tutorial.IsEnable) Drive::SetTutorialOff();
    for (std::size_t press = 0; !IsHome(); ++press) {
        // A quiz or a game under way holds the player.
        if (press == LongestRoute) {
            Main::LoadScene(SceneType::GamePlay);
        } else if (press > 2 * LongestRoute) {
            throw std::runtime_error("the tour cannot find its way home");
        } else {
            driver_.Back();
        }
        driver_.Step(SettleFrames);
    }
}

std::optional<double> Tour::Tap(const std::string& path) {
    Object* object = Root().Find(path);
    if (!object || !object->IsShown()) return std::nullopt;
    if (List* list = object->Parent()->GetInParents<List>()) list->Reveal(*object);
    const auto targets = TouchController::Instance->Targets();
    if (std::ranges::find(targets, object->Get<Engine::TouchArea>(), &Handle<Engine::TouchArea>::Get) ==
        targets.end()) {
        return std::nullopt;
    }
    const Engine::Stage& stage = Engine::Stage::Current();
    const Platform::Vec2 point = stage.GetCamera().DesignToScreen(object->Place().VisibleBounds()).Centre();

    const double start = Seconds(CLOCK_THREAD_CPUTIME_ID);
    driver_.Tap(point);
    for (int frame = 0; frame < SettleFrames; ++frame) {
        // Asking for a size lays the scene out, as drawing the frame would.
        Root().Size();
        driver_.Step();
    }
    return Seconds(CLOCK_THREAD_CPUTIME_ID) - start;
}

}  // namespace Bench
