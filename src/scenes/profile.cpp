// Placeholder.
#include "scenes/shell.h"

namespace Korvel::Scenes {

void AddProfile(Shell&) {}

}  // namespace Korvel::Scenes
