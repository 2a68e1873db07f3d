// The settings dialog.
#include "kit/settings.h"
#include "kit/farsi_text.h"
#include "scenes/widgets/all.h"
#include "support/mini_game_steps.h"

namespace Testing {
namespace {

using namespace Korvel;
using testing::Contains;
using testing::Each;
using testing::Field;
using Sound = Platform::RecordingAudio::Sound;

// Works the settings dialog through the menu and taps, then checks the game state, the drawn
// texts, the recorded sounds and the launched addresses. A test begins with Open, which starts as
// a player and opens the dialog, so options are adjusted before it. After ComeBack the dialog is
// closed and has to be opened again before its switches can be read.
class SettingsPlay : public GameTest {
protected:
    void Open() {
        StartAsPlayer();
        OpenMenuEntry("Setting");
    }

    bool LooksOff(const std::string& name) { return ObjectAt("Dialogs/Setting/Main/" + name + "/Off").IsShown(); }

    // The colour of the question's yes, as drawn.
    static Engine::Color YesFace() {
        // The last visual of the default background is taken as the face. The cast is to a
        // reference, so a visual that is no Panel throws std::bad_cast instead of giving a wrong
        // colour.
        const auto* yes = ObjectAt("Messages/Confirm/Yes").Get<GamePlay::KorvelButtonTwoPhase>();
        return dynamic_cast<const Engine::Panel&>(*yes->DefaultBackgroundObject->Visuals().back()).GetColor();
    }
};

TEST_F(SettingsPlay, SoundAndMusicStayOffAfterARestart) {
    Open();
    Tap("Main/Sound");
    EXPECT_TRUE(LooksOff("Sound"));
    EXPECT_FALSE(LooksOff("Music"));
    Tap("Main/Music");

    ComeBack();
    // Drops what was heard so far, so that the Played checks judge only what follows. Each also
    // accepts an empty list: silence may be no sound or one at volume 0.
    Driver().Audio().ForgetPlayed();
    OpenMenuEntry("Setting");
    EXPECT_TRUE(LooksOff("Sound") && LooksOff("Music"));
    EXPECT_THAT(Driver().Audio().Played(), Each(Field(&Sound::Volume, 0)));
    EXPECT_THAT(Driver().Audio().Playing(), Each(Field(&Sound::Volume, 0)));

    Tap("Main/Music");
    EXPECT_THAT(Driver().Audio().Playing(), Contains(Field(&Sound::Volume, testing::Gt(0))));
    Tap("Main/Sound");
    Tap("Setting/Close");
    EXPECT_GT(Driver().Audio().Played().back().Volume, 0);
}

TEST_F(SettingsPlay, SwitchesTheTutorial) {
    Open();
    // The guide starts off: the first round sees the Off mark and its tap switches the guide on,
    // the second sees no mark and switches it off again.
    for (const bool isOn : {true, false}) {
        EXPECT_EQ(LooksOff("Tutorial"), isOn);
        Tap("Main/Tutorial");
        EXPECT_EQ(Game().Tutorial.IsEnable, isOn);
    }
}

TEST_F(SettingsPlay, AlwaysOpensOnTheMainPanel) {
    Open();
    Tap("Main/ShowRecovery");
    EXPECT_EQ(TextAt("Setting/Title"), Fa::ToFaString("بازیابی اکانت"));
    Tap("Recovery/Return");
    Tap("Main/ShowCredits");
    EXPECT_TRUE(HasText("SIL Open Font License"));
    EXPECT_TRUE(HasText("MIT License"));
    EXPECT_TRUE(HasText("Fluid R3 GM"));
    // Closed from the credits page, so that the next opening has a page other than the main one to
    // forget.
    Tap("Setting/Close");
    OpenMenuEntry("Setting");
    EXPECT_EQ(TextAt("Setting/Title"), Fa::ToFaString("تنظیمات"));
    EXPECT_TRUE(CanTap("Main/Reset"));
}

TEST_F(SettingsPlay, OpensThePagesThatHaveAnAddress) {
    Options.AdjustSettings = [](Settings& settings) {
        settings.TelegramChannelName = "our_channel";
        settings.InstagramPageName = "our_page";
        settings.WebsiteAddress = "https://example.org/";
    };
    Open();
    // The channel and page names are completed to full addresses; the website is launched as
    // given.
    for (const auto& [button, address] : {std::pair{"Main/Telegram", "https://t.me/our_channel"},
                                          {"Main/Instagram", "https://www.instagram.com/our_page"},
                                          {"Main/Website", "https://example.org/"}}) {
        Tap(button);
        EXPECT_THAT(Driver().Launched(), Contains(Contains(address)));
    }
    EXPECT_FALSE(ObjectAt("Dialogs/Setting/Main/AppStore").IsShown());
}

TEST_F(SettingsPlay, HasNoLinksSectionWithoutAnAddress) {
    Open();
    EXPECT_FALSE(HasText("ما را دنبال کن"));
}

// The reset says, as the loading screen's own does, that all is lost for good, and its yes looks like the loss; a
// question asked after it, that loses nothing, has neither.
TEST_F(SettingsPlay, TheResetSaysWhatIsLostAndItsYesLooksLikeALoss) {
    Open();
    Tap("Main/Reset");
    ASSERT_EQ(State().Message, "Confirm");
    EXPECT_EQ(TextAt("Confirm/Text"), Fa::ToFaString(Resources::FarsiText::ResetVaShorooeMojadadBazi));
    EXPECT_EQ(TextAt("Confirm/Warning"), Fa::ToFaString(Resources::FarsiText::HamePishraftPakMishavad));
    EXPECT_EQ(YesFace(), Scenes::Looks::Red.Face);
    Tap("Confirm/Return");
    Tap("Setting/Close");

    // The mini game's stake asks through the same Confirm view, so a warning or a red face left
    // over from the reset would show here.
    StartLongOperation(*this);
    Drive::SetCash(State().Capacity);
    Tap("Row_1/MiniGame");
    Tap("Info/Start");
    ASSERT_EQ(State().Message, "Confirm");
    EXPECT_FALSE(ObjectAt("Messages/Confirm/Warning").IsShown());
    EXPECT_EQ(YesFace(), Scenes::Looks::Green.Face);
}

TEST_F(SettingsPlay, AConfirmedResetQuitsAndTheGameStartsAsNew) {
    Open();
    Drive::SetGold(777);
    Tap("Main/Sound");
    Tap("Main/Reset");
    Tap("Confirm/Return");
    ComeBack();
    EXPECT_EQ(State().Gold, 777);

    OpenMenuEntry("Setting");
    Tap("Main/Reset");
    Tap("Confirm/Yes");
    EXPECT_TRUE(Driver().HasQuit());
    ComeBack();
    EXPECT_FALSE(State().IsRegistered);
    EXPECT_EQ(State().Gold, PlayerDefaults().DefaultGoldCount);
    // Both were off before the reset, the sound by the tap above and the guide from the start, so
    // options are reset along with progress.
    EXPECT_TRUE(Game().Korvel.IsSoundEffectEnable);
    EXPECT_TRUE(Game().Tutorial.IsEnable);
}

}  // namespace
}  // namespace Testing
