// The game's scenes.
#pragma once

#include "engine/stage.h"

namespace Korvel::Scenes {

// Adds every scene to the stage and opens the first. Throws when the catalogue cannot be loaded, since no scene could
// show anything without it.
void RegisterScenes(Engine::Stage& stage);

}  // namespace Korvel::Scenes
