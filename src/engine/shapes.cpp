// Draws panels and pictures.
#include "engine/shapes.h"

#include <algorithm>

namespace Engine {

// Turns placements into canvas calls, with the camera converting design units to pixels. A panel
// fills its box from the right up to its share, which is kept within 0 and 1; a sprite leaves
// turning and scaling to the canvas.
void Panel::SetShare(float share) {
    Change(share_, std::clamp(share, 0.0f, 1.0f));
}

void Panel::Draw(const Painter& painter) {
    const Placement& place = painter.Place;
    Rect box = place.Bounds();
    // Shifts of 4 and 6 move the box down by 4 and make it 2 taller.
    box.y += style_.TopShift * place.Scale.y;
    box.h += (style_.BottomShift - style_.TopShift) * place.Scale.y;
    if (share_ <= 0 || box.IsEmpty()) return;

    // A nearly empty bar is a sliver of its round end, not a squashed pill.
    const float filled = box.w * share_;
    // A bar of 200 by 20 with corners of 10 and a share of 0.05 has 10 filled, but is drawn 20
    // wide and clipped to its right 10.
    const float drawn = std::clamp(std::min(box.h, 2 * style_.Corners.top), filled, box.w);
    if (drawn > filled) {
        const Rect sliver{box.Right() - filled, box.y, filled, box.h};
        painter.Canvas.SetClip(painter.Camera.DesignToScreen(sliver.Intersection(place.Clip)));
    }

    const Rect pixels = painter.Camera.DesignToScreen(Rect{box.Right() - drawn, box.y, drawn, box.h});
    const float zoom = painter.Camera.Zoom();
    const Corners corners{style_.Corners.top * zoom, style_.Corners.bottom * zoom};
    const Color color = style_.Fill.Faded(place.Opacity);
    if (style_.Stroke > 0) {
        painter.Canvas.StrokeRect(pixels, corners.top, style_.Stroke * zoom, color);
    } else {
        painter.Canvas.FillRect(pixels, corners, color);
    }
    // The stage sets the clip only when it changes between objects, so it must be put back here.
    if (drawn > filled) painter.Canvas.SetClip(painter.Camera.DesignToScreen(place.Clip));
}

void Sprite::Draw(const Painter& painter) {
    if (picture_.empty()) return;
    const Placement& place = painter.Place;
    // Unscaled, because the scale is passed to the canvas separately.
    const Vec2 corner = place.Centre - place.Size * 0.5f;
    constexpr float mutedOpacity = 0.55f;
    painter.Canvas.DrawImage(picture_,
                             painter.Camera.DesignToScreen(Rect{corner.x, corner.y, place.Size.x, place.Size.y}),
                             {.Tint = tint_.Faded(place.Opacity * (place.Muted ? mutedOpacity : 1)),
                              .Rotation = place.Rotation,
                              .Rounding = picture_.starts_with("flag/") ? 0.5f : rounding_,
                              .IsGrey = place.Muted.has_value(),
                              .Scale = place.Scale});
}

}  // namespace Engine
