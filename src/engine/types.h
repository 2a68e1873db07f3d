// The platform's geometry under the engine's names, and the engine's units.
#pragma once

#include "platform/canvas.h"
#include "platform/geometry.h"

namespace Engine {

using Platform::Color;
using Platform::Corners;
using Platform::FontWeight;
using Platform::Rect;
using Platform::Vec2;

// Objects are laid out in design pixels, from the top left of the visible column.
inline constexpr float PixelsPerUnit = 100;
inline constexpr int FramesPerSecond = 60;

}  // namespace Engine
