// Placeholder.
#include "scenes/shell.h"

namespace Korvel::Scenes {

void AddTicker(Shell& shell) {
    shell.TickerLayer.Holds(
        {Node().Height(72).Fill(Colors::Night).Inactive().Bind(shell.Views.InternalNotificationNotificationObject)});
}

}  // namespace Korvel::Scenes
