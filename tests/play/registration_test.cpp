// A new player registers.
#include <cmath>

#include "sound_meter/meter.h"
#include "sound_meter/read.h"
#include "support/game_test.h"

namespace Testing {
namespace {

using namespace Korvel;

// Takes a new player through registration and checks what is stored, which music plays and what
// the way out says. Each test starts unregistered, fills in the nickname and taps Next, and some
// leave and come back to see what was kept. The two helpers read the sounds that are playing and
// count the looping ones as music.
class Registration : public GameTest {
protected:
    void SetUp() override { StartAtRegistration(); }

    std::vector<std::string> Music() {
        std::vector<std::string> names;
        for (const auto& sound : Driver().Audio().Playing()) {
            // Only looping sounds count, so a passing effect does not upset the list. The stem
            // drops folder and extension.
            if (sound.Loop) names.push_back(sound.Clip.stem().string());
        }
        return names;
    }

    // The loudness of the one loop that plays, in LUFS, at the volume at which it plays.
    double HeardLoudness() {
        auto playing = Driver().Audio().Playing();
        std::erase_if(playing, [](const auto& sound) { return !sound.Loop; });
        EXPECT_EQ(playing.size(), 1u);
        // The check above does not stop the helper, so an empty list must not reach front().
        if (playing.empty()) return 0;
        const auto& [clip, volume, loop] = playing.front();
        // The volume is a linear factor, turned into decibels before it is added: 0.5 lowers the
        // clip's loudness by about 6, and 1 leaves it as it is.
        return SoundMeter::Measure(SoundMeter::ReadSound(clip, true)).Loudness + 20 * std::log10(volume);
    }
};

TEST_F(Registration, StoresTheNicknameAndGenderAndOpensTheGame) {
    EXPECT_THAT(Music(), testing::ElementsAre("Register"));
    Fill("Register/Nickname", "سارا جان");
    Tap("Register/Female");
    Tap("Register/Next");
    EXPECT_EQ(State().View, "Home");
    EXPECT_THAT(Music(), testing::ElementsAre("Iran"));

    ComeBack();
    EXPECT_EQ(State().View, "Home");
    EXPECT_TRUE(HasText("سارا جان"));
    EXPECT_EQ(Game().Player.GenderType, GenderType::Female);
    EXPECT_EQ(Game().Player.AvatarId, PlayerDefaults().DefaultWemenAvatarId);
}

TEST_F(Registration, HandsTheMusicOverToTheCountrysWithoutAJumpInLoudness) {
    // Measured before Next is tapped, because the registration's loop is replaced afterwards.
    const double registering = HeardLoudness();
    Fill("Register/Nickname", "سارا");
    Tap("Register/Next");
    EXPECT_THAT(Music(), testing::ElementsAre("Iran"));
    EXPECT_NEAR(HeardLoudness(), registering, 1);
}

// The way out says only what is true: before the registration nothing is kept but the place to come back to, and after
// it everything is.
TEST_F(Registration, TheWayOutSaysWhatLeavingKeeps) {
    constexpr std::string_view kept = "همه‌چیز ذخیره شده";
    constexpr std::string_view nothingYet = "هنوز ثبت‌نام نکرده‌ای";
    Back();
    ASSERT_EQ(State().Message, "Exit");
    EXPECT_TRUE(HasText(nothingYet));
    EXPECT_FALSE(HasText(kept));
    // Leaving unregistered brings the player back to the registration, which bears out the first
    // message.
    Tap("Exit/Yes");
    ComeBack();
    EXPECT_EQ(State().View, "PlayerRegister");

    Fill("Register/Nickname", "سارا");
    Tap("Register/Next");
    Back();
    ASSERT_EQ(State().Message, "Exit");
    EXPECT_TRUE(HasText(kept));
    EXPECT_FALSE(HasText(nothingYet));
}

TEST_F(Registration, NeedsANicknameButNoChoiceOfGender) {
    EXPECT_FALSE(CanTap("Register/Next"));
    Fill("Register/Nickname", "ع");
    EXPECT_TRUE(CanTap("Register/Next"));
    // The hint is absent while a name stands, even one of a single letter, and appears once the
    // field is emptied.
    EXPECT_FALSE(HasText("یک نام بنویس"));
    Fill("Register/Nickname", "");
    EXPECT_FALSE(CanTap("Register/Next"));
    EXPECT_TRUE(HasText("یک نام بنویس"));

    Fill("Register/Nickname", "علی");
    Tap("Register/Next");
    EXPECT_TRUE(State().IsRegistered);
    // With no gender chosen, the player is stored as male with the matching default avatar.
    EXPECT_EQ(Game().Player.GenderType, GenderType::Male);
    EXPECT_EQ(Game().Player.AvatarId, PlayerDefaults().DefaultMenAvatarId);
}

}  // namespace
}  // namespace Testing
