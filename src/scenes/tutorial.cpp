// Placeholder.
#include "gameplay/tutorial/tutorial_controller.h"
#include "scenes/shell.h"

namespace Korvel::Scenes {

// Adds the tutorial's controller to its layer and keeps it in the root.
void AddTutorial(Shell& shell) {
    shell.Root.TutorialControllerObject = shell.TutorialLayer.Add<GamePlay::Tutorial::TutorialController>();
}

}  // namespace Korvel::Scenes
