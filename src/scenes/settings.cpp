// Placeholder.
#include "scenes/shell.h"

namespace Korvel::Scenes {

void AddSettings(Shell&) {}

}  // namespace Korvel::Scenes
