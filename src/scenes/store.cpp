// Placeholder.
#include "scenes/shell.h"

namespace Korvel::Scenes {

void AddStore(Shell&) {}

}  // namespace Korvel::Scenes
