// Placeholder.
#include "scenes/shell.h"

namespace Korvel::Scenes {

void AddPaperCash(Shell&) {}

}  // namespace Korvel::Scenes
