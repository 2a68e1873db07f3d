// Placeholder.
#include "scenes/shell.h"

namespace Korvel::Scenes {

void AddEducationDialog(Shell&) {}

}  // namespace Korvel::Scenes
