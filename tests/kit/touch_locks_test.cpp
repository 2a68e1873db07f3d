// The touch dispatcher's stack of locks: who holds which, and which one decides what is served.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "kit/touch_controller.h"

namespace Tavrin::Core {
namespace {

// Sets locks on a touch dispatcher in the name of different owners and checks what is still served
// after each step. The tree is a dialog with a button in it and a menu beside it. Served() sums up
// the dispatcher's answer as one text, so an expectation shows at once which lock is on top.
// Owners are held in optionals, because a lock also ends when its owner is destroyed, and reset()
// brings that about at a chosen moment.
class TouchLocks : public testing::Test {
protected:
    // What the topmost lock lets through: the areas of the Normal list that it serves, or the messages alone.
    std::string Served() const {
        // A message lock is asked for first, since it lets no listed area through. With no lock at
        // all this is false and the areas are tried.
        if (touches.Allows(menu, TouchCheckType::Message)) return "messages";
        std::string served;
        // The order here fixes the order of the names in the result.
        for (const Engine::Object* area : {&dialog, &button, &menu}) {
            if (touches.Allows(*area, TouchCheckType::Normal)) served += (served.empty() ? "" : " ") + area->Name;
        }
        return served;
    }

    Engine::Object scene;
    Engine::Object& dialog = scene.AddChild(std::make_unique<Engine::Object>("Dialog"));
    Engine::Object& button = dialog.AddChild(std::make_unique<Engine::Object>("Button"));
    Engine::Object& menu = scene.AddChild(std::make_unique<Engine::Object>("Menu"));
    TouchController touches;
};

TEST_F(TouchLocks, LiftingOneKindOfLockLeavesTheOwnersOtherKinds) {
    struct Case {
        const char* lifted;
        // Points at the member that lifts one kind of lock, so both cases run through the same
        // steps.
        void (TouchController::*lift)(const Engine::Tracked&);
        const char* served;
    };
    const Case cases[] = {{"area", &TouchController::ResetTouchException, "messages"},
                          {"message", &TouchController::ResetMessageTouchException, "Dialog Button"}};
    for (const auto& [lifted, lift, served] : cases) {
        std::optional<Engine::Tracked> owner(std::in_place);
        touches.DisableAllTouchWithException(*owner, {&dialog});
        // The same owner now holds two locks, with the message on top. Lifting one must leave the
        // other in force.
        touches.DisableAllTouchWithMessageException(*owner);
        (touches.*lift)(*owner);
        EXPECT_EQ(Served(), served) << "after the " << lifted << " lock was lifted";
        // The owner is listed once, for the lock it still holds.
        EXPECT_THAT(touches.LockOwners(), testing::ElementsAre(&*owner));
        // Destroying the owner removes the remaining lock without a call to the dispatcher.
        owner.reset();
        EXPECT_EQ(Served(), "Dialog Button Menu") << "after its owner died";
    }

    // A cover is lifted by no call, only by the end of its owner.
    std::optional<Engine::Tracked> journey(std::in_place);
    touches.DisableAllTouchWithException(*journey, {&menu});
    touches.DisableAllTouchWithMessageException(*journey);
    // From here on nothing is served, and neither of the two Reset calls below changes that.
    touches.DisableAllTouchUnderCover(*journey);
    touches.ResetTouchException(*journey);
    EXPECT_TRUE(touches.IsUnderCover());
    touches.ResetMessageTouchException(*journey);
    EXPECT_TRUE(touches.IsUnderCover());
    EXPECT_EQ(Served(), "");
    journey.reset();
    EXPECT_THAT(touches.LockOwners(), testing::IsEmpty());
}

TEST_F(TouchLocks, TheTopmostLockDecidesAndEachOwnerLiftsOnlyItsOwn) {
    std::optional<Engine::Tracked> first(std::in_place);
    std::optional<Engine::Tracked> second(std::in_place);
    std::optional<Engine::Tracked> late(std::in_place);
    const auto expect = [this](const char* served, const char* after) { EXPECT_EQ(Served(), served) << after; };

    expect("Dialog Button Menu", "with no lock");
    touches.DisableAllTouchWithException(*first, {&dialog});
    expect("Dialog Button", "an area stands for its subtree");
    // The second owner's lock covers the first one's, so the dialog is refused although its lock
    // still exists.
    touches.DisableAllTouchWithException(*second, {&menu});
    expect("Menu", "the later lock lies on top");
    // The first owner's lock now names the button, but it stays below the second one's. The change
    // shows only near the end of the test.
    touches.DisableAllTouchWithException(*first, {&button});
    expect("Menu", "locking again changes the lock where it stands");

    touches.DisableAllTouchWithMessageException(*first);
    // This goes on top of the area locks but still below the message.
    touches.DisableAllTouchWithException(*late, {&dialog});
    expect("messages", "a message lies over every area lock, however late that came");
    // The second owner has no message lock, so this call does nothing. The next one lifts its area
    // lock, which is hidden below the message for now.
    touches.ResetMessageTouchException(*second);
    touches.ResetTouchException(*second);
    expect("messages", "one owner lifts none of another's locks");

    // Two area locks remain: the first owner's for the button and, above it, the late one for the
    // dialog.
    touches.ResetMessageTouchException(*first);
    expect("Dialog Button", "the late lock lies on top of the area locks");
    // With the late owner gone the first lock is uncovered, and it serves the button alone, as it
    // was changed to earlier.
    late.reset();
    expect("Button", "a lock ends with its owner");
    touches.ResetTouchException(*first);
    expect("Dialog Button Menu", "once every lock is gone");
}

}  // namespace
}  // namespace Tavrin::Core
