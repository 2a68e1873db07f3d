// Touches and the areas that they hit.
#pragma once

#include "engine/component.h"
#include "engine/types.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    TouchPhase Phase = TouchPhase::Began;
    // In design pixels.
    Vec2 Position;
};

struct WheelTurn {
    float Notches = 0;
    Vec2 Position;
};

// Makes the visible part of its object's box answer point queries.
class TouchArea final : public Component {};

}  // namespace Engine
