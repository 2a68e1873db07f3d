// Looks targets up in the scene and on the task board.
#include "gameplay/tutorial/targets.h"

#include <utility>

#include "app/main.h"
#include "gameplay/tasks/tasks.h"
#include "gameplay/view_controller.h"

namespace Korvel::GamePlay::Tutorial {
namespace {

// A row that is not on the board gives null, which the controller treats as nothing to light.
Engine::Object* PartOf(const Handle<TaskListViewRow>& row, const std::string& name) {
    if (!row) return nullptr;
    return name.empty() ? &row->GetObject() : row->GetObject().Find(name);
}

// Skips rows of other kinds, so the first job is found even when it is not at the top of its list.
Handle<TaskListViewRow> FirstJobRow(const TaskListView& list) {
    const auto rows = list.GetTasksByType(TaskType::PlayerEmployee);
    return rows.empty() ? nullptr : rows.front();
}

}  // namespace

Target At(std::string path) {
    // The closure owns its copy of the path, since it is called long after this function has
    // returned.
    return [path = std::move(path)] { return Views().GetObject().Find(path); };
}

Target InFirstJobIncome(std::string name) {
    return
        [name = std::move(name)] { return PartOf(FirstJobRow(*Views().TasksObject->IncomesTaskListViewObject), name); };
}

Target InFirstJobOperation(std::string name) {
    return [name = std::move(name)] {
        return PartOf(FirstJobRow(*Views().TasksObject->OperationsTaskListViewObject), name);
    };
}

Target InFirstOperation(std::string name) {
    return [name = std::move(name)] {
        // Starts from the game's list, not the board's, and takes a task of any kind. Its row may
        // not be built yet, and PartOf then returns null.
        const auto& items = Game().OperationTaskListViewItems;
        return items.empty() ? nullptr : PartOf(Views().TasksObject->FindOperationRow(*items.front()), name);
    };
}

}  // namespace Korvel::GamePlay::Tutorial
