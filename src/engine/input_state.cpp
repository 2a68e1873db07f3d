// Sorts input events into frames.
#include "engine/input_state.h"

namespace Engine {

using Kind = Platform::InputEvent::Kind;

void InputState::BeginFrame(const Camera& camera) {
    // A finished touch stays visible for one whole frame and is dropped here. One still held
    // counts as Stationary unless a move from the queue changes that.
    if (touch_ && (touch_->Phase == TouchPhase::Ended || touch_->Phase == TouchPhase::Canceled)) touch_.reset();
    if (touch_) touch_->Phase = TouchPhase::Stationary;
    wheel_.reset();
    keys_.clear();
    isBackReleased_ = false;
    while (!queue_.empty() && Take(queue_.front(), camera.ScreenToDesign(queue_.front().Position))) queue_.pop_front();
}

bool InputState::Take(const Platform::InputEvent& event, Vec2 position) {
    // Worked out again for each event, so a press taken earlier in this frame already makes it
    // false and stops the queue.
    const bool isHeld = touch_ && (touch_->Phase == TouchPhase::Stationary || touch_->Phase == TouchPhase::Moved);
    // What follows a press, a release or the back key waits until that has had its effect.
    if (isBackReleased_ || (touch_ && !isHeld)) return false;

    switch (event.Type) {
        case Kind::PointerDown:
            // A second press during a held touch is used up without effect.
            if (!touch_) touch_ = Engine::Touch{TouchPhase::Began, position};
            break;
        case Kind::PointerMove:
            // Several moves in one frame merge into the latest position.
            if (touch_ && touch_->Position != position) touch_ = Engine::Touch{TouchPhase::Moved, position};
            break;
        case Kind::PointerUp:
            // The release waits a frame so that the last move is seen before Ended replaces it.
            if (touch_ && touch_->Phase == TouchPhase::Moved) return false;
            if (touch_) touch_ = Engine::Touch{TouchPhase::Ended, position};
            break;
        case Kind::PointerCancel:
            if (touch_) touch_->Phase = TouchPhase::Canceled;
            break;
        case Kind::Wheel:
            // Turns within one frame add up, at the latest position.
            wheel_ = WheelTurn{event.Wheel + (wheel_ ? wheel_->Notches : 0), position};
            break;
        case Kind::BackReleased:
            isBackReleased_ = true;
            break;
        case Kind::Text:
        case Kind::Backspace:
        case Kind::Enter:
            keys_.push_back(event);
            break;
    }
    // Ignored events also count as taken, or they would block the queue.
    return true;
}

}  // namespace Engine
