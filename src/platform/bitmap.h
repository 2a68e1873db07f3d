// A picture in memory, and the few things that are done to one before it is drawn.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/geometry.h"

namespace Platform {

// Rows from the top. Colours are not multiplied by their opacity.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<Color> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = {255, 255, 255, 0})
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}

    Color& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    const Color& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

Bitmap Resized(const Bitmap& source, int width, int height);

// Adds a clear border and gives clear pixels their neighbours' colour, so that a turned or stretched picture gets
// smooth edges and no dark fringe.
Bitmap WithSoftBorder(const Bitmap& source, int border);

void MakeGrey(Bitmap& bitmap);
void RoundCorners(Bitmap& bitmap, float radius);

// How much of the pixel at (x, y) a rounded rectangle covers, from 0 to 1.
float Coverage(const Rect& rect, float radius, int x, int y);

}  // namespace Platform
