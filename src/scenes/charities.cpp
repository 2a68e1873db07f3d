// Placeholder.
#include "scenes/shell.h"

namespace Korvel::Scenes {

void AddCharities(Shell&) {}

}  // namespace Korvel::Scenes
