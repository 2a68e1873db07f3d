// Placeholder.
#include "scenes/shell.h"

namespace Korvel::Scenes {

void AddAcquisitionDialogs(Shell&) {}

}  // namespace Korvel::Scenes
