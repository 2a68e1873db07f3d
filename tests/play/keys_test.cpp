// The keyboard, like a tap, acts only on what is drawn on top.
#include "engine/text_entry.h"
#include "gameplay/game_play_controller.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "support/game_test.h"

namespace Testing {
namespace {

using namespace Korvel;
using Kind = Platform::InputEvent::Kind;

// A field that has the focus and something that comes over it.
struct Covered {
    // Also becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    std::string Name;
    // Brings the game to the screen on which Field can be filled.
    std::function<void(GameTest&)> Start;
    std::string Field;
    // Must leave the focus in the field. A cover that takes it away would make the test fail on
    // HasFocus.
    std::function<void(GameTest&)> Cover;
    // Takes the cover away, as the player's No does where it asks.
    std::function<void(GameTest&)> Uncover;

    // Lets a failed test print the name of the place; a struct of functions has no readable form
    // of its own.
    friend void PrintTo(const Covered& place, std::ostream* out) { *out << place.Name; }
};

void EditProfile(GameTest& game) {
    game.StartAsPlayer();
    game.Tap("Status/Profile");
    game.Tap("View/Edit");
}

// The tutorial is switched on first, and the step is then shown directly, without playing up to
// it.
void ShowGuideStep(GameTest&) {
    Game().UpdateTutorial({.isEnable = true});
    GamePlay::GamePlayController::Instance->TutorialControllerObject->ShowView(TutorialViewType::AdventureDetail);
}

const Covered Places[] = {
    // The back key asks, where the editor's Cancel would have taken the focus with its tap.
    {"TheEditorAsked", EditProfile, "Editor/Nickname", [](GameTest& game) { game.Back(); },
     [](GameTest& game) { game.Tap("ProfileEditCancel/No"); }},
    {"TheRegistrationAskedToExit", [](GameTest& game) { game.StartAtRegistration(); }, "Register/Nickname",
     [](GameTest& game) { game.Back(); }, [](GameTest& game) { game.Tap("Exit/Return"); }},
    {"ADialogsFieldUnderAMessage", EditProfile, "Editor/Phone",
     [](GameTest& game) {
         // Raised by a direct call, since a tap on a button would move the focus out of the field.
         GamePlay::Views().ShowMessage(MessageViewType::NotEnoughCash);
         game.Settle();
     },
     [](GameTest& game) { game.Tap("NotEnoughCash/Return"); }},
    {"ADialogsFieldUnderAGuideStep", EditProfile, "Editor/Email",
     [](GameTest& game) {
         ShowGuideStep(game);
         game.Settle();
     },
     [](GameTest& game) {
         GamePlay::GamePlayController::Instance->TutorialControllerObject->HideView();
         game.Settle();
     }},
};

class KeysUnder : public GameTest, public testing::WithParamInterface<Covered> {};

// For each place, the keys are sent while the field is covered and must change neither the field
// nor anything on the screen. Afterwards the field must go on where it stopped.
TEST_P(KeysUnder, ChangeNothingAndTheFieldTakesKeysAgainOnceItIsUncovered) {
    const Covered& place = GetParam();
    place.Start(*this);
    Fill(place.Field, "abc");
    // Looked up before anything covers the field and kept for the whole test, so every check is
    // about the same object.
    Engine::TextEntry& field = *ObjectAt(Drive::RequireTarget(place.Field).Path).Get<Engine::TextEntry>();
    for (const Kind key : {Kind::Text, Kind::Backspace, Kind::Enter}) {
        SCOPED_TRACE(static_cast<int>(key));
        place.Cover(*this);
        // Taken after the cover is up, so the comparison below shows only what the key did. An
        // Enter that closed a message, for instance, would change Message.
        const Drive::GameState covered = State();
        Driver().Send({.Type = key, .Text = key == Kind::Text ? "x" : ""});
        Settle();
        EXPECT_EQ(field.Value(), "abc");
        EXPECT_TRUE(field.HasFocus());
        const Drive::GameState after = State();
        EXPECT_EQ(after.Message, covered.Message);
        EXPECT_EQ(after.Dialog, covered.Dialog);
        EXPECT_EQ(after.View, covered.View);
        EXPECT_EQ(after.Tutorial, covered.Tutorial);
        place.Uncover(*this);
        // Checked again after uncovering, in case the key was held back and applied late.
        EXPECT_EQ(field.Value(), "abc");
    }
    // Sent without tapping the field first: it reaches the field only if the focus was kept
    // through all three rounds.
    Type("d");
    EXPECT_EQ(field.Value(), "abcd");
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysUnder, testing::ValuesIn(Places), [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace Testing
