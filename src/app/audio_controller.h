// The sound effects. Music belongs to the game-play scene.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "kit/behaviour_base.h"
#include "platform/audio.h"

namespace Korvel {

// Each effect has its channel, and cuts off whatever that channel is playing.
class AudioController final : public BehaviourBase {
public:
    static inline Handle<AudioController> Instance;

    void Init() override;
    void Frame() override;

    void PlayButtonPressed() { PlayTap(Button, "ButtonPressed"); }
    void PlayButton_1() { PlayTap(Button, "Button_1"); }
    void PlayButtonRelease() { Play(Button, "ButtonRelease"); }
    void PlayRadioButton() { PlayTap(RadioButton, "RadioButton"); }
    void PlayShowTutorial() { Play(Tutorial, "Bubble"); }
    void PlayShowMessage() { Play(Message, "Bubble"); }
    void PlayCalculateIncome() { Play(IncomeTask, "CalculateIncome"); }
    void PlayTakeOperationCompleted() { Play(OperationTask, "TakeOperationCompleted"); }
    void PlayDailyChanceSpin() { Play(DailyChance, "DailyChanceSpin"); }
    void PlayDailyChanceSpinWin() { Play(DailyChance, "DailyChanceSpinWin"); }
    void PlayCash() { Play(Cash, "Cash"); }
    void PlayLevelUp() { Play(Level, "LevelUp"); }
    void PlayTakeGold() { Play(Gold, "TakeGold"); }
    void PlayPayGold() { Play(Gold, "PayGold"); }
    void PlayQuizCountdown_1() { Play(Quiz, "QuizCountdown_1"); }
    void PlayQuizCountdown_3() { Play(Quiz, "QuizCountdown_3"); }
    void PlayQuizTimer() { Play(Quiz, "QuizTimer"); }
    void PlayMiniGameWinning() { Play(MiniGameFirst, "MiniGameWinning"); }
    void PlayMiniGameLosing() { Play(MiniGameFirst, "MiniGameLosing"); }
    void PlayMiniGameTick() { Play(MiniGameFirst, "MiniGameTick"); }
    void PlayMiniGameCross() { Play(MiniGameFirst, "MiniGameCross"); }
    void PlayMiniGameRovelverRotate() { Play(MiniGameSecond, "MiniGameRovelverRotate"); }
    void PlayMiniGameImageGuessChangeImageType() { Play(SharedChannel(), "MiniGameImageGuessChangeImageType"); }
    void PlayGunFire() { Play(SharedChannel(), "GunFire"); }
    void PlayGunFill() { Play(SharedChannel(), "GunFill"); }
    void PlayGunReady() { Play(SharedChannel(), "GunReady"); }
    void PlayDiceRotate() { Play(SharedChannel(), "DiceRotate"); }

private:
    // Unscoped, as they index the sources.
    enum Channel {
        Button,
        RadioButton,
        Tutorial,
        Message,
        IncomeTask,
        OperationTask,
        DailyChance,
        Cash,
        Level,
        Gold,
        Quiz,
        MiniGameFirst,
        MiniGameSecond,
        ChannelCount
    };

    // A tap has a few takes, each a little higher or lower, softer or louder ("ButtonPressed", "ButtonPressed.2", ...),
    // played in turn, so that a run of taps never sounds like one sound over and over.
    static constexpr int TapTakes = 3;

    void Play(Channel channel, std::string_view clip);
    void PlayTap(Channel channel, std::string_view clip);
    // The first mini-game channel while it is playing, else the second.
    Channel SharedChannel() const;

    std::array<std::unique_ptr<Platform::AudioSource>, ChannelCount> sources_;
    int nextTake_ = 0;
};

}  // namespace Korvel
