// What the guide says in each step, and what it points at.
#pragma once

#include "gameplay/tutorial/tutorial_controller.h"

namespace Korvel::Scenes {

void WritePages(GamePlay::Tutorial::TutorialController& tutorial);

}  // namespace Korvel::Scenes
