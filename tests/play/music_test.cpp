// The music as the player hears it, frame by frame: what lies over the game lowers it, and no one lifts another's
// lowering.
#include <nlohmann/json.hpp>

#include "driver/commands.h"
#include "gameplay/game_play_audio_controller.h"
#include "gameplay/view_controller.h"
#include "support/mini_game_steps.h"
#include "support/newcomer.h"

namespace Testing {
namespace {

using namespace Korvel;
using GamePlay::GamePlayAudioController;
using GamePlay::Views;
using testing::Each;
using testing::FloatNear;

constexpr float Low = 0.5f;

class Music : public NewcomerTest {
protected:
    static GamePlayAudioController& Controller() { return *GamePlayAudioController::Instance; }

    // The volume of the one loop that the driver's `sounds` command reports, or -1 when there is none or several.
    float Heard() {
        float volume = -1;
        int loops = 0;
        const auto answer = nlohmann::json::parse(Drive::Answer(Driver(), "sounds"));
        for (const auto& sound : answer["sounds"]) {
            if (!sound["loop"]) continue;
            volume = sound["volume"];
            loop_ = sound["clip"];
            ++loops;
        }
        return loops == 1 ? volume : -1;
    }
    // The clip of the loop that `Heard` found last.
    const std::string& Loop() const { return loop_; }

    // The music's volume in each of the next frames.
    std::vector<float> Follow(int frames) {
        std::vector<float> heard;
        while (frames-- > 0) {
            Step();
            heard.push_back(Heard());
        }
        return heard;
    }

    // The country's music in each of the next frames in which it plays, whatever else plays with it.
    std::vector<float> FollowTheCountry(int frames) {
        std::vector<float> heard;
        while (frames-- > 0) {
            Step();
            for (const auto& sound : Driver().Audio().Playing()) {
                if (sound.Clip.stem() == "Iran") heard.push_back(sound.Volume);
            }
        }
        return heard;
    }

    // Frames until the guide's next step is open, at most three seconds' worth.
    std::vector<float> FollowUntilAStepOpens() {
        std::vector<float> heard;
        for (int frame = 0; frame < 180 && (heard.empty() || State().Tutorial.empty()); ++frame) {
            Step();
            heard.push_back(Heard());
        }
        return heard;
    }

    void RegisterAndMeetTheFirstStep() {
        AwaitGamePlay();
        ASSERT_EQ(State().Tutorial, "WelcomeMessage");
        FollowPage();
        Fill("Register/Nickname", "سارا");
    }

private:
    std::string loop_;
};

TEST_F(Music, TheRegistrationHandsOverToTheFirstStepOfTheGuideAtItsLevel) {
    RegisterAndMeetTheFirstStep();
    const float registering = Heard();
    EXPECT_FLOAT_EQ(registering, Low);
    EXPECT_EQ(Loop(), "Register");
    Driver().Tap(std::string_view("Register/Next"));
    std::vector<float> heard = {Heard()};
    const std::vector<float> untilTheStep = FollowUntilAStepOpens();
    heard.insert(heard.end(), untilTheStep.begin(), untilTheStep.end());
    EXPECT_EQ(State().Tutorial, "YouMustSelectFirstEmployee");
    EXPECT_EQ(Loop(), "Iran");
    EXPECT_THAT(heard, Each(FloatNear(registering, 0.001)));
    EXPECT_THAT(Follow(30), Each(FloatNear(registering, 0.001)));
}

// The driver's going away pauses the sound as a hidden window does: the tap's sound ends, and the music goes on.
TEST_F(Music, GoingAwayEndsTheEffectsAndTheMusicPlaysOn) {
    RegisterAndMeetTheFirstStep();
    Driver().Tap(std::string_view("Register/Next"));
    const auto effects = [this] {
        return std::ranges::count_if(Driver().Audio().Playing(), [](const auto& sound) { return !sound.Loop; });
    };
    ASSERT_GT(effects(), 0);
    Driver().Away(60);
    EXPECT_EQ(effects(), 0);
    EXPECT_GT(Heard(), 0);
}

TEST_F(Music, StaysLowBetweenTwoStepsOfTheGuide) {
    RegisterAndMeetTheFirstStep();
    Tap("Register/Next");
    ASSERT_TRUE(WaitUntil([this] { return !State().Tutorial.empty(); }));
    for (int steps = 0; steps < 3; ++steps) {
        const std::string step = State().Tutorial;
        SCOPED_TRACE(step);
        // Through the step's pages, by the taps that its pages ask for, without the waits of a player.
        while (State().Tutorial == step) {
            Driver().Tap(CanTap("Tutorial/Speech/Next") ? "Tutorial/Speech/Next" : Guide().LitObject()->Path());
        }
        const std::vector<float> heard = FollowUntilAStepOpens();
        ASSERT_NE(State().Tutorial, step);
        EXPECT_GT(heard.size(), 1u);
        EXPECT_THAT(heard, Each(FloatNear(Low, 0.001)));
    }
}

TEST_F(Music, AReturningPlayerHearsTheMusicStartAtTheGuidesLevel) {
    RegisterAndMeetTheFirstStep();
    Tap("Register/Next");
    ASSERT_TRUE(WaitUntil([this] { return !State().Tutorial.empty(); }));
    Restart();
    const std::vector<float> heard = Follow(90);
    EXPECT_EQ(State().Tutorial, "YouMustSelectFirstEmployee");
    EXPECT_THAT(heard, Each(testing::Le(Low)));
    EXPECT_FLOAT_EQ(heard.back(), Low);
}

TEST_F(Music, AMessageOverAStepOfTheGuideLeavesTheMusicLowWhenItCloses) {
    RegisterAndMeetTheFirstStep();
    Tap("Register/Next");
    ASSERT_TRUE(WaitUntil([this] { return !State().Tutorial.empty(); }));
    Views().ShowMessage(MessageViewType::Exit);
    EXPECT_THAT(Follow(30), Each(FloatNear(Low, 0.001)));
    Views().HideMessage();
    EXPECT_THAT(Follow(30), Each(FloatNear(Low, 0.001)));
    Guide().HideView();
    EXPECT_FLOAT_EQ(Follow(30).back(), 1);
}

// The rest is a player who has left the guide behind.
class QuietMusic : public Music {
protected:
    void SetUp() override { StartAsPlayer(); }
};

TEST_F(QuietMusic, GlidesDownAndUpInAboutAThirdOfASecond) {
    ASSERT_FLOAT_EQ(Heard(), 1);
    Views().ShowMessage(MessageViewType::Exit);
    const std::vector<float> down = Follow(30);
    EXPECT_TRUE(std::ranges::is_sorted(down, std::greater<>()));
    EXPECT_GT(down.at(10), 0.6f);
    EXPECT_FLOAT_EQ(down.at(20), Low);
    Views().HideMessage();
    const std::vector<float> up = Follow(30);
    EXPECT_TRUE(std::ranges::is_sorted(up));
    EXPECT_LT(up.at(10), 0.9f);
    EXPECT_FLOAT_EQ(up.at(20), 1);
}

TEST_F(QuietMusic, ALoweringEndsWithItsOwner) {
    {
        const Engine::Tracked owner;
        Controller().SetBackgroundMusicLowVolume(owner);
        EXPECT_FLOAT_EQ(Follow(30).back(), Low);
    }
    EXPECT_FLOAT_EQ(Follow(30).back(), 1);
}

TEST_F(QuietMusic, AMessageThatOpensAsTheQuizsMusicHandsBackHalvesTheCountrysMusic) {
    Controller().FadeoutBackgroundMusic();
    Controller().FadeInQuizBackgroundMusic();
    Wait(3);
    Controller().RestoreBackgroundMusic();
    Views().ShowMessage(MessageViewType::Exit);
    const std::vector<float> country = FollowTheCountry(180);
    EXPECT_TRUE(std::ranges::is_sorted(country));
    EXPECT_FLOAT_EQ(country.back(), Low);
}

TEST_F(QuietMusic, ConfirmingAMiniGamesStakeFadesTheMusicOutWithoutARise) {
    StartLongOperation(*this);
    Drive::SetCash(Game().Player.TotalKorvelSafeCapacity());
    Tap("Row_1/MiniGame");
    Tap("Info/Start");
    const float confirming = Heard();
    EXPECT_FLOAT_EQ(confirming, Low);
    Driver().Tap(std::string_view("Confirm/Yes"));
    std::vector<float> country = {confirming};
    const std::vector<float> fading = FollowTheCountry(90);
    country.insert(country.end(), fading.begin(), fading.end());
    EXPECT_TRUE(std::ranges::is_sorted(country, std::greater<>()));
    EXPECT_LT(country.size(), 91u);
}

}  // namespace
}  // namespace Testing
