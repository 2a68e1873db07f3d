// Finds what the tutorial points at.
#pragma once

#include <functional>
#include <string>

#include "engine/object.h"

namespace Korvel::GamePlay::Tutorial {

// Rows are rebuilt at any time, so a target is looked up each time that it is needed. Null when it is not there.
using Target = std::function<Engine::Object*()>;

// By its path in the game-play scene.
Target At(std::string path);
// A part of a row of the task board, or with no name the whole row.
Target InFirstJobIncome(std::string name = {});
Target InFirstJobOperation(std::string name);
Target InFirstOperation(std::string name);

}  // namespace Korvel::GamePlay::Tutorial
