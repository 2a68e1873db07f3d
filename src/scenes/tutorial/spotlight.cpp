// Follows the target through scrolling, easing and resizing.
#include "scenes/tutorial/spotlight.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/stage.h"
#include "engine/text_mesh.h"
#include "scenes/widgets/theme.h"

namespace Korvel::Scenes {
namespace {

using Engine::Rect;
using Engine::Vec2;

// The room left around the target where nothing stands close to it.
constexpr float Halo = 12;
// How far every text stays from the ring.
constexpr float Clearance = 6;

void MoveCentre(Engine::Object& object, Vec2 centre) {
    const Vec2 offset = centre - (object.Bounds().Centre() - object.Offset());
    // Whole pixels, or rounding errors would ask for a new frame for ever.
    object.SetOffset({std::round(offset.x), std::round(offset.y)});
}

using Texts = Spotlight::Texts;

// Where the texts of the target's layer of the scene are drawn, its own and the others.
Texts TextsAround(const Engine::Object& lit) {
    // The layers are the children of the scene's root, which is the stage's only child.
    Engine::Object& stage = Engine::Stage::Current().Root();
    const Engine::Object* layer = &lit;
    while (layer->Parent() && layer->Parent()->Parent() && layer->Parent()->Parent() != &stage) layer = layer->Parent();
    Texts texts;
    Engine::Stage::Current().ForEachShown([&](Engine::Object& object, const Engine::Placement& place) {
        auto* mesh = object.Get<Engine::TextMesh>();
        if (!mesh || mesh->Text().empty() || place.Opacity <= 0 || !object.IsWithin(*layer)) return;
        if (const Rect ink = mesh->InkBounds().Intersection(place.Clip); !ink.IsEmpty())
            (object.IsWithin(lit) ? texts.Own : texts.Beside).push_back(ink);
    });
    return texts;
}

// The target with a halo, drawn in on each side where a text beside it would come too close to the ring.
Rect HoleAround(const Rect& target, const std::vector<Rect>& beside) {
    float left = target.x - Halo;
    float top = target.y - Halo;
    float right = target.Right() + Halo;
    float bottom = target.Bottom() + Halo;
    for (const Rect& text : beside) {
        const Rect hole{left, top, right - left, bottom - top};
        if (text.Inflated(Clearance).Intersection(hole).IsEmpty() || !text.Intersection(target).IsEmpty()) continue;
        // Of the sides that can keep the text out, the one that gives up the least.
        struct Cut {
            float* side;
            float to;
        };
        std::vector<Cut> cuts;
        if (text.Bottom() <= target.y) cuts.push_back({&top, std::min(target.y, text.Bottom() + Clearance)});
        if (text.y >= target.Bottom()) cuts.push_back({&bottom, std::max(target.Bottom(), text.y - Clearance)});
        if (text.Right() <= target.x) cuts.push_back({&left, std::min(target.x, text.Right() + Clearance)});
        if (text.x >= target.Right()) cuts.push_back({&right, std::max(target.Right(), text.x - Clearance)});
        const Cut& least =
            *std::ranges::min_element(cuts, {}, [](const Cut& cut) { return std::abs(*cut.side - cut.to); });
        *least.side = least.to;
    }
    return {left, top, right - left, bottom - top};
}

// The roundest corners that keep the ring clear of the target's own texts.
float RadiusAround(const Rect& hole, const std::vector<Rect>& own) {
    const Rect clear = hole.Inflated(-Spotlight::RingWidth);
    float inner = Metrics::Corner + Halo - Spotlight::RingWidth;
    for (const Rect& text : own) {
        const Rect kept = text.Inflated(Clearance);
        for (const float dx : {kept.x - clear.x, clear.Right() - kept.Right()}) {
            for (const float dy : {kept.y - clear.y, clear.Bottom() - kept.Bottom()}) {
                // A corner of the text stays inside a rounded corner of this radius or less.
                inner = std::min(inner, dx < 0 || dy < 0 ? 0 : dx + dy + std::sqrt(2 * dx * dy));
            }
        }
    }
    return std::max(0.0f, inner) + Spotlight::RingWidth;
}

// How much of the texts a box covers.
float Covered(const Rect& box, const Texts& texts) {
    float area = 0;
    for (const auto* list : {&texts.Own, &texts.Beside}) {
        for (const Rect& text : *list) {
            const Rect part = text.Inflated(Clearance / 2).Intersection(box);
            if (!part.IsEmpty()) area += part.w * part.h;
        }
    }
    return area;
}

struct HandPlace {
    Vec2 centre;
    float cover = 0;
};

// Along the edge of the hole, the place nearest its middle where the hand covers the least of the texts around, of
// those that keep it on the screen; the nearest on the screen where none does.
HandPlace PlaceAlongEdge(const Rect& hole, const Rect& screen, Rect hand, const Texts& texts) {
    constexpr float step = 2;
    const float middle = hand.Centre().x;
    const auto isOnScreen = [&](float x) { return x - hand.w / 2 >= screen.x && x + hand.w / 2 <= screen.Right(); };
    // The fingertip stays over the straight part of the target's edge.
    const float reach = std::max(0.0f, hole.w / 2 - Halo);
    std::optional<HandPlace> best;
    for (float shift = 0; shift <= reach && (!best || best->cover > 0); shift += step) {
        for (const float x : {middle - shift, middle + shift}) {
            if (!isOnScreen(x)) continue;
            hand.x = x - hand.w / 2;
            if (const float cover = Covered(hand, texts); !best || cover < best->cover)
                best = {{x, hand.Centre().y}, cover};
        }
    }
    if (best) return *best;
    const float lowest = screen.x + hand.w / 2;
    hand.x = std::clamp(middle, lowest, std::max(lowest, screen.Right() - hand.w / 2)) - hand.w / 2;
    return {hand.Centre(), Covered(hand, texts)};
}

}  // namespace

void Spotlight::Frame() {
    Engine::Object* lit = Tutorial->LitObject();
    const Rect box = lit ? lit->Place().VisibleBounds() : Rect{};
    Texts texts;
    if (box.IsEmpty()) {
        Change(hole_, std::optional<Rect>());
    } else {
        texts = TextsAround(*lit);
        const Rect hole = HoleAround(box, texts.Beside);
        Change(hole_, std::optional(hole));
        Change(radius_, RadiusAround(hole, texts.Own));
    }
    PlaceLitArea(box);
    Hand->SetActive(hole_ && AsksForTap);
    Tail->SetActive(hole_ && !AsksForTap);
    hole_ ? PlaceBeside(*hole_, GetObject().Bounds(), texts) : Speech->SetOffset({});
}

void Spotlight::PlaceBeside(const Rect& hole, const Rect& screen, const Texts& texts) {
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
        const HandPlacement hand = PlaceHand(hole, screen, pointer.Size(), isBelow, texts);
        pointer.SetScale({hand.Scale, hand.Scale});
        MoveCentre(pointer, hand.Centre);
    } else {
        const float straightEdge = (speech.x - pointer.Size().x) / 2 - Metrics::FrameCorner;
        MoveCentre(pointer,
                   {std::clamp(hole.Centre().x, screen.Centre().x - straightEdge, screen.Centre().x + straightEdge),
                    speechY - away * ((speech.y + pointer.Size().y) / 2 - 2)});
    }
}

void Spotlight::PlaceLitArea(const Rect& box) {
    const bool isAnswered = !box.IsEmpty() && Tutorial->AnswersTapOnLit();
    LitArea->SetActive(isAnswered);
    if (!isAnswered) return;
    // Whole pixels, as for the pointers.
    const float width = std::round(box.w);
    const float height = std::round(box.h);
    const Engine::Layout& layout = LitArea->GetLayout();
    if (layout.Width != width || layout.Height != height) {
        LitArea->EditLayout().Width = width;
        LitArea->EditLayout().Height = height;
    }
    MoveCentre(*LitArea, box.Centre());
}

Spotlight::HandPlacement Spotlight::PlaceHand(const Rect& hole, const Rect& screen, Vec2 handSize, bool isBelow,
                                              const Texts& texts) {
    const float away = isBelow ? 1 : -1;
    const float edge = isBelow ? hole.Bottom() : hole.y;
    // Where texts crowd the target the hand grows smaller, down to about a fingertip's touch area, rather than lie
    // over one of them.
    std::optional<std::pair<float, HandPlace>> chosen;
    for (const float scale : {1.0f, 0.85f, 0.7f, 0.6f}) {
        // The fingertip is not in the middle of its picture.
        const float fingertip = 10 * scale;
        const Vec2 size = handSize * scale;
        const Vec2 centre{hole.Centre().x + away * fingertip, edge + away * (size.y / 2 - Halo)};
        const HandPlace place =
            PlaceAlongEdge(hole, screen, {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}, texts);
        if (!chosen || place.cover <= 0) chosen = {scale, place};
        if (place.cover <= 0) break;
    }
    return {chosen->second.centre, chosen->first};
}

void Spotlight::Draw(const Engine::Painter& painter) {
    const Rect screen = painter.Camera.DesignToScreen(painter.Place.Bounds());
    const Engine::Color shade = Colors::Shade.Faded(painter.Place.Opacity);
    if (!hole_) return painter.Canvas.FillRect(screen, {}, shade);

    const float zoom = painter.Camera.Zoom();
    const float radius = radius_ * zoom;
    const Rect hole = painter.Camera.DesignToScreen(*hole_);
    painter.Canvas.FillAround(screen, hole, radius, shade);
    painter.Canvas.StrokeRect(hole, radius, RingWidth * zoom, Colors::Gold.Faded(painter.Place.Opacity));
}

}  // namespace Korvel::Scenes
