// Placeholder.
#include "gameplay/tasks/tasks.h"
#include "scenes/shell.h"

namespace Korvel::Scenes {

Node TaskBoard(Shell& shell) {
    const Node board("Tasks");
    shell.Root.TasksObject = shell.Views.TasksObject = board.Add<GamePlay::Tasks>();
    return board;
}

}  // namespace Korvel::Scenes
