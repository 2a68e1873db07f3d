// Dims everything but the tutorial's target, and keeps the pointer and the speech beside it.
#pragma once

#include <optional>
#include <vector>

#include "engine/visual.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "kit/behaviour_base.h"

namespace Korvel::Scenes {

// Its object covers the screen. It moves its parts by their offsets, from wherever the layout has put them.
class Spotlight final : public Engine::Visual {
public:
    Handle<GamePlay::Tutorial::TutorialController> Tutorial;
    Handle<Engine::Object> Speech;
    // Both point upwards. The hand is for what is to be tapped, the speech's tail for what is only spoken of.
    Handle<Engine::Object> Hand;
    Handle<Engine::Object> Tail;
    // Lies over what is lit while the guide answers a tap there itself.
    Handle<Engine::Object> LitArea;
    bool AsksForTap = false;

    // The ring lies inside the edge of the hole, whose corners are rounded by the radius.
    static constexpr float RingWidth = 4;
    // The part of the screen left undimmed, in design pixels; none while nothing is lit.
    const std::optional<Engine::Rect>& Hole() const { return hole_; }
    float Radius() const { return radius_; }

    void Draw(const Engine::Painter& painter) override;

    // Where the texts around the target are drawn, its own and the others.
    struct Texts {
        std::vector<Engine::Rect> Own;
        std::vector<Engine::Rect> Beside;
    };

    // Where the hand that points at the hole from below it, or else from above it, is put, and how large it is drawn:
    // on the screen, with its fingertip over the hole's edge, and over as little of the texts as it can.
    struct HandPlacement {
        Engine::Vec2 Centre;
        float Scale = 1;
    };
    static HandPlacement PlaceHand(const Engine::Rect& hole, const Engine::Rect& screen, Engine::Vec2 handSize,
                                   bool isBelow, const Texts& texts);

private:
    void FirstFrame() override { Frame(); }
    void Frame() override;
    void PlaceBeside(const Engine::Rect& hole, const Engine::Rect& screen, const Texts& texts);
    void PlaceLitArea(const Engine::Rect& box);

    std::optional<Engine::Rect> hole_;
    float radius_ = 0;
};

}  // namespace Korvel::Scenes
