// The random player's gestures, and how often each comes.
#include "abuse/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "abuse/mutations.h"
#include "app/main.h"
#include "engine/stage.h"
#include "engine/text_entry.h"
#include "kit/touch_controller.h"

namespace Abuse {
namespace {

using Kind = Platform::InputEvent::Kind;
using Platform::Vec2;

// The rows of one list count as one target.
std::string KindOf(const Spot& spot) {
    std::string kind = spot.Path;
    std::erase_if(kind, [](unsigned char letter) { return std::isdigit(letter); });
    return kind;
}

}  // namespace

void Monkey::Act() {
    struct Gesture {
        int Share;
        const char* Name;
        void (Monkey::*Make)();
    };
    static constexpr Gesture gestures[] = {
        {7, "press on", &Monkey::PressOn},   {55, "tap a target", &Monkey::TapTarget},
        {4, "tap twice", &Monkey::TapTwice}, {8, "tap anywhere", &Monkey::TapAnywhere},
        {4, "drag", &Monkey::Drag},          {2, "interrupt a press", &Monkey::InterruptPress},
        {4, "wheel", &Monkey::Wheel},        {5, "back", &Monkey::Back},
        {4, "type", &Monkey::Type},          {4, "wait", &Monkey::Wait},
        {3, "go away", &Monkey::GoAway},
    };
    if (session_.OneIn(40)) hasPurpose_ = !hasPurpose_;
    const Gesture* gesture = gestures;
    for (int draw = hasPurpose_ && !session_.OneIn(4) ? 0 : session_.Dice.Next(0, 100); draw >= gesture->Share;
         ++gesture)
        draw -= gesture->Share;

    session_.Announce(gesture->Name);
    ++session_.Counts[std::string("action: ") + gesture->Name];
    const std::string screen = session_.Screen();
    (this->*gesture->Make)();
    // Mostly the next action comes while things still move.
    session_.Driver().Step(session_.OneIn(6) ? 20 : session_.Dice.Next(0, 3));
    session_.Check();

    // The tutorial's steps come only to a player who stays on a screen for a moment.
    const bool isGuided = session_.State().Scene == "GamePlay" && Korvel::Game().Tutorial.IsEnable;
    if (!isGuided || !hasPurpose_ || session_.Screen() == screen) return;
    session_.Driver().Wait(Korvel::Tuning().TutorialDisplayDelayTime + 0.1);
    session_.Check();
}

Vec2 Monkey::AnyPoint() {
    const auto [width, height] = session_.Options.Size;
    return Harmless({session_.Dice.NextFloat(-10, static_cast<float>(width) + 10),
                     session_.Dice.NextFloat(-10, static_cast<float>(height) + 10)});
}

Vec2 Monkey::Harmless(Vec2 point) {
    const bool isAsked = !session_.State().Message.empty() && std::ranges::any_of(session_.Spots(), EndsTheGame);
    return isAsked && !MayEndTheGame ? Vec2{} : point;
}

Vec2 Monkey::ChooseTarget() {
    std::vector<Spot> spots = session_.Spots();
    if (!MayEndTheGame || !session_.OneIn(20)) std::erase_if(spots, EndsTheGame);
    if (spots.empty()) return AnyPoint();
    session_.Dice.Shuffle(spots);
    const Spot spot = session_.OneIn(2)
                          ? spots.front()
                          : std::ranges::min(spots, {}, [&](const Spot& each) { return taps_[KindOf(each)]; });
    ++taps_[KindOf(spot)];
    session_.Announce(" at", spot.Path);
    return spot.Centre;
}

void Monkey::TapTarget() {
    session_.Driver().Tap(ChooseTarget());
}

// Taps what a player with a purpose would, since most targets only open an explanation or lead back.
void Monkey::PressOn() {
    const std::vector<Spot> spots = session_.Spots();
    const auto named = [&](std::initializer_list<std::string_view> names) {
        std::vector<Spot> found;
        std::ranges::copy_if(spots, std::back_inserter(found), [&](const Spot& spot) {
            const auto isInPath = [&](std::string_view name) { return spot.Path.find(name) != std::string::npos; };
            return !EndsTheGame(spot) && std::ranges::any_of(names, isInPath);
        });
        return found;
    };
    std::vector<Spot> onward = named({"/Select", "/Start", "/Pay", "/Yes", "/Support", "/Send", "/Save", "/Buy"});
    if (onward.empty() && session_.OneIn(2)) onward = named({"Status/Menu", "/Collect", "/OperationsTab"});
    if (onward.empty()) onward = named({"Menu/", "/Row_", "/Play", "/Next", "/Answer", "/Card_", "/Request"});
    if (onward.empty()) return Back();
    const Spot spot = session_.Any(onward);
    session_.Announce(" at", spot.Path);
    session_.Driver().Tap(spot.Centre);
    // The menu must have slid in before its entries can be tapped.
    if (spot.Path.ends_with("/Menu")) session_.Driver().Wait(0.3);
}

void Monkey::TapTwice() {
    const Vec2 point = ChooseTarget();
    session_.Driver().Tap(point);
    session_.Check();
    session_.Driver().Tap(Harmless(point));
}

void Monkey::TapAnywhere() {
    session_.Driver().Tap(AnyPoint());
}

// The finger lifts while it moves, so lists are flung.
void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    session_.Driver().Send({.Type = Kind::PointerDown, .Position = from});
    for (const float share : {0.1f, 0.5f, 1.0f}) {
        session_.Driver().Send({.Type = Kind::PointerMove, .Position = from + (to - from) * share});
    }
    session_.Driver().Send({.Type = Kind::PointerUp, .Position = to});
}

// The screen changes under a finger that is down.
void Monkey::InterruptPress() {
    const Vec2 point = ChooseTarget();
    session_.Driver().Send({.Type = Kind::PointerDown, .Position = point});
    (this->*session_.Any(std::array{&Monkey::Back, &Monkey::Wait, &Monkey::GoAway, &Monkey::Wheel}))();
    session_.Check();
    session_.Driver().Send(
        {.Type = session_.OneIn(4) ? Kind::PointerCancel : Kind::PointerUp, .Position = Harmless(point)});
}

void Monkey::Wheel() {
    session_.Driver().Wheel(AnyPoint(), session_.Dice.NextFloat(-20, 10));
}

// The back key acts only on what is drawn on top: on nothing under the journey's screen, and on nothing but the
// message where one is shown.
void Monkey::Back() {
    const auto& touches = Korvel::TouchController::Instance;
    const bool isCovered = touches.IsAlive() && touches->IsUnderCover();
    const bool isAsked = touches.IsAlive() && touches->IsInDisableWithMessage();
    const Korvel::Drive::GameState before = Korvel::Drive::ReadState();
    session_.Driver().Back();
    const Korvel::Drive::GameState after = Korvel::Drive::ReadState();
    // A cover that lifts within the frame has let the key through.
    const bool staysCovered = isCovered && touches.IsAlive() && touches->IsUnderCover();
    if ((!staysCovered && !isAsked) || before.Scene != "GamePlay" || after.Scene != "GamePlay") return;

    const bool hasClosedBeneath = (!before.Dialog.empty() && after.Dialog != before.Dialog) ||
                                  (before.IsMenuOpen && !after.IsMenuOpen) || after.View != before.View;
    // The game may ask something by itself meanwhile; the way back asks only these two.
    const bool isAskedByTheWayBack = after.Message == "Exit" || after.Message == "ProfileEditCancel";
    const bool hasChangedTheMessage =
        after.Message != before.Message && (!before.Message.empty() || isAskedByTheWayBack);
    if (!hasClosedBeneath && !(staysCovered && hasChangedTheMessage)) return;
    ++session_.Counts[staysCovered ? "back: acted beneath a cover" : "back: acted beneath a message"];
    throw std::runtime_error(fmt::format("the back key acted beneath {}: {} {} {} became {} {} {}",
                                         staysCovered ? "a cover" : "a message", before.View, before.Dialog,
                                         before.Message, after.View, after.Dialog, after.Message));
}

// Keys are pressed whether or not a field has the focus. A field that lies beneath the top lock, as under a message or
// a guide step, keeps its text and its focus.
void Monkey::Type() {
    const Kind key = session_.Any(std::array{Kind::Text, Kind::Text, Kind::Text, Kind::Backspace, Kind::Enter});
    const Engine::Handle<Engine::TextEntry> field = Engine::Stage::Current().Input().Focus;
    const auto& touches = Korvel::TouchController::Instance;
    const bool isBeneath =
        field.IsAlive() && touches.IsAlive() && !touches->Allows(field->GetObject(), Korvel::TouchCheckType::Normal);
    const std::string before = isBeneath ? field->Value() : "";
    if (isBeneath) ++session_.Counts["keys: pressed for a field beneath a lock"];
    session_.Driver().Send({.Type = key, .Text = key == Kind::Text ? AwkwardText(session_.Dice) : ""});
    if (!isBeneath || !field.IsAlive() || (field->Value() == before && field->HasFocus())) return;
    ++session_.Counts["keys: acted beneath a lock"];
    throw std::runtime_error(fmt::format("a key reached a field beneath the top lock on {}: \"{}\" became \"{}\"{}",
                                         session_.Screen(), before, field->Value(),
                                         field->HasFocus() ? "" : " and lost the focus"));
}

void Monkey::Wait() {
    session_.Driver().Wait(session_.Dice.NextFloat(0.3f, session_.OneIn(4) ? 6 : 1.5f));
}

// From a second to twelve days, the short absences as often as the long.
void Monkey::GoAway() {
    session_.Driver().Away(std::pow(10, session_.Dice.NextFloat(0, session_.OneIn(8) ? 6 : 3.5f)));
}

}  // namespace Abuse
