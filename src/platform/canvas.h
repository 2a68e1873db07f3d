// The drawing back end: what the engine needs of a window or an off-screen picture.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace Platform {

enum class FontWeight { Medium, Bold };

// Measures text without drawing it, so that a layout is the same at every window size.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    // The width of one line of UTF-8 at a font size of 1. Widths grow in proportion to the size.
    virtual float Width(std::string_view line, FontWeight weight) = 0;
    virtual bool HasGlyphs(std::string_view line) = 0;
};

struct ImageStyle {
    // Multiplies the picture's colours and opacity.
    Color Tint;
    // Degrees clockwise about the centre.
    float Rotation = 0;
    // Rounds the corners, as a share of the shorter side: 0.5 makes a square picture round.
    float Rounding = 0;
    bool IsGrey = false;
    // Stretches the picture about its centre without rasterising it again, for animations.
    Vec2 Scale{1, 1};
};

// All places and sizes are in real pixels. Edges are smooth. Radii too large for their rectangle are reduced.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual Vec2 Size() const = 0;
    virtual void Clear(Color color) = 0;
    virtual void SetClip(std::optional<Rect> clip) = 0;

    virtual void FillRect(const Rect& rect, Corners corners, Color color) = 0;
    // The line lies inside the rectangle.
    virtual void StrokeRect(const Rect& rect, float radius, float width, Color color) = 0;
    // Fills all of `area` but a rounded hole.
    virtual void FillAround(const Rect& area, const Rect& hole, float radius, Color color) = 0;

    // `picture` is a packaged picture ("emoji/briefcase", "flag/ir", "art/wheel") or the absolute path of a PNG file.
    // It keeps its proportions and is centred in the rectangle. One that cannot be read is reported once.
    virtual void DrawImage(const std::string& picture, const Rect& rect, const ImageStyle& style) = 0;

    // Draws the characters strictly left to right, from `left`, with the letters' visual middle at `left.y`.
    // `scale` stretches the line about that point without rasterising it again, for animations.
    virtual void DrawText(std::string_view line, FontWeight weight, float size, Vec2 left, Color color, Vec2 scale) = 0;
};

}  // namespace Platform
