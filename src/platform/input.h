// What the player does, as the window or the driver reports it.
#pragma once

#include <string>

#include "platform/geometry.h"

namespace Platform {

// The mouse's primary button and the first finger are both "the pointer".
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, Text, Backspace, Enter, BackReleased };

    Kind Type = Kind::PointerMove;
    // In real pixels from the top left; for pointer and wheel events.
    Vec2 Position;
    // Notches turned; positive scrolls towards the top of a list.
    float Wheel = 0;
    // Typed or pasted UTF-8.
    std::string Text;
};

}  // namespace Platform
