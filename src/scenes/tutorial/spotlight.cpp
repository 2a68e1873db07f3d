// Follows the target through scrolling, easing and resizing.
#include "scenes/tutorial/spotlight.h"

#include <algorithm>
#include <cmath>

#include "scenes/kit/theme.h"

namespace Korvel::Scenes {
namespace {

using Engine::Rect;
using Engine::Vec2;

constexpr float Halo = 9;
constexpr float RingWidth = 4;

void MoveCentre(Engine::Object& object, Vec2 centre) {
    const Vec2 offset = centre - (object.Bounds().Centre() - object.Offset());
    // Whole pixels, or rounding errors would ask for a new frame for ever.
    object.SetOffset({std::round(offset.x), std::round(offset.y)});
}

}  // namespace

void Spotlight::Frame() {
    Engine::Object* lit = Tutorial->LitObject();
    const Rect box = lit ? lit->Place().VisibleBounds() : Rect{};
    Change(hole_, box.IsEmpty() ? std::nullopt : std::optional(box.Inflated(Halo)));
    Hand->SetActive(hole_ && AsksForTap);
    Tail->SetActive(hole_ && !AsksForTap);
    hole_ ? PlaceBeside(*hole_, GetObject().Bounds()) : Speech->SetOffset({});
}

void Spotlight::PlaceBeside(const Rect& hole, const Rect& screen) {
    Engine::Object& pointer = AsksForTap ? *Hand : *Tail;
    const Vec2 speech = Speech->Size();
    const float reach = pointer.Size().y + (AsksForTap ? 12.0f : 4.0f);
    const float roomBelow = screen.Bottom() - hole.Bottom();
    const bool isBelow = roomBelow >= reach + speech.y + Metrics::Margin || roomBelow >= hole.y - screen.y;
    const float away = isBelow ? 1 : -1;
    const float edge = isBelow ? hole.Bottom() : hole.y;

    const float farthest = std::max(0.0f, (screen.h - speech.y) / 2 - Metrics::Gap);
    const float speechY =
        std::clamp(edge + away * (reach + speech.y / 2), screen.Centre().y - farthest, screen.Centre().y + farthest);
    MoveCentre(*Speech, {screen.Centre().x, speechY});

    pointer.SetRotation(isBelow ? 0 : 180);
    if (AsksForTap) {
        // The fingertip is not in the middle of its picture.
        constexpr float fingertip = 10;
        MoveCentre(pointer, {hole.Centre().x + away * fingertip, edge + away * (pointer.Size().y / 2 - Halo)});
    } else {
        const float straightEdge = (speech.x - pointer.Size().x) / 2 - Metrics::FrameCorner;
        MoveCentre(pointer,
                   {std::clamp(hole.Centre().x, screen.Centre().x - straightEdge, screen.Centre().x + straightEdge),
                    speechY - away * ((speech.y + pointer.Size().y) / 2 - 2)});
    }
}

void Spotlight::Draw(const Engine::Painter& painter) {
    const Rect screen = painter.Camera.DesignToScreen(painter.Place.Bounds());
    const Engine::Color shade = Colors::Shade.Faded(painter.Place.Opacity);
    if (!hole_) return painter.Canvas.FillRect(screen, {}, shade);

    const float zoom = painter.Camera.Zoom();
    const float radius = (Metrics::Corner + Halo) * zoom;
    const Rect hole = painter.Camera.DesignToScreen(*hole_);
    painter.Canvas.FillAround(screen, hole, radius, shade);
    painter.Canvas.StrokeRect(hole, radius, RingWidth * zoom, Colors::Gold.Faded(painter.Place.Opacity));
}

}  // namespace Korvel::Scenes
