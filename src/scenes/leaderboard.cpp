// Placeholder.
#include "scenes/shell.h"

namespace Korvel::Scenes {

void AddLeaderboard(Shell&) {}

}  // namespace Korvel::Scenes
