// Placeholder.
#include "scenes/shell.h"

namespace Korvel::Scenes {

void AddRegistration(Shell&) {}

}  // namespace Korvel::Scenes
