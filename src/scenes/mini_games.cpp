// Placeholder.
#include "scenes/shell.h"

namespace Korvel::Scenes {

void AddMiniGames(Shell&) {}

}  // namespace Korvel::Scenes
