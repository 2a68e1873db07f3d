// The turning part of the prize wheel, and its tick.
#pragma once

#include "engine/animator.h"
#include "kit/behaviour_base.h"

namespace Korvel::GamePlay {

class DailyChanceSpin final : public BehaviourBase {
public:
    // Carries the number of the slice under the pin.
    Signal<int> OnPinAnimationCompleted;
    Signal<> OnPinMove;

    // Its clip "Spin" turns the foreground to the slice "Number".
    Handle<Engine::Animator> SpinAnimator;
    Handle<Engine::Object> ForegroundObject;

    void Init() override;
    void StartSpinAnimation(int number);
    // Ends a spin without a result.
    void Stop();

private:
    void Frame() override;
    void SpinAnimationCompleted();
    int PegsPassed() const;

    bool isStartSpinAnimation_ = false;
    int pegsPassed_ = 0;
};

}  // namespace Korvel::GamePlay
