// What the rows of the task board show: a job's income cycle, or an operation that the player waits for.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/enums/tasks.h"
#include "model/records/data_object.h"
#include "model/records/job.h"
#include "model/tasks/task_list_view_item_progress.h"
#include "platform/date_time.h"

namespace Korvel {
namespace DataObject {

// An item's actions may be run at any time, even after its list was rebuilt or its facade replaced.
struct TaskListViewItem : DataObjectBase {
    ::Korvel::TaskType TaskType{};
    // The record that the task stands for. A residence, a bank account and a document have none.
    DataObjectPtr Source;
    int Id = 0;
    int RowNumber = 0;
    std::string OriginalTitle;
    // Shaped for display: the row's title and the text of its collect button.
    std::string Title;
    std::string CompleteTitle;
    // A picture name.
    std::string Picture;

    std::shared_ptr<DataObject::TaskListViewItemProgress> TaskListViewItemProgress =
        std::make_shared<DataObject::TaskListViewItemProgress>();
    // Reads the counter's length again, after experience or a mini-game has changed it.
    std::function<void()> RefreshProgressLengthAction;
};

struct IncomeTaskListViewItem : TaskListViewItem {
    std::int64_t Income = 0;
    int Experience = 0;
    // The price of the next level of experience.
    std::int64_t ExperienceLevelUp = 0;
    // Hires an accountant. False when nothing changed, so that nothing must be charged.
    std::function<bool()> ActiveAutoAction;

    JobPtr Job() const { return As<JobBase>(Source); }
    // Copies the job's income, experience and price again, and names the new amount on the collect button.
    void RefreshFromJob();
};

struct OperationTaskListViewItem : TaskListViewItem {
    TaskOperationType Type{};
    Platform::DateTime MiniGamePlayLastTime;
    // The mini-game plays left.
    int MiniGamePlayCount = 0;
    float OperationFactor = 0;
    // Back-dates the request so that it counts as done. False when the operation is no longer pending.
    std::function<bool()> FinishAction;

    // The price of finishing now: one gold for each started month, or longer unit when that would pass the cap.
    int GoldCount() const;
};

}  // namespace DataObject

using TaskProgressPtr = std::shared_ptr<DataObject::TaskListViewItemProgress>;
using TaskItemPtr = std::shared_ptr<DataObject::TaskListViewItem>;
using IncomeTaskPtr = std::shared_ptr<DataObject::IncomeTaskListViewItem>;
using OperationTaskPtr = std::shared_ptr<DataObject::OperationTaskListViewItem>;

}  // namespace Korvel
