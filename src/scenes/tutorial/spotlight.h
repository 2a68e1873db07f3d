// Dims everything but the tutorial's target, and keeps the pointer and the speech beside it.
#pragma once

#include <optional>

#include "core/kit/behaviour_base.h"
#include "engine/visual.h"
#include "gameplay/tutorial/tutorial_controller.h"

namespace Korvel::Scenes {

// Its object covers the screen. It moves its parts by their offsets, from wherever the layout has put them.
class Spotlight final : public Engine::Visual {
public:
    Handle<GamePlay::Tutorial::TutorialController> Tutorial;
    Handle<Engine::Object> Speech;
    // Both point upwards. The hand is for what is to be tapped, the speech's tail for what is only spoken of.
    Handle<Engine::Object> Hand;
    Handle<Engine::Object> Tail;
    bool AsksForTap = false;

    void Draw(const Engine::Painter& painter) override;

private:
    void FirstFrame() override { Frame(); }
    void Frame() override;
    void PlaceBeside(const Engine::Rect& hole, const Engine::Rect& screen);

    std::optional<Engine::Rect> hole_;
};

}  // namespace Korvel::Scenes
