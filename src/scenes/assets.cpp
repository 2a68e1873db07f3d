// Placeholder.
#include "scenes/shell.h"

namespace Korvel::Scenes {

void AddAssets(Shell&) {}

}  // namespace Korvel::Scenes
