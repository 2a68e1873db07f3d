// Press, release, hold-to-repeat and the looks of a button.
#include "ui/button.h"

#include <utility>

#include "app/audio_controller.h"
#include "engine/stage.h"
#include "ui/data_list_view_base.h"

namespace Tavrin::Core {

using Engine::TouchPhase;

// Turns the phases of a touch into press, repeat and release, and switches the button's looks.
// Touched2D presses when a touch begins, may repeat while it rests, and acts at its end if the
// press still stands and GetIsAction agrees. Derived classes add pictures, sounds and the action
// through the virtual hooks, while this base keeps the state.
void ButtonTwoPhaseBase::FirstFrame() {
    TouchController::Instance->Register({ButtonCollider2D(), this}, TouchCheckType);
}

void ButtonTwoPhaseBase::ShowLook(const Engine::Handle<Engine::Object>& look, bool isGreyed) {
    for (const auto* candidate : {&EnableObject, &DisableObject, &LockObject}) {
        // If the wanted look is absent, the others are still hidden and only the caption remains.
        if (*candidate) (*candidate)->SetActive(*candidate == look);
    }
    if (CaptionObject) CaptionObject->SetMuted(isGreyed ? std::optional(DisabledCaptionColor) : std::nullopt);
}

void ButtonTwoPhaseBase::Enable() {
    isDisable_ = false;
    ShowLook(EnableObject, false);
}

void ButtonTwoPhaseBase::Disable() {
    // A button disabled under the finger is let up here without acting, because later touches and
    // misses are ignored while it is disabled.
    if (std::exchange(isPressed_, false)) ReleaseCompleted();
    isDisable_ = true;
    ShowLook(DisableObject, true);
}

void ButtonTwoPhaseBase::Lock() {
    isLock_ = true;
    isDisable_ = false;
    ShowLook(LockObject, true);
}

void ButtonTwoPhaseBase::Touched2D(Engine::TouchArea&, TouchPhase touchPhase, Engine::Vec2) {
    if (isDisable_) return;
    if (touchPhase == TouchPhase::Began) Press();
    if (touchPhase == TouchPhase::Stationary && IsActionInStationary) Repeat();
    // A touch that began elsewhere and ends here finds isPressed_ false, so it does not act.
    if (touchPhase == TouchPhase::Ended) Release(isPressed_ && GetIsAction());
}

void ButtonTwoPhaseBase::Press() {
    isPressed_ = true;
    isStartStationary_ = true;
    lastStationaryActionTime_ = Engine::Stage::Current().Time();
    PressCompleted();
}

void ButtonTwoPhaseBase::Release(bool isAction) {
    // Checked again because a missed touch comes here without passing through Touched2D.
    if (isDisable_) return;
    isPressed_ = false;
    // Comes before Action, so the action finds the button already up.
    ReleaseCompleted();
    if (isAction) {
        Action();
    } else if (!isLock_) {
        Korvel::AudioController::Instance->PlayButtonPressed();
    }
}

void ButtonTwoPhaseBase::Repeat() {
    constexpr float startStationaryDelayTime = 0.5f;
    const double now = Engine::Stage::Current().Time();
    // The first repeat waits half a second and later ones a period. With a period of 0.2, a press
    // at 10.0 repeats from 10.5, then 10.7, as far as the frames allow.
    const float wait = isStartStationary_ ? startStationaryDelayTime : StationaryActionPeriodTime;
    if (now - lastStationaryActionTime_ < wait) return;
    // The time moves on even if the action is then refused, so the next try comes a full period
    // later.
    lastStationaryActionTime_ = now;
    isStartStationary_ = false;
    if (!isPressed_ || !GetIsAction()) return;
    Action();
    Korvel::AudioController::Instance->PlayButtonPressed();
}

}  // namespace Tavrin::Core

namespace Korvel::GamePlay {

void KorvelButtonTwoPhase::PressCompleted() {
    AudioController::Instance->PlayButtonPressed();
    ShowPressed(true);
}

void KorvelButtonTwoPhase::ShowPressed(bool isPressed) {
    if (DefaultBackgroundObject) DefaultBackgroundObject->SetActive(!isPressed);
    if (PressedBackgroundObject) PressedBackgroundObject->SetActive(isPressed);
    if (CaptionObject) CaptionObject->SetOffset({0, isPressed ? PressDepth : 0});
}

bool DataListViewKorvelButtonTwoPhase::GetIsAction() {
    const auto* list = GetObject().GetInParents<DataListViewBase>();
    // A button that lies in no list has nothing to wait for and acts.
    return !list || !list->IsInMove();
}

}  // namespace Korvel::GamePlay
