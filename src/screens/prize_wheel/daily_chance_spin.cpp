// Ticks whenever one of the wheel's sixteen pegs passes the pin.
#include "screens/prize_wheel/daily_chance_spin.h"

#include <utility>

#include "app/audio_controller.h"

namespace Korvel::GamePlay {

// Hands the slice number to the animator, then compares the wheel's rotation on each frame to
// raise a tick, until the animation completes or Stop is called.
void DailyChanceSpin::Init() {
    SpinAnimator->OnCompleted.Subscribe(this, &DailyChanceSpin::SpinAnimationCompleted);
}

void DailyChanceSpin::StartSpinAnimation(int number) {
    SpinAnimator->SetInteger("Number", number);
    SpinAnimator->SetTrigger("Spin");
    isStartSpinAnimation_ = true;
    // Counting starts from where the wheel rests now, so an old count cannot cause a false tick.
    pegsPassed_ = PegsPassed();
}

void DailyChanceSpin::Stop() {
    isStartSpinAnimation_ = false;
    SpinAnimator->Stop();
}

int DailyChanceSpin::PegsPassed() const {
    constexpr float degreesPerPeg = 22.5f;
    // The fraction is cut off: 50 degrees are 2 pegs.
    return static_cast<int>(ForegroundObject->Rotation() / degreesPerPeg);
}

void DailyChanceSpin::Frame() {
    // The new count is stored even as it is compared with the old one.
    if (!isStartSpinAnimation_ || std::exchange(pegsPassed_, PegsPassed()) == PegsPassed()) return;
    OnPinMove();
    AudioController::Instance->PlayDailyChanceSpin();
}

void DailyChanceSpin::SpinAnimationCompleted() {
    isStartSpinAnimation_ = false;
    AudioController::Instance->PlayDailyChanceSpin();
    OnPinAnimationCompleted(SpinAnimator->GetInteger("Number"));
}

}  // namespace Korvel::GamePlay
