// The orthographic camera: how design pixels, world units and real pixels map to one another.
#pragma once

#include "engine/types.h"

namespace Engine {

// Shows a column at most 6.4 units wide, centred in the window. World units count from its middle, with y up.
class Camera {
public:
    static constexpr float DefaultSize = 5.68f;

    // Below `minAspect` the camera takes `narrowSize`, now and after every resize.
    void Fit(float minAspect, float narrowSize);
    void SetScreen(Vec2 pixels) { screen_ = pixels; }

    float Aspect() const { return screen_.x / screen_.y; }
    // Half of the visible height, in world units.
    float OrthographicSize() const;
    // Real pixels for one design pixel.
    float Zoom() const;
    // The column's size in design pixels.
    Vec2 Column() const;

    Vec2 ScreenToDesign(Vec2 pixels) const;
    Vec2 DesignToScreen(Vec2 point) const;
    Rect DesignToScreen(const Rect& rect) const;
    Vec2 DesignToWorld(Vec2 point) const;
    Vec2 WorldToDesign(Vec2 units) const;

private:
    Vec2 screen_{640, 1136};
    float minAspect_ = 0;
    float narrowSize_ = DefaultSize;
};

}  // namespace Engine
