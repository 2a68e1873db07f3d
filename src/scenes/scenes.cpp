// The game's scenes.
#include "scenes/scenes.h"

#include <memory>

#include "engine/shapes.h"

namespace Korvel::Scenes {

void RegisterScenes(Engine::Stage& stage) {
    stage.AddScene("Logo", [] {
        auto logo = std::make_unique<Engine::Object>("Logo");
        logo->Add<Engine::Sprite>("art/icon");
        return logo;
    });
    stage.LoadScene("Logo");
}

}  // namespace Korvel::Scenes
