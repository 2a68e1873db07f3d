// What the benchmark knows of the bare window.
#pragma once

#include "platform/geometry.h"

namespace Bench {

// The game is given the same size.
constexpr Platform::PixelSize WindowSize{540, 960};
constexpr Platform::Color BareColor = Platform::Color::Hex(0x336699);

}  // namespace Bench
