// Which sounds are heard, and how loud.
#include "app/audio_controller.h"

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/app_test.h"

namespace Korvel {
namespace {

using testing::Pair;
using testing::UnorderedElementsAre;

// Plays effects through the controller of a started game and looks at what reached the
// environment's audio. Playing gives the sounds that are on now with their volumes, and Played the
// sounds in the order in which they began. Both are compared by file stem, so the expected names
// have neither folder nor extension, but keep the number of a take, as in ButtonPressed.2.
class AudioControllerTest : public AppTest {
protected:
    auto Playing() const {
        std::vector<std::pair<std::string, float>> sounds;
        for (const auto& sound : env_.Audio.Playing()) sounds.emplace_back(sound.Clip.stem(), sound.Volume);
        return sounds;
    }

    // The base class starts the game in its constructor, which runs before this member is set, so
    // the controller exists by then.
    AudioController& audio_ = *AudioController::Instance;
};

TEST_F(AudioControllerTest, AnEffectCutsOffOnlyItsOwnChannel) {
    audio_.PlayTakeGold();
    audio_.PlayPayGold();
    audio_.PlayGunFill();
    audio_.PlayMiniGameWinning();
    // PayGold has cut off TakeGold, while GunFill and MiniGameWinning sound beside it: three
    // channels are in use.
    EXPECT_THAT(Playing(), UnorderedElementsAre(Pair("PayGold", 1), Pair("GunFill", 1), Pair("MiniGameWinning", 1)));
    audio_.PlayGunFire();
    // GunFire takes the place of MiniGameWinning and leaves GunFill alone, so the two gun sounds
    // do not share a channel.
    EXPECT_THAT(Playing(), UnorderedElementsAre(Pair("PayGold", 1), Pair("GunFill", 1), Pair("GunFire", 1)));
}

TEST_F(AudioControllerTest, VolumesFollowTheSettingsAndThePlayersSwitch) {
    settings_.DefaultCashVolume = 0.25f;
    Load();
    // PlayCash is not called in this test; the change of the player's cost is expected to bring
    // the Cash sound by itself.
    Game().SetPlayerCost(1);
    audio_.PlayDiceRotate();
    Step();
    EXPECT_THAT(Playing(), UnorderedElementsAre(Pair("Cash", 0.25f), Pair("DiceRotate", 1)));
    Game().UpdateKorvel({.isSoundEffectEnable = false});
    Step();
    // Switching the effects off silences the sounds that are already on, but does not end them:
    // both are still listed, at volume 0.
    EXPECT_THAT(Playing(), UnorderedElementsAre(Pair("Cash", 0), Pair("DiceRotate", 0)));
}

// A run of taps plays the takes of each in turn, so that no two presses in a row sound alike.
TEST_F(AudioControllerTest, TapsPlayTheirTakesInTurn) {
    audio_.PlayButtonPressed();
    audio_.PlayButtonPressed();
    audio_.PlayRadioButton();
    audio_.PlayButtonPressed();
    audio_.PlayButton_1();
    std::vector<std::string> played;
    for (const auto& sound : env_.Audio.Played()) played.push_back(sound.Clip.stem());
    // The three effects share one count of takes. The radio button's first press is the third tap
    // and so plays take 3, the fourth tap begins again with the take that has no number, and the
    // fifth plays take 2.
    EXPECT_THAT(played, testing::ElementsAre("ButtonPressed", "ButtonPressed.2", "RadioButton.3", "ButtonPressed",
                                             "Button_1.2"));
}

TEST_F(AudioControllerTest, EveryEffectHasItsClipAndEveryClipItsEffect) {
    using A = AudioController;
    std::set<std::filesystem::path> played;
    for (const auto play : {&A::PlayButtonPressed,
                            &A::PlayButton_1,
                            &A::PlayButtonRelease,
                            &A::PlayRadioButton,
                            &A::PlayShowTutorial,
                            &A::PlayShowMessage,
                            &A::PlayCalculateIncome,
                            &A::PlayTakeOperationCompleted,
                            &A::PlayDailyChanceSpin,
                            &A::PlayDailyChanceSpinWin,
                            &A::PlayCash,
                            &A::PlayLevelUp,
                            &A::PlayTakeGold,
                            &A::PlayPayGold,
                            &A::PlayQuizCountdown_1,
                            &A::PlayQuizCountdown_3,
                            &A::PlayQuizTimer,
                            &A::PlayMiniGameWinning,
                            &A::PlayMiniGameLosing,
                            &A::PlayMiniGameTick,
                            &A::PlayMiniGameCross,
                            &A::PlayMiniGameRovelverRotate,
                            &A::PlayMiniGameImageGuessChangeImageType,
                            &A::PlayGunFire,
                            &A::PlayGunFill,
                            &A::PlayGunReady,
                            &A::PlayDiceRotate}) {
        // Each of a tap's three takes.
        for (int take = 0; take < 3; ++take) {
            std::invoke(play, *AudioController::Instance);
            played.insert(env_.Audio.Played().back().Clip);
        }
    }
    const std::filesystem::directory_iterator clips(env_.Environment.AssetFolder / "sounds");
    // Equality checks both directions: a clip in the folder that no listed effect plays fails the
    // test, and so does an effect whose clip is not there. A new sound therefore needs its method
    // in the list above.
    EXPECT_EQ(played, std::set<std::filesystem::path>(begin(clips), end(clips)));
}

}  // namespace
}  // namespace Korvel
