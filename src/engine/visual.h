// Components that draw, and what they are given to draw with.
#pragma once

#include <optional>
#include <utility>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/types.h"

namespace Engine {

// Where an object ends up once its own and its ancestors' transforms are applied, in design pixels.
struct Placement {
    Vec2 Centre;
    Vec2 Size;
    Vec2 Scale{1, 1};
    float Rotation = 0;
    float Opacity = 1;
    Rect Clip;
    std::optional<Color> Muted;

    Rect Bounds() const {
        const Vec2 size{Size.x * Scale.x, Size.y * Scale.y};
        return {Centre.x - size.x / 2, Centre.y - size.y / 2, size.x, size.y};
    }
    Rect VisibleBounds() const { return Bounds().Intersection(Clip); }
};

struct Painter {
    Platform::Canvas& Canvas;
    const Engine::Camera& Camera;
    const Placement& Place;
};

class Visual : public Component {
public:
    // Must leave the canvas clipped as it found it.
    virtual void Draw(const Painter& painter) = 0;

    // The room that the content asks for.
    virtual float NaturalWidth() { return 0; }
    virtual float LeastWidth() { return NaturalWidth(); }
    virtual float HeightFor(float /*width*/) { return 0; }

protected:
    void Redraw();

    // Asks for a new frame only when the value really changes.
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        Redraw();
    }
};

}  // namespace Engine
