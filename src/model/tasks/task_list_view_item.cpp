// The figures that a task's row shows.
#include "model/tasks/task_list_view_item.h"

#include <algorithm>

#include "kit/fa.h"
#include "kit/farsi_text.h"
#include "model/records/tuning.h"

namespace Korvel::DataObject {
namespace {

// Refreshes an income row from its job and prices the instant finish of an operation, counting
// each started unit as a whole one.
std::int64_t DivideRoundingUp(std::int64_t value, std::int64_t unit) {
    return (value + unit - 1) / unit;
}

}  // namespace

void IncomeTaskListViewItem::RefreshFromJob() {
    const JobPtr job = Job();
    Income = job->Income();
    Experience = job->Experience;
    ExperienceLevelUp = job->ExperienceLevelUpPrice();
    CompleteTitle = Fa::ToFaPriceInOneLine(Income) + " " + Fa::ToFaString(Resources::FarsiText::BardashtMablagh);
}

int OperationTaskListViewItem::GoldCount() const {
    const std::int64_t monthSecond = Tuning().MonthSecond;
    const std::int64_t maxGold = Tuning().MaxOperationGoldCount;
    const std::int64_t months = DivideRoundingUp(TaskListViewItemProgress->ProgressLength, monthSecond);
    // With a month of 30 seconds and a cap of 10, a length of 600 makes 20 months, so one gold
    // covers 30 * 20 / 10 = 60 seconds.
    const std::int64_t unit = months > maxGold ? monthSecond * months / maxGold : monthSecond;
    const std::int64_t gold = DivideRoundingUp(TaskListViewItemProgress->RemainingProgressValue(), unit);
    // The unit is rounded down, which can lift the result above the cap, and an overrun counter
    // has negative time left.
    return static_cast<int>(std::clamp<std::int64_t>(gold, 0, maxGold));
}

}  // namespace Korvel::DataObject
