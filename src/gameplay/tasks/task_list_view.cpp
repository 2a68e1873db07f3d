// Builds task rows and passes their events on.
#include "gameplay/tasks/task_list_view.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace Korvel::GamePlay {

// Turns a vector of items into rows and passes what happens in them on through the list's own
// signals, with the row as an argument. Both public fills end in the template Fill, which notes
// the scroll position, drops the old rows, adds new ones and scrolls back. Operations are sorted
// beforehand, and that sort may consult the old rows, so it has to run before they are cleared.
// Listeners can stay subscribed to the list while its rows come and go.
std::vector<Handle<TaskListViewRow>> TaskListView::GetTasksByType(TaskType taskType) const {
    std::vector<Handle<TaskListViewRow>> rows;
    std::ranges::copy_if(taskListViewRowObjects_, std::back_inserter(rows),
                         [&](const auto& row) { return row->TaskListViewItem->TaskType == taskType; });
    return rows;
}

Handle<TaskListViewRow> TaskListView::FindRow(const DataObject::TaskListViewItem& item) const {
    const auto row = std::ranges::find_if(taskListViewRowObjects_, [&](const auto& each) { return each->Shows(item); });
    return row == taskListViewRowObjects_.end() ? nullptr : *row;
}

void TaskListView::ClearTaskListViewRowObject() {
    taskListViewRowObjects_.clear();
    ClearRows();
}

// A row's signals die with the row, so its forwarders may refer to it.
template <class Row, class Item>
void TaskListView::Fill(const std::vector<Item>& items) {
    // Read before the old rows go, as the position belongs to the list that they make up.
    const float place = PlaceToKeep();
    ClearTaskListViewRowObject();
    for (const Item& item : items) {
        // A template of the wrong kind of row makes this cast throw std::bad_cast.
        auto& row = dynamic_cast<Row&>(AddRow(TemplateTaskListViewItem));
        // Taken before the row is stored, so the first row gets 0.
        row.Index = static_cast<int>(taskListViewRowObjects_.size());
        taskListViewRowObjects_.emplace_back(row);
        row.OnProgressCompleted.Subscribe(this,
                                          [this, &row](bool isAutoReset) { OnRowProgressCompleted(row, isAutoReset); });
        row.OnProgressCompleteTouched.Subscribe(this, [this, &row] { OnRowProgressCompleteTouched(row); });
        // The type of Row picks the overload, which adds the signals that only this kind of row
        // has.
        Forward(row);
        // Filling binds the row to its counter, so the listeners above must be in place by then to
        // hear it complete.
        row.Fill(item);
        row.GetObject().SetActive(true);
    }
    if (place > 0) ScrollTo(place);
}

void TaskListView::Forward(IncomeTaskListViewRow& row) {
    row.OnExperienceLevelUpTouched.Subscribe(this, [this, &row] { OnRowExperienceLevelUpTouched(row); });
    row.OnAccountantsTouched.Subscribe(this, [this, &row] { OnRowAccountantsTouched(row); });
}

void TaskListView::Forward(OperationTaskListViewRow& row) {
    row.OnCompleteOperationTouched.Subscribe(this, [this, &row] { OnRowCompleteOperationTouched(row); });
    row.OnProgressTouched.Subscribe(this, [this, &row] { OnRowProgressTouched(row); });
}

void TaskListView::FillIncomes(const std::vector<IncomeTaskPtr>& items) {
    Fill<IncomeTaskListViewRow>(items);
}

void TaskListView::FillOperations(std::vector<OperationTaskPtr> items) {
    // Being stable, the sort leaves operations with equal time left in the order they came in.
    std::ranges::stable_sort(items, {}, [](const OperationTaskPtr& item) {
        return item->TaskListViewItemProgress->RemainingProgressValue();
    });
    // What has just been finished with gold would otherwise leap out of sight.
    if (PlaceToKeep() > 0) {
        // Old rows A, B, C with B just finished come out of the first sort as B, A, C, and this
        // one restores A, B, C. A new task has no row, gets the largest key and goes last; several
        // new ones stay sorted by time among themselves.
        std::ranges::stable_sort(items, {}, [this](const OperationTaskPtr& item) {
            const Handle<TaskListViewRow> row = FindRow(*item);
            return row ? row->Index : std::numeric_limits<int>::max();
        });
    }
    Fill<OperationTaskListViewRow>(items);
}

void TaskListView::Touched2D(Engine::TouchArea& collider, Engine::TouchPhase touchPhase, Engine::Vec2 touchPosition) {
    if (touchPhase == Engine::TouchPhase::Began) OnTouched();
    DataListViewBase::Touched2D(collider, touchPhase, touchPosition);
}

}  // namespace Korvel::GamePlay
