// The shell of the game-play scene: back key, menu, messages, status bar and music.
#include <nlohmann/json.hpp>

#include "driver/commands.h"
#include "gameplay/dialog/dialog_controller.h"
#include "gameplay/game_play_audio_controller.h"
#include "gameplay/game_play_controller.h"
#include "gameplay/menu_controller.h"
#include "gameplay/message/message_controller.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "gameplay/video_panel.h"
#include "startup/launch_country_controller.h"
#include "support/mini_game_steps.h"
#include "support/online_test.h"
#include "support/travel_steps.h"

namespace Testing {
namespace {

using namespace Korvel;
using GamePlay::Views;
using testing::ElementsAre;

// Opens dialogs, messages, the menu, guide steps and music changes through the scene's
// controllers, then works them with taps and the back key and reads the outcome from State(), the
// audio and the touch locks. Plain cases use the Shell fixture; three tables feed the parametrised
// ones: messages asked by a dialog, pairs of covers that lie over each other, and the first input
// after the scene starts again. The tables are built before a game runs, so whatever depends on
// the running game is kept in them as a function and looked up during the test.
GamePlay::Tutorial::TutorialController& Guide() {
    return *GamePlay::GamePlayController::Instance->TutorialControllerObject;
}

class Shell : public GameTest {
    void SetUp() override { StartAsPlayer(); }
};

TEST_F(Shell, TheBackKeyClosesAMessageThenADialogThenTheMenuThenAsksToExitButNotUnderAGuideStep) {
    bool hasActionRun = false;
    // One flag serves both callbacks: the back key has to close the message and the dialog without
    // running either action.
    Views().ShowReturnDialog([&] { hasActionRun = true; });
    Views().ShowMessage(MessageViewType::NotEnoughCash, {}, [&](bool) { hasActionRun = true; });
    Settle();
    // The message holds the touches, so the dialog's button is dead until the first Back has
    // closed the message and only that.
    EXPECT_FALSE(CanTap("Return/Continue"));
    Back();
    EXPECT_EQ(State().Message, "");
    EXPECT_EQ(State().Dialog, "Return");
    EXPECT_TRUE(CanTap("Return/Continue"));
    Back();
    EXPECT_EQ(State().Dialog, "");
    EXPECT_FALSE(hasActionRun);

    Tap("Status/Menu");
    // The open menu locks the status bar as well; the next Back closes the menu and asks nothing
    // yet.
    EXPECT_FALSE(CanTap("Status/Country"));
    Back();
    EXPECT_FALSE(State().IsMenuOpen);
    Back();
    EXPECT_EQ(State().Message, "Exit");
    // This Back closes the exit question itself, which leaves the scene bare for the guide step.
    Back();

    // Even over a dialog.
    Game().UpdateTutorial({.isEnable = true});
    Views().ShowAdventureDialog();
    Guide().ShowView(TutorialViewType::AdventureDetail);
    Settle();
    Back();
    EXPECT_EQ(State().Tutorial, "AdventureDetail");
    EXPECT_EQ(State().Dialog, "Adventure");
    // The guide step has to be taken away by its controller, since the back key does nothing under
    // it. Only then does Back reach the dialog.
    Guide().HideView();
    Back();
    EXPECT_EQ(State().Dialog, "");

    // Back over the registration view leads to the same exit question, and its yes quits.
    Views().ShowGamePlayPlayerRegister();
    Settle();
    Back();
    Tap("Exit/Yes");
    EXPECT_TRUE(Driver().HasQuit());
}

// A message that a dialog asks goes before the dialog, so that no answer is left standing over nothing.
struct Asked {
    std::string Name;
    // Opens the dialog; then the tap that asks.
    std::function<void(OnlineTest&)> Open;
    // Gives the path of the control to tap. It is a function because some paths, such as a
    // country's row or the running round's row, are worked out only when the test is under way.
    std::function<std::string()> Ask;
    std::string Dialog, Message;
    // An answer to the message asked again, and what it does.
    std::string Answer;
    // Called right after the tap on Answer. It may let time pass itself, as the launch case does
    // while it waits for the new scene.
    std::function<bool(OnlineTest&)> IsDone;

    // Makes GoogleTest print the case by its name; without it a failed case would be shown as raw
    // bytes.
    friend void PrintTo(const Asked& asked, std::ostream* out) { *out << asked.Name; }
};

class MessageOverDialog : public OnlineTest, public testing::WithParamInterface<Asked> {
    void SetUp() override { StartAsPlayer(); }
};

TEST_P(MessageOverDialog, TheFirstBackClosesTheMessageAndTheSecondTheDialog) {
    const Asked& asked = GetParam();
    asked.Open(*this);
    // Taken after Open, because opening may itself set cash or gold, and before the question, so
    // that a payment made without an answer would show.
    const auto before = std::tuple(State().Cash, State().Gold);
    Tap(asked.Ask());
    ASSERT_EQ(State().Dialog, asked.Dialog);
    ASSERT_EQ(State().Message, asked.Message);

    Back();
    EXPECT_EQ(State().Message, "");
    EXPECT_EQ(State().Dialog, asked.Dialog);
    Back();
    EXPECT_EQ(State().Dialog, "");
    EXPECT_EQ(State().Message, "");
    EXPECT_EQ(std::tuple(State().Cash, State().Gold), before) << "nothing was answered";

    // Asked again, the message still does what it says.
    asked.Open(*this);
    // Open has run a second time on the same game, so a new case needs an Open that can be
    // repeated from the home view.
    Tap(asked.Ask());
    Tap(asked.Answer);
    EXPECT_TRUE(asked.IsDone(*this));
}

// Meets the conditions for Turkey: passport, level and exactly the gold that unlocking costs, so
// that paying leaves 0, which the unlocking case checks. With isTurkeyBought the country is saved
// as owned and its row offers Launch instead of Unlock. The last tap opens the Adventure dialog.
void OpenAdventure(OnlineTest& test, bool isTurkeyBought) {
    const CountryPtr turkey = Game().GetCountryByType(CountryType::Turkey);
    Game().UpdatePlayer({.hasPassport = true});
    Drive::SetLevel(turkey->Level);
    Drive::SetGold(turkey->UnlockGoldCount);
    if (isTurkeyBought) Game().SavePlayerCountry(turkey->Id, {.isBuy = true});
    test.Tap("Status/Country");
}

INSTANTIATE_TEST_SUITE_P(
    Asked, MessageOverDialog,
    testing::Values(Asked{"MiniGameStake",
                          [](OnlineTest& test) {
                              StartLongOperation(test);
                              // Cash is filled to the capacity before the stake is asked, so cash
                              // below the capacity afterwards shows that the stake was taken.
                              Drive::SetCash(Game().Player.TotalKorvelSafeCapacity());
                              test.Tap("Row_1/MiniGame");
                          },
                          [] { return "Info/Start"; }, "MiniGame", "Confirm", "Confirm/Yes",
                          [](OnlineTest& test) { return test.State().Cash < Game().Player.TotalKorvelSafeCapacity(); }},
                    Asked{"UnlockingACountry", [](OnlineTest& test) { OpenAdventure(test, false); },
                          [] { return CountryRow(CountryType::Turkey) + "/Unlock"; }, "Adventure", "PayGold",
                          "PayGold/Pay", [](OnlineTest& test) { return test.State().Gold == 0; }},
                    Asked{"LaunchConfirmation", [](OnlineTest& test) { OpenAdventure(test, true); },
                          [] { return CountryRow(CountryType::Turkey) + "/Launch"; }, "Adventure",
                          "CountryLaunchConfirm", "CountryLaunchConfirm/Yes",
                          [](OnlineTest& test) {
                              // The journey ends in a new game-play scene; the country is read
                              // only once that scene is there.
                              test.AwaitGamePlay();
                              return test.State().Country == "Turkey";
                          }},
                    Asked{"EventHelp", [](OnlineTest& test) { OpenEvents(test); },
                          [] { return RunningRound.Row + "/Help"; }, "Adventure", "Information", "Information/Return",
                          [](OnlineTest& test) { return test.CanTap("Adventure/Close"); }},
                    Asked{"NotEnoughCash",
                          [](OnlineTest& test) {
                              // With no cash, choosing an employee has to end in the message
                              // instead of a hire.
                              Drive::SetCash(0);
                              test.Tap("NextJob/Add");
                          },
                          [] { return "EmployeeDetail/Select"; }, "EmployeeDetail", "NotEnoughCash",
                          "NotEnoughCash/Return", [](OnlineTest& test) { return test.State().Message.empty(); }},
                    // In the editor the back key asks again, so the profile asks from its card here.
                    Asked{"ProfileHelp", [](OnlineTest& test) { test.Tap("Status/Profile"); },
                          [] { return "View/Help"; }, "Profile", "Information", "Information/Return",
                          [](OnlineTest& test) { return test.CanTap("View/Edit"); }},
                    Asked{"SettingsConfirmation", [](OnlineTest& test) { test.OpenMenuEntry("Setting"); },
                          [] { return "Main/Reset"; }, "Setting", "Confirm", "Confirm/Yes",
                          [](OnlineTest& test) { return test.Driver().HasQuit(); }}),
    [](const auto& info) { return info.param.Name; });

TEST_F(Shell, AnEntryTappedWhileTheMenuSlidesInStillClosesIt) {
    // Tapped through the driver with just five frames after it, so that the menu is still on its
    // way in when its entry is tapped.
    Driver().Tap("Status/Menu");
    Step(5);
    Tap("Menu/Exit");
    EXPECT_EQ(State().Message, "Exit");
    Tap("Exit/Return");
    EXPECT_FALSE(State().IsMenuOpen);
    EXPECT_TRUE(CanTap("Status/Menu"));
}

TEST_F(Shell, ACallbackCannotOpenAMessageButTheAnswerToAQuestionCan) {
    // The callback runs as part of closing this message, and the exit question it tries to show
    // must not remain.
    Views().ShowMessage(MessageViewType::NotEnoughCash, {}, [](bool) { Views().Exit(); });
    Tap("NotEnoughCash/Return");
    EXPECT_EQ(State().Message, "");

    std::vector<bool> answers;
    DataObject::MessageInformation question;
    question.IsYesNoQuestion = true;
    // A yes-or-no question answers through ConfirmAction, and a message opened from there does
    // stay. Recording each answer also shows that one tap gives one answer: a second call would
    // make the list longer than false, true.
    question.ConfirmAction = [&](bool isYes) {
        answers.push_back(isYes);
        if (isYes) Views().Exit();
    };
    // No comes first: it opens nothing, so the second question can be shown. Yes opens the exit
    // question, which is left standing for the last check.
    for (const char* button : {"Information/No", "Information/Yes"}) {
        Views().ShowMessage(MessageViewType::Information, question);
        Tap(button);
    }
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(State().Message, "Exit");
}

TEST_F(Shell, OffersPayTheirGoldAndAreRemembered) {
    const auto gold = State().Gold;
    Views().ShowMessage(MessageViewType::TelegramShare, 7);
    Tap("TelegramShare/Return");
    Views().ShowMessage(MessageViewType::InstagramFollow, 7);
    Tap("InstagramFollow/Yes");
    Views().ShowMessage(MessageViewType::AdVideo);
    Tap("AdVideo/Yes");
    // Only the follow has paid so far: the share was turned down, and the video pays after it has
    // run.
    EXPECT_EQ(State().Gold, gold + 7);
    // The close button can be tapped as long as the video is up. Its going away marks the end of a
    // video seen in full, which is what earns the gift.
    ASSERT_TRUE(WaitUntil([this] { return !CanTap("Video/Close"); }));

    ComeBack();
    EXPECT_EQ(State().Gold, gold + 7 + Game().AdVideoGiftGoldCount());
    EXPECT_TRUE(Game().Player.IsRegisterInstagramFollow);
    EXPECT_FALSE(Game().Player.IsRegisterShareOnTelegram);
}

TEST_F(Shell, TheStatusBarDrawsZeroGoldAndAnUnknownAvatarAtTheStartAndAnnouncesOnlyLaterChanges) {
    Drive::SetGold(0);
    Drive::SetLevel(3);
    Game().UpdatePlayer({.avatarId = 999});
    // The scene starts with these values already saved, so the status bar has to draw them without
    // having seen them change.
    ComeBack();
    EXPECT_EQ(TextAt("Status/Gold"), "0");
    // Drawing the screen is where an avatar without a picture would fail, so the shot itself is
    // the check.
    EXPECT_NO_THROW(Shot("unknown-avatar"));

    Engine::Tracked listener;
    std::vector<int> levels;
    Hub().OnPlayerLevelUp.Subscribe(&listener, [&](int level) { levels.push_back(level); });
    // From here on the values change in a running scene: level 3 to 4 reaches the listener once,
    // gold 0 to 5 is shown as "+ 5", and cash at 0 brings up its own text.
    Drive::SetLevel(4);
    Drive::SetGold(5);
    Drive::SetCash(0);
    Settle();
    EXPECT_THAT(levels, ElementsAre(4));
    EXPECT_EQ(TextAt("Gold/Change"), "+ 5");
    EXPECT_TRUE(HasText("بی‌پول"));
}

TEST_F(Shell, TheCountrysMusicComesBackEvenWhileItIsStillFadingOut) {
    auto& music = *GamePlay::GamePlayAudioController::Instance;
    music.FadeoutBackgroundMusic();
    music.FadeInQuizBackgroundMusic();
    // Ten frames leave the country's clip partway through its fade, so the restore has to turn
    // round a clip that is still playing instead of starting from silence.
    Step(10);
    music.RestoreBackgroundMusic();
    Wait(3);
    const auto playing = Driver().Audio().Playing();
    // After three seconds the fades are over. A single clip must be left: a second one would be
    // the quiz music still running or the country's music started twice.
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing.front().Clip.stem(), "Iran");
}

// Every view that the menu opens has the same title bar, whose back button leads, level by level, where the back key
// leads.
TEST_F(Shell, EachViewsBackButtonGoesWhereTheBackKeyGoes) {
    for (const char* entry : {"EmployeeList", "Business", "Education", "Banks", "PlayerResidence", "Assets",
                              "Achievement", "RichestPlayer", "DailyChance", "Store"}) {
        SCOPED_TRACE(entry);
        // The places passed on the way home, one list for the back key (false) and one for the
        // button (true).
        std::map<bool, std::vector<std::string>> ways;
        for (const bool isButton : {false, true}) {
            OpenMenuEntry(entry);
            // The leaderboard has no server to ask here.
            if (!State().Message.empty()) Back();
            // A view with a list of kinds is entered one level deeper, so that the way back has
            // two steps to compare.
            if (CanTap("Kinds/Row_1")) Tap("Kinds/Row_1");
            while (State().View != "Home") {
                // Both levels of such a view have the same name, so the visible list of kinds
                // tells them apart: the way reads "below", then "at the top". A view without kinds
                // gives a single "below".
                ways[isButton].push_back(State().View + (CanTap("Kinds/Row_1") ? " at the top" : " below"));
                isButton ? Tap("Header/Back") : Back();
                // Ends the test after a fourth step; without it a back that leads nowhere would
                // keep the loop running for ever.
                ASSERT_LT(ways[isButton].size(), 4u);
            }
        }
        EXPECT_EQ(ways[true], ways[false]);
    }
}

TEST_F(Shell, AFadeOutDuringAFadeInLowersTheMusicByTheDifferenceOfTheirSteps) {
    auto& music = *GamePlay::GamePlayAudioController::Instance;
    music.FadeInBackgroundMusic(CountryType::Iran, "");
    // Forty frames of fade-in, at 0.01 a frame, bring the volume to 0.4.
    Step(40);
    music.FadeoutBackgroundMusic();
    Step(40);
    const auto playing = Driver().Audio().Playing();
    ASSERT_EQ(playing.size(), 1u);
    // The fade-in goes on while the music fades out, and the net loss is 0.005 a frame: forty
    // frames take 0.2 from 0.4 and leave 0.2. The tolerance allows for about one frame of the
    // fade-in.
    EXPECT_NEAR(playing.front().Volume, 0.4 - 40 * 0.005, 0.011);
    // The remaining 0.2 lasts another forty frames at 0.005 each; two more are given to spare
    // before the clip must be gone.
    Step(42);
    EXPECT_THAT(Driver().Audio().Playing(), testing::IsEmpty());
}

TEST_F(Shell, HidingADialogOfAnotherTypeLeavesTheOpenOneShownOpenAndLocked) {
    Views().ShowAdventureDialog();
    Settle();
    // Names a type that is not the open one. The call has to leave everything alone: the state,
    // the view on the screen, its own button and the lock on what lies beneath.
    Views().HideDialog(DialogViewType::EmployeeDetail);
    Step();
    EXPECT_EQ(State().Dialog, "Adventure");
    EXPECT_TRUE(Views().DialogControllerObject->DialogViews.at(DialogViewType::Adventure)->GetObject().IsShown());
    EXPECT_TRUE(CanTap("Adventure/Close"));
    EXPECT_FALSE(TouchController::Instance->Allows(ObjectAt("Status/Menu"), TouchCheckType::Normal));
}

TEST_F(Shell, AScreenAtRestDrawsNoFrame) {
    Wait(5);
    Shot("home-at-rest");
    Wait(30);
    // Half a minute without input or change must not ask for a drawing, since a needless one would
    // keep the device busy at rest.
    EXPECT_FALSE(Driver().Runner().Stage().NeedsDraw());
    // The opposite case: a new amount of cash has to wake the drawing within one step, or the old
    // number would stay on the screen.
    Drive::SetCash(501);
    Step();
    EXPECT_TRUE(Driver().Runner().Stage().NeedsDraw());
}

// What covers the game for a while and locks touches to itself.
struct Cover {
    std::string Name;
    // Both get the test, so that a cover which comes or goes in its own time can be waited for.
    std::function<void(PlayTest&)> Open, Close;
    // A function, because these constants are built before there is a scene, when no controller
    // exists to point at.
    std::function<const Engine::Tracked*()> Owner;
    // A control of its own that answers while it is the topmost; none for a cover that lets nothing through.
    std::string Control;
    // Its place in the drawing: what lies higher is drawn over what lies lower, whichever came first.
    int Layer = 0;
};

const Cover Dialog{"Dialog", [](PlayTest&) { Views().ShowAdventureDialog(); }, [](PlayTest&) { Views().HideDialog(); },
                   [] { return Views().DialogControllerObject.Get(); }, "Adventure/Close"};
const Cover Menu{"Menu", [](PlayTest&) { Views().ShowMenu(); }, [](PlayTest&) { Views().HideMenu(); },
                 [] { return Views().MenuControllerObject.Get(); }, "Menu/Exit"};
// Layer 1 keeps a message above a dialog or the menu even when it was opened before them.
const Cover Message{"Message",
                    [](PlayTest&) { Views().ShowMessage(MessageViewType::NotEnoughCash); },
                    [](PlayTest&) { Views().HideMessage(); },
                    [] { return Views().MessageControllerObject.Get(); },
                    "NotEnoughCash/Return",
                    1};
const Cover GuideStep{"Guide",
                      [](PlayTest&) {
                          // The guide is off for the player these tests start with, so it is
                          // switched on before a step is shown.
                          Game().UpdateTutorial({.isEnable = true});
                          Guide().ShowView(TutorialViewType::AdventureDetail);
                      },
                      [](PlayTest&) { Guide().HideView(); }, [] { return &Guide(); }, "Tutorial/Speech/Next"};
// Nothing takes this cover away: its Close only waits until the launch controller has gone by
// itself. Layer 2 puts it above messages too, and the empty Control says that nothing can be
// tapped under it.
const Cover Journey{
    "Journey",
    [](PlayTest& test) {
        SetOut(test, Game().GetCountryByType(CountryType::Iran));
        // The scene must have arrived while the journey still covers it, because a message needs
        // the game-play scene to be shown in.
        ASSERT_TRUE(test.WaitUntil([&] { return test.State().Scene == "GamePlay"; }, 2));
    },
    [](PlayTest& test) { ASSERT_TRUE(test.WaitUntil([] { return !Loading::LaunchCountryController::Instance; }, 2)); },
    [] { return Loading::LaunchCountryController::Instance.Get(); },
    "",
    2};

// The first opens first; the one named closes first. Their locks lie as they are drawn.
struct TwoCovers {
    // Points at the constants above, which live as long as the program, so the pairs can be copied
    // freely.
    const Cover* Under;
    const Cover* Over;
    bool IsOverClosedFirst;

    friend void PrintTo(const TwoCovers& pair, std::ostream* out) {
        *out << pair.Over->Name << " over " << pair.Under->Name;
    }
};

class CoverPairs : public GameTest, public testing::WithParamInterface<TwoCovers> {
    void SetUp() override { StartAsPlayer(); }
};

// The list runs from the lowest lock to the topmost.
std::vector<const Engine::Tracked*> LockOwners() {
    return TouchController::Instance->LockOwners();
}

TEST_P(CoverPairs, EachClosingLeavesExactlyTheLockOfWhatRemains) {
    const auto [under, over, isOverClosedFirst] = GetParam();
    under->Open(*this);
    over->Open(*this);
    // Covers of equal layer lie as they were opened; otherwise the lower layer comes first. With
    // the message (1) opened before the dialog (0), 1 <= 0 is false, so the dialog's lock is
    // expected under the message's.
    const bool isDrawnAsOpened = under->Layer <= over->Layer;
    ASSERT_THAT(LockOwners(),
                ElementsAre((isDrawnAsOpened ? under : over)->Owner(), (isDrawnAsOpened ? over : under)->Owner()));

    const Cover& first = isOverClosedFirst ? *over : *under;
    const Cover& remaining = isOverClosedFirst ? *under : *over;
    first.Close(*this);
    // Closing one cover must remove its own lock and no other, even when that lock is not the
    // topmost.
    EXPECT_THAT(LockOwners(), ElementsAre(remaining.Owner())) << first.Name << " closed first";
    EXPECT_FALSE(CanTap("Status/Menu"));
    // A cover without a control is checked the other way round: there must be no target to tap at
    // all.
    if (remaining.Control.empty()) {
        EXPECT_EQ(Drive::Targets().size(), 0U);
    } else {
        // The lock changes at once, but the control may need a moment to answer, hence a wait of
        // up to a second.
        EXPECT_TRUE(WaitUntil([&] { return CanTap(remaining.Control); }, 1)) << remaining.Control;
    }
    remaining.Close(*this);
    EXPECT_THAT(LockOwners(), testing::IsEmpty());
    EXPECT_TRUE(WaitUntil([this] { return CanTap("Status/Menu"); }, 1));
}

std::vector<TwoCovers> AllPairs() {
    std::vector<TwoCovers> pairs;
    for (const auto& [under, over] : {std::pair{&Dialog, &Menu},
                                      {&Dialog, &Message},
                                      {&Dialog, &GuideStep},
                                      {&Message, &Dialog},
                                      {&Message, &Menu},
                                      {&Journey, &Message}}) {
        // Each pair is closed in both orders, so the six pairs make twelve cases.
        for (const bool isOverClosedFirst : {true, false}) pairs.push_back({under, over, isOverClosedFirst});
    }
    return pairs;
}

// Gives names such as MenuOverDialogClosedFirst, where the ending tells when the upper one, here
// the menu, is closed. The ending keeps the two cases of a pair apart, as test names must be
// unique.
INSTANTIATE_TEST_SUITE_P(Covers, CoverPairs, testing::ValuesIn(AllPairs()), [](const auto& info) {
    const TwoCovers& pair = info.param;
    return pair.Over->Name + "Over" + pair.Under->Name + (pair.IsOverClosedFirst ? "ClosedFirst" : "ClosedLast");
});

// A scene that starts again takes input from its first frame, and what is drawn on top holds the screen from then on:
// the store's video plays on over the new scene.
struct FirstInput {
    std::string Name;
    bool IsVideoPlaying;
    // A line in the driver's own command language, such as "tap Status/Menu".
    std::string Command;
    std::function<bool(GameTest&)> HasAnswered;

    friend void PrintTo(const FirstInput& input, std::ostream* out) { *out << input.Name; }
};

class AfterTheSceneStartsAgain : public GameTest, public testing::WithParamInterface<FirstInput> {
    void SetUp() override { StartAsPlayer(); }
};

TEST_P(AfterTheSceneStartsAgain, TheFirstInputReachesWhatIsDrawnOnTop) {
    const FirstInput& input = GetParam();
    if (input.IsVideoPlaying) {
        OpenMenuEntry("Store");
        Tap("FreeGold/Video");
    }
    // Read while the video is already playing, so a gift paid for a video that was cut short would
    // show as a difference.
    const int gold = State().Gold;
    // Through the driver's own commands, which a script would send.
    for (const std::string& command : {std::string("set registered"), input.Command}) {
        const auto answer = nlohmann::json::parse(Drive::Answer(Driver(), command));
        ASSERT_TRUE(answer["ok"]) << command << ": " << answer.dump();
    }
    Settle();
    EXPECT_TRUE(input.HasAnswered(*this));
    // Only a back key with no video above it reaches the scene and asks to exit. Over the video
    // the same key is used up by closing the video.
    EXPECT_EQ(State().Message, input.Command == "back" && !input.IsVideoPlaying ? "Exit" : "");
    EXPECT_FALSE(Views().VideoPanelObject->IsShowing());
    EXPECT_EQ(State().Gold, gold) << "the video was given up";
}

// Back and tap, each without and with the video. In the video cases the status bar answering again
// is the proof that the video has let go of the screen.
INSTANTIATE_TEST_SUITE_P(FirstFrame, AfterTheSceneStartsAgain,
                         testing::Values(FirstInput{"TheBackKey", false, "back",
                                                    [](GameTest& test) { return test.State().Message == "Exit"; }},
                                         FirstInput{"ATap", false, "tap Status/Menu",
                                                    [](GameTest& test) { return test.State().IsMenuOpen; }},
                                         FirstInput{"TheBackKeyOverTheVideo", true, "back",
                                                    [](GameTest& test) { return test.CanTap("Status/Menu"); }},
                                         FirstInput{"ATapOnTheVideo", true, "tap Video/Close",
                                                    [](GameTest& test) { return test.CanTap("Status/Menu"); }}),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace Testing
