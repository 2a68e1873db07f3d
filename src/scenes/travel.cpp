// Placeholder.
#include "scenes/shell.h"

namespace Korvel::Scenes {

void AddTravel(Shell&) {}

}  // namespace Korvel::Scenes
