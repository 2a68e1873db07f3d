// Placeholder.
#include "scenes/shell.h"

namespace Korvel::Scenes {

void AddPrizeWheel(Shell&) {}

}  // namespace Korvel::Scenes
