// The list of one tab of the task board.
#pragma once

#include <vector>

#include "gameplay/tasks/income_task_list_view_row.h"
#include "gameplay/tasks/operation_task_list_view_row.h"
#include "ui/data_list_view_base.h"

namespace Korvel::GamePlay {

// Every fill builds new rows. A list that the player is looking at keeps its place; a hidden one returns to its top.
class TaskListView final : public DataListViewBase {
public:
    // A touch began on the list.
    Signal<> OnTouched;
    // Also carries whether the counter starts again by itself.
    Signal<TaskListViewRow&, bool> OnRowProgressCompleted;
    Signal<TaskListViewRow&> OnRowProgressCompleteTouched;
    Signal<IncomeTaskListViewRow&> OnRowExperienceLevelUpTouched;
    Signal<IncomeTaskListViewRow&> OnRowAccountantsTouched;
    Signal<OperationTaskListViewRow&> OnRowCompleteOperationTouched;
    Signal<OperationTaskListViewRow&> OnRowProgressTouched;

    // An income row or an operation row, to suit the fill.
    Handle<TaskListViewRow> TemplateTaskListViewItem;

    const std::vector<Handle<TaskListViewRow>>& TaskListViewRowObjects() const { return taskListViewRowObjects_; }
    std::vector<Handle<TaskListViewRow>> GetTasksByType(TaskType taskType) const;
    // The present row of the task that an item stands for; empty when that task has left the list.
    Handle<TaskListViewRow> FindRow(const DataObject::TaskListViewItem& item) const;

    void FillIncomes(const std::vector<IncomeTaskPtr>& items);
    // Those with the least time left come first, unless that would move rows about in a scrolled list.
    void FillOperations(std::vector<OperationTaskPtr> items);
    void ClearTaskListViewRowObject();

    void Touched2D(Engine::TouchArea& collider, Engine::TouchPhase touchPhase, Engine::Vec2 touchPosition) override;

private:
    float PlaceToKeep() const { return GetObject().IsShown() ? ScrollPosition() : 0; }
    template <class Row, class Item>
    void Fill(const std::vector<Item>& items);
    void Forward(IncomeTaskListViewRow& row);
    void Forward(OperationTaskListViewRow& row);

    std::vector<Handle<TaskListViewRow>> taskListViewRowObjects_;
};

}  // namespace Korvel::GamePlay
