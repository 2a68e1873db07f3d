// Buttons that press when a touch begins and act when it ends on them.
#pragma once

#include "kit/behaviour_base.h"
#include "kit/touch_controller.h"

namespace Tavrin::Core {

// Its touch area is on its own object. Every look is optional.
class ButtonTwoPhaseBase : public BehaviourBase {
public:
    Core::TouchCheckType TouchCheckType = TouchCheckType::Normal;
    Engine::Handle<Engine::Object> EnableObject;
    Engine::Handle<Engine::Object> DisableObject;
    Engine::Handle<Engine::Object> LockObject;
    // What is written on the button; one caption serves all looks, greyed while the button is not enabled.
    Engine::Handle<Engine::Object> CaptionObject;
    Engine::Color DisabledCaptionColor;
    // Holding the button repeats its action.
    bool IsActionInStationary = false;
    float StationaryActionPeriodTime = 0.5f;

    bool IsDisable() const { return isDisable_; }
    bool IsLock() const { return isLock_; }
    Engine::TouchArea* ButtonCollider2D() const { return GetObject().Get<Engine::TouchArea>(); }

    void Enable();
    void Disable();
    void SetEnabled(bool isEnabled) { isEnabled ? Enable() : Disable(); }
    // A locked button only looks unavailable: it still presses and acts.
    void Lock();
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

    void Touched2D(Engine::TouchArea& collider, Engine::TouchPhase touchPhase, Engine::Vec2 touchPosition) override;
    void Touched2DMissed() override { Release(false); }
    bool IsTouchable() const override { return !isDisable_; }

protected:
    virtual void PressCompleted() {}
    virtual void ReleaseCompleted() {}
    virtual void Action() {}
    virtual bool GetIsAction() { return true; }

    void FirstFrame() override;

private:
    void Press();
    void Release(bool isAction);
    void Repeat();
    void ShowLook(const Engine::Handle<Engine::Object>& look, bool isGreyed);

    bool isDisable_ = false;
    bool isPressed_ = false;
    bool isLock_ = false;
    bool isStartStationary_ = true;
    double lastStationaryActionTime_ = 0;
};

}  // namespace Tavrin::Core

namespace Korvel::GamePlay {

// The game's standard button.
class KorvelButtonTwoPhase : public Tavrin::Core::ButtonTwoPhaseBase {
public:
    Signal<> OnAction;
    Handle<Engine::Object> DefaultBackgroundObject;
    Handle<Engine::Object> PressedBackgroundObject;
    // How far the caption sinks under the finger.
    float PressDepth = 0;

protected:
    void PressCompleted() override;
    void ReleaseCompleted() override { ShowPressed(false); }
    void Action() override { OnAction(); }

private:
    void ShowPressed(bool isPressed);
};

// Does not act while a list that it lies in is being dragged or is bouncing back.
class DataListViewKorvelButtonTwoPhase : public KorvelButtonTwoPhase {
protected:
    bool GetIsAction() override;
};

using ButtonHandle = Handle<KorvelButtonTwoPhase>;

}  // namespace Korvel::GamePlay
