// Turns the events that arrive between frames into one touch phase a frame.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/camera.h"
#include "engine/handle.h"
#include "engine/touch.h"
#include "platform/input.h"

namespace Engine {

class TextEntry;

class InputState {
public:
    void Push(Platform::InputEvent event) { queue_.push_back(std::move(event)); }
    // Takes this frame's share of the queue. A press and its release never fall in the same frame.
    void BeginFrame(const Camera& camera);
    bool IsPending() const { return !queue_.empty(); }

    // The finger or held mouse button in this frame, if there is one.
    const std::optional<Engine::Touch>& Touch() const { return touch_; }
    bool TouchBegan() const { return touch_ && touch_->Phase == TouchPhase::Began; }
    const std::optional<WheelTurn>& Wheel() const { return wheel_; }
    bool IsBackReleased() const { return isBackReleased_; }
    // Typed text, Backspace and Enter in this frame, in their order. The scene's touch dispatcher hands them on, so
    // that they obey its locks as taps do.
    const std::vector<Platform::InputEvent>& Keys() const { return keys_; }

    // The entry that receives typing.
    Handle<TextEntry> Focus;

private:
    // Returns false when the event has to wait for the next frame.
    bool Take(const Platform::InputEvent& event, Vec2 position);

    std::deque<Platform::InputEvent> queue_;
    std::optional<Engine::Touch> touch_;
    std::optional<WheelTurn> wheel_;
    std::vector<Platform::InputEvent> keys_;
    bool isBackReleased_ = false;
};

}  // namespace Engine
