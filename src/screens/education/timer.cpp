// Steps, shows and sounds the seconds.
#include "screens/education/timer.h"

#include <string>

#include "app/audio_controller.h"
#include "engine/stage.h"

namespace Korvel::GamePlay::Dialog::Education {

// Counts frames rather than clock time: Frame moves on by a second after each FramesPerSecond
// calls made while the timer runs. StartTimer begins again from zero even in the middle of a run.
// Reversed with a max of 3, it shows 3, 2, 1 and 0, and finishes on the 0.
void Timer::StartTimer(int max, bool isReverse) {
    counter_ = framesInSecond_ = 0;
    max_ = max;
    isReverse_ = isReverse;
    isRunning_ = true;
    SetValueText();
}

// Stopped before the signal, so that a handler which starts the timer again leaves it running.
void Timer::Finish() {
    StopTimer();
    OnFinish();
}

void Timer::Frame() {
    if (!isRunning_ || ++framesInSecond_ < Engine::FramesPerSecond) return;
    framesInSecond_ = 0;
    // A handler of OnFinish may start the timer again.
    const int counter = ++counter_;
    SetValueText();
    if (counter >= max_) Finish();
    OnCount(counter);
}

void Timer::SetValueText() {
    ValueTextMesh->SetText(std::to_string(isReverse_ ? max_ - counter_ : counter_));
}

void CountDownTimer::Init() {
    OnCount.Subscribe(this, [](int counter) {
        AudioController& audio = *AudioController::Instance;
        // Seconds 1 and 2 have one sound, and second 3, the last, has the other.
        counter < Seconds ? audio.PlayQuizCountdown_1() : audio.PlayQuizCountdown_3();
    });
}

}  // namespace Korvel::GamePlay::Dialog::Education
