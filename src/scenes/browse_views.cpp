// Placeholder.
#include "scenes/shell.h"

namespace Korvel::Scenes {

void AddBrowseViews(Shell&) {}

}  // namespace Korvel::Scenes
