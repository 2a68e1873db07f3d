// A column that the finger drags or the wheel turns, and that bounces back into its limits.
#pragma once

#include <optional>
#include <vector>

#include "kit/behaviour_base.h"
#include "kit/touch_controller.h"

namespace Korvel::GamePlay {

// On its own it scrolls fixed content; lists derive from it and add rows. A drag may start on anything inside it.
class DataListViewBase : public BehaviourBase {
public:
    Signal<> OnListEnable;

    Korvel::TouchCheckType TouchCheckType = TouchCheckType::Normal;
    // The column inside the list's own, clipping object.
    Handle<Engine::Object> RowsObject;
    // Shown, if set, while the list has no rows.
    Handle<Engine::Object> EmptyObject;
    // In world units: the bounce's step in a frame, and how far a finger moves before it drags.
    float AutoMoveSpeed = 0.5f;
    float StartMoveLength = 0.2f;

    bool IsInMove() const { return isInAutoMove_ || isInManualMove_; }
    // How far the content is scrolled, in design pixels.
    float ScrollPosition() const { return -RowsObject->Offset().y; }
    // Goes as near to the position as the limits allow.
    void ScrollTo(float position);
    void ResetRowsLocalPosition() { Move(0); }
    // Scrolls as little as it takes to show all of something in the list.
    void Reveal(Engine::Object& part);
    // Lets go of the finger. A list that is beyond its limits then bounces back.
    void ManualMoveFinished();
    void AutoMoveStart() { isInAutoMove_ = true; }
    void AutoMoveFinished() { isInAutoMove_ = false; }

    void Touched2D(Engine::TouchArea& collider, Engine::TouchPhase touchPhase, Engine::Vec2 touchPosition) override;

protected:
    // Destroys the rows and scrolls back to the top.
    void ClearRows();
    // Appends an inactive clone named "Row_N", to be filled and then activated. If the row has a touch area, a tap on
    // it that is no drag reaches the row's script as Touched2D.
    template <class Row>
    Row& AddRow(const Handle<Row>& templateRow) {
        return *AddRowObject(templateRow->GetObject()).template Get<Row>();
    }

    void Enabled() override;
    void Disabled() override;
    void FirstFrame() override;
    void Frame() override;

private:
    Engine::Object& AddRowObject(const Engine::Object& templateRow);
    void Move(float position) { RowsObject->SetOffset({0, -position}); }
    float MaxScrollPosition();
    bool IsOpenAt(Engine::Vec2 point) const;
    void Follow(const Engine::Touch& touch);
    void Bounce();
    void SetPressedRow(const Handle<Engine::Object>& row);

    std::vector<Handle<Engine::Object>> rows_;
    Handle<Engine::Object> pressedRow_;
    // Where the finger came down, and once it drags, where it was last.
    std::optional<float> touchY_;
    bool isInManualMove_ = false;
    bool isInAutoMove_ = false;
};

}  // namespace Korvel::GamePlay
