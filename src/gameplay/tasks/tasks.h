// The task board: the player's incomes and operations in two tabs, and everything that their rows do.
#pragma once

#include <string>
#include <string_view>

#include "engine/text_mesh.h"
#include "gameplay/tasks/task_list_view.h"
#include "kit/behaviour_base.h"
#include "model/enums/tasks.h"
#include "ui/tab.h"

namespace Korvel::GamePlay {

// It must be active from the start of the scene, also while the home view is not: accountants work through it.
class Tasks final : public BehaviourBase {
public:
    // The tasks added since their tab was last opened.
    struct UnRead {
        Handle<Engine::Object> BadgeObject;
        Handle<Engine::TextMesh> CountTextMesh;
        int Count = 0;
    };

    // Its indices are those of TaskCategory.
    Handle<Tab> TabObject;
    Handle<TaskListView> IncomesTaskListViewObject;
    Handle<TaskListView> OperationsTaskListViewObject;
    UnRead IncomesUnRead;
    UnRead OperationsUnRead;

    void Init() override;

    // These have the facade build its items again first.
    void RefreshIncomeTasks();
    void RefreshOperationTasks();
    // These show the items that the facade holds.
    void CreateIncomeTask();
    void CreateOperationTask();

    void ShowIncomeTab();
    void ShowOperationTab();
    // Switches the looks only.
    void ShowTab(TaskCategory category) const;

    // Restart the timer of the first employee row, if there is one.
    void StartEmployeeIncomeProgress() const;
    void StartEmployeeOperationProgress() const;

    // Whoever waits for the player should keep a row's item and ask for the row again: a refill replaces every row.
    // Empty when the task has left the board.
    Handle<IncomeTaskListViewRow> FindIncomeRow(const DataObject::TaskListViewItem& item) const;
    Handle<OperationTaskListViewRow> FindOperationRow(const DataObject::TaskListViewItem& item) const;

    // Queues a line for the ticker about something that the player has just requested. It leads to a tab, and leaves
    // the ticker by itself. The text is in logical order.
    static void AnnounceRequest(InternalNotificationType type, std::string_view text,
                                TaskCategory tab = TaskCategory::Operation);

private:
    void AddTaskItem(TaskCategory category);
    static void AskForGold(PayGoldMessageType type, TaskListViewRow& row, int goldCount, std::string_view text);
    // Queues an entry, already shaped, that leads to a tab.
    static void Notify(TaskCategory tab, InternalNotificationType type, int sourceId, std::string text,
                       TaskItemRemoveType removeType = TaskItemRemoveType::Manual);

    // ---- tasks_incomes.cpp
    static InternalNotificationType IncomeNotificationType(const DataObject::TaskListViewItem& item);
    static void IncomeCompleted(TaskListViewRow& row, bool isAutoReset);
    static void CollectIncome(TaskListViewRow& row);
    static void OfferAccountant(IncomeTaskListViewRow& row);
    static void RaiseExperience(IncomeTaskListViewRow& row);

    // ---- tasks_operations.cpp
    static void OfferFinish(OperationTaskListViewRow& row);
    static void OperationCompleted(TaskListViewRow& row, bool isAutoReset);
    void CollectOperation(TaskListViewRow& row);
    void StartJob(const DataObject::TaskListViewItem& item);
};

}  // namespace Korvel::GamePlay
