// The game's scenes.
#pragma once

#include "engine/stage.h"

namespace Korvel::Scenes {

// Adds every scene to the stage and opens the first.
void RegisterScenes(Engine::Stage& stage);

}  // namespace Korvel::Scenes
