// Dragging, bouncing, and telling a tap on a row from a drag.
#include "ui/data_list_view_base.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/stage.h"

namespace Korvel::GamePlay {

using Engine::TouchPhase;

// Turns touches and the wheel into one offset of the rows' column. The list's own area and the
// areas of its rows are registered with this object as the listener, so presses arrive in
// Touched2D, while Frame reads the raw touch and hands it to Follow for dragging. The two meet in
// pressedRow_: a drag that starts clears it, and the release then no longer counts as a tap. Once
// no finger drags, Bounce brings an offset outside 0 to MaxScrollPosition back, one step a frame.
void DataListViewBase::Enabled() {
    OnListEnable();
    ResetRowsLocalPosition();
}

void DataListViewBase::Disabled() {
    ManualMoveFinished();
    AutoMoveFinished();
}

void DataListViewBase::ManualMoveFinished() {
    SetPressedRow(nullptr);
    touchY_.reset();
    isInManualMove_ = false;
}

void DataListViewBase::FirstFrame() {
    TouchController::Instance->Register({GetObject().Get<Engine::TouchArea>(), this}, TouchCheckType);
}

void DataListViewBase::ClearRows() {
    ResetRowsLocalPosition();
    // The vector is emptied before the first Destroy, so code that runs while a row is destroyed
    // finds no rows here.
    for (const auto& row : std::exchange(rows_, {})) row->Destroy();
    if (EmptyObject) EmptyObject->SetActive(true);
}

Engine::Object& DataListViewBase::AddRowObject(const Engine::Object& templateRow) {
    auto clone = templateRow.Clone();
    clone->Name = fmt::format("Row_{}", rows_.size() + 1);
    clone->SetActive(false);
    Engine::Object& row = RowsObject->AddChild(std::move(clone));
    rows_.emplace_back(row);
    if (auto* area = row.Get<Engine::TouchArea>()) TouchController::Instance->Register({area, this}, TouchCheckType);
    if (EmptyObject) EmptyObject->SetActive(false);
    return row;
}

float DataListViewBase::MaxScrollPosition() {
    // A column 300 high in a view of 500 gives 0 and not -200, since std::clamp needs an upper
    // limit that is not below the lower one.
    return std::max(0.0f, RowsObject->Size().y - GetObject().Size().y);
}

void DataListViewBase::ScrollTo(float position) {
    Move(std::clamp(position, 0.0f, MaxScrollPosition()));
}

void DataListViewBase::Reveal(Engine::Object& part) {
    constexpr float margin = 12;
    const Engine::Rect view = GetObject().Bounds();
    const Engine::Rect box = part.Bounds().Inflated(margin);
    const float down = std::max(0.0f, box.Bottom() - view.Bottom());
    // With a view from 0 to 500 and an inflated box from 480 to 560, min(60, 480) scrolls down by
    // 60. A box that starts above the view makes the second term negative and scrolls up. For a
    // box taller than the view the second term wins, so its top is what shows.
    ScrollTo(ScrollPosition() + std::min(down, box.y - view.y));
}

void DataListViewBase::SetPressedRow(const Handle<Engine::Object>& row) {
    constexpr float pressedScale = 0.98f;
    if (pressedRow_) pressedRow_->SetScale({1, 1});
    pressedRow_ = row;
    if (pressedRow_) pressedRow_->SetScale({pressedScale, pressedScale});
}

void DataListViewBase::Touched2D(Engine::TouchArea& collider, TouchPhase touchPhase, Engine::Vec2 touchPosition) {
    Engine::Object& touched = collider.GetObject();
    if (touchPhase == TouchPhase::Began && &touched != &GetObject()) SetPressedRow(touched);
    // A tap needs its release on the object that was pressed, with the list at rest. The release
    // has to arrive here before Follow handles it, because that clears the pressed row too.
    if (touchPhase != TouchPhase::Ended || pressedRow_.Get() != &touched || IsInMove()) return;
    SetPressedRow(nullptr);
    touched.Get<BehaviourBase>()->Touched2D(collider, touchPhase, touchPosition);
}

// A lock that leaves only a row or a button free holds the list still.
bool DataListViewBase::IsOpenAt(Engine::Vec2 point) const {
    if (!TouchController::Instance->Allows(GetObject(), TouchCheckType)) return false;
    // Whatever lies on top decides: an area of a dialog over the list keeps the wheel and new
    // drags from it, while the list's own rows are within it and let them through.
    const auto topmost = TouchController::Instance->TopmostAt(point);
    return topmost && topmost->GetObject().IsWithin(GetObject());
}

void DataListViewBase::Frame() {
    constexpr float pixelsPerNotch = 90;
    const Engine::InputState& input = Engine::Stage::Current().Input();
    if (input.Touch()) Follow(*input.Touch());
    if (input.Wheel() && IsOpenAt(input.Wheel()->Position)) {
        // Positive notches scroll towards the top: from 200, one notch leads to 110.
        ScrollTo(ScrollPosition() - input.Wheel()->Notches * pixelsPerNotch);
    }
    if (!isInManualMove_ && ScrollPosition() != 0) Bounce();
    // Bounce is skipped at 0, so the flag of a bounce that ScrollTo(0) cut short is cleared here.
    // Left set, it would make Touched2D reject taps.
    if (ScrollPosition() == 0) AutoMoveFinished();
}

void DataListViewBase::Follow(const Engine::Touch& touch) {
    if (touch.Phase == TouchPhase::Began && IsOpenAt(touch.Position)) touchY_ = touch.Position.y;
    if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled) ManualMoveFinished();
    if (touch.Phase != TouchPhase::Moved || !touchY_) return;
    // A message or a lock that comes up in the middle of a drag takes the list out of the player's hand.
    if (!TouchController::Instance->Allows(GetObject(), TouchCheckType)) return ManualMoveFinished();

    const float moved = touch.Position.y - *touchY_;
    // The threshold counts only until the drag starts; after that the smallest move scrolls.
    if (!isInManualMove_ && std::abs(moved) <= StartMoveLength * Engine::PixelsPerUnit) return;
    // Content that fits stays put, so a short list inside a scrolling dialog moves with the dialog.
    if (isInManualMove_ && MaxScrollPosition() > 0) Move(ScrollPosition() - moved);
    isInManualMove_ = true;
    touchY_ = touch.Position.y;
    SetPressedRow(nullptr);
}

// Also brings the content back when it has shrunk or the window has grown.
void DataListViewBase::Bounce() {
    if (!GetObject().IsShown()) return;
    const float position = ScrollPosition();
    const float limit = std::clamp(position, 0.0f, MaxScrollPosition());
    const float step = AutoMoveSpeed * Engine::PixelsPerUnit;
    // The last step lands on the limit itself, so the list cannot swing around it. If a step were
    // 50 pixels, -120 would go to -70, -20 and then 0. Within the limits the distance is 0, and
    // the flag goes off.
    isInAutoMove_ = std::abs(limit - position) > step;
    Move(isInAutoMove_ ? position + std::copysign(step, limit - position) : limit);
}

}  // namespace Korvel::GamePlay
