// Drawing without a window, for screenshots and tests.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/fonts.h"

namespace Platform {

// Returns what `draw` puts on a canvas of that size. It needs no display. `SavePng` makes a file of the result.
Bitmap DrawOffscreen(int width, int height, Fonts& fonts, const std::filesystem::path& assetFolder,
                     const std::function<void(Canvas&)>& draw);

}  // namespace Platform
