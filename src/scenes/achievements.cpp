// Placeholder.
#include "scenes/shell.h"

namespace Korvel::Scenes {

void AddAchievements(Shell&) {}

}  // namespace Korvel::Scenes
