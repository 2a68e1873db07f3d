// The camera's projections.
#include "engine/camera.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float ColumnWidth = 640;
// Screens are made to bear a column this narrow; a window that would show less zooms out instead.
constexpr float NarrowestColumn = 590;

}  // namespace

void Camera::Fit(float minAspect, float narrowSize) {
    minAspect_ = minAspect;
    narrowSize_ = narrowSize;
}

float Camera::OrthographicSize() const {
    const float size = Aspect() < minAspect_ ? narrowSize_ : DefaultSize;
    // Visible width is twice the size times the aspect, so this floor keeps 590 design pixels in
    // view. At 100 pixels a unit and an aspect of 0.5 it is 5.9, which overrides 5.68.
    return std::max(size, NarrowestColumn / PixelsPerUnit / Aspect() / 2);
}

float Camera::Zoom() const {
    return screen_.y / (2 * OrthographicSize() * PixelsPerUnit);
}

Vec2 Camera::Column() const {
    return {std::min(ColumnWidth, screen_.x / Zoom()), screen_.y / Zoom()};
}

Vec2 Camera::ScreenToDesign(Vec2 pixels) const {
    // Subtracts the same rounded margin that DesignToScreen adds, so the two undo each other.
    return (pixels - DesignToScreen(Vec2{})) * (1 / Zoom());
}

Vec2 Camera::DesignToScreen(Vec2 point) const {
    // Rounding puts the column's left edge on a whole real pixel. At zoom 1 a window 1000 wide
    // leaves a margin of 180.
    return point * Zoom() + Vec2{std::round((screen_.x - Column().x * Zoom()) / 2), 0};
}

Rect Camera::DesignToScreen(const Rect& rect) const {
    const Vec2 corner = DesignToScreen(Vec2{rect.x, rect.y});
    return {corner.x, corner.y, rect.w * Zoom(), rect.h * Zoom()};
}

Vec2 Camera::DesignToWorld(Vec2 point) const {
    const Vec2 fromMiddle = point - Column() * 0.5f;
    return {fromMiddle.x / PixelsPerUnit, -fromMiddle.y / PixelsPerUnit};
}

Vec2 Camera::WorldToDesign(Vec2 units) const {
    return Vec2{units.x, -units.y} * PixelsPerUnit + Column() * 0.5f;
}

}  // namespace Engine
