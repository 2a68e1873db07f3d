// Points, rectangles and colours. The y axis points down.
#pragma once

#include <algorithm>
#include <cstdint>

namespace Platform {

struct Vec2 {
    float x = 0;
    float y = 0;

    // Compares exactly, with no tolerance for rounding.
    bool operator==(const Vec2&) const = default;
    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
};

struct PixelSize {
    int Width = 0;
    int Height = 0;
};

struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    bool operator==(const Rect&) const = default;
    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    Vec2 Centre() const { return {x + w / 2, y + h / 2}; }
    // A negative width or height counts as empty too, such as Inflated leaves after shrinking too
    // far.
    bool IsEmpty() const { return w <= 0 || h <= 0; }
    // The left and top edges belong to the rectangle, the right and bottom ones do not. Of two
    // that touch at x = 10, only the right one contains a point there.
    bool Contains(Vec2 point) const { return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom(); }
    // Moves every side outwards, or inwards for a negative value: {10, 10, 20, 20} by 5 gives {5,
    // 5, 30, 30}.
    Rect Inflated(float by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }

    Rect Intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        // Without the lower limit, rectangles that lie apart would give a negative size. Spans 0
        // to 10 and 20 to 30 give left 20 and width 0.
        return {left, top, std::max(0.0f, std::min(Right(), other.Right()) - left),
                std::max(0.0f, std::min(Bottom(), other.Bottom()) - top)};
    }
};

// The radius of each corner of a rounded rectangle.
struct Corners {
    float top = 0;
    float bottom = 0;

    constexpr Corners() = default;
    // Not explicit, so a plain number can stand where Corners are expected.
    constexpr Corners(float all) : top(all), bottom(all) {}
    constexpr Corners(float topRadius, float bottomRadius) : top(topRadius), bottom(bottomRadius) {}
    bool operator==(const Corners&) const = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color Hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        // Each cast keeps the low eight bits: 0x3366CC gives 0x33, 0x66 and 0xCC. Bits above the
        // 24th are dropped.
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), alpha};
    }

    bool operator==(const Color&) const = default;
    constexpr Color Faded(float opacity) const {
        // Scales the alpha that is already there and drops the fraction: 255 at 0.5 gives 127. The
        // clamp keeps the product within a byte.
        return {r, g, b, static_cast<std::uint8_t>(static_cast<float>(a) * std::clamp(opacity, 0.0f, 1.0f))};
    }
};

}  // namespace Platform
