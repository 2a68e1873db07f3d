// The scenes that come before the game-play scene, all under one night sky.
#pragma once

#include "scenes/widgets/all.h"

namespace Korvel::Scenes {

// Stars over a skyline, as large as its parent.
Node NightSky();

Node SplashScene();
Node LoadingScene();
Node LaunchScene();

}  // namespace Korvel::Scenes
