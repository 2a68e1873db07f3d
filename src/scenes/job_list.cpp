// Placeholder.
#include "scenes/shell.h"

namespace Korvel::Scenes {

void AddJobList(Shell&) {}

}  // namespace Korvel::Scenes
