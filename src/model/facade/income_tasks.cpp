// The income tasks of the player's jobs, and the passing of time for all tasks.
#include <algorithm>

#include "kit/fa.h"
#include "model/facade/data_object_controller.h"
#include "model/facade/helpers.h"
#include "model/saturating.h"
#include "platform/environment.h"

namespace Korvel::DataObject {

void DataObjectController::StepTasks(std::int64_t seconds) {
    // A listener may reload either list. The new items start from the present, so only these have time to make up,
    // and only while they are still listed.
    const auto incomes = IncomeTaskListViewItems;
    const auto operations = OperationTaskListViewItems;
    const auto isLive = [this](const auto& list, const auto& item) {
        return !HasTravelled() && std::ranges::find(list, item) != list.end();
    };

    for (const auto& item : incomes) {
        if (!isLive(IncomeTaskListViewItems, item)) continue;
        // The collection of the first period has already stamped the job with the present time.
        item->TaskListViewItemProgress->Advance(seconds, [&](std::int64_t periods) {
            SetPlayerIncome(Saturating::Multiply(periods, item->Job()->Income()));
        });
    }
    for (const auto& item : operations) {
        if (isLive(OperationTaskListViewItems, item)) item->TaskListViewItemProgress->Advance(seconds);
    }
}

void DataObjectController::ReloadAllIncomeTaskProgressItems(CountryType country) {
    const auto now = Platform::UtcNow();
    const auto employees = GetPlayerEmployeeIncomeTaskListViewItems(country, now);
    IncomeTaskListViewItems = Joined<IncomeTaskPtr>(employees, GetPlayerBusinessIncomeTaskListViewItems(country, now));
}

std::vector<IncomeTaskPtr> DataObjectController::GetPlayerEmployeeIncomeTaskListViewItems(CountryType country,
                                                                                          Platform::DateTime now) {
    std::vector<IncomeTaskPtr> items;
    for (const auto& job : GetAllPlayerEmployees(country)) {
        if (!job->IsTake) continue;
        const auto& item = items.emplace_back(BuildIncomeTask(job, TaskType::PlayerEmployee, now));
        item->RowNumber = 1;
        if (IsEmployeeIncomeHeldBack()) item->TaskListViewItemProgress->Pause();
    }
    return items;
}

std::vector<IncomeTaskPtr> DataObjectController::GetPlayerBusinessIncomeTaskListViewItems(CountryType country,
                                                                                          Platform::DateTime now) {
    std::vector<IncomeTaskPtr> items;
    for (const auto& job : GetAllPlayerBusinesses(country)) {
        if (job->IsTake) items.push_back(BuildIncomeTask(job, TaskType::PlayerBusiness, now));
    }
    return items;
}

// The first income waits for the step that explains it. No step is ever shown in an event.
bool DataObjectController::IsEmployeeIncomeHeldBack() const {
    return Tutorial.IsEnable && !Tutorial.IsDisplayCalculateFirstEmployeeIncom && !IsInEvent();
}

IncomeTaskPtr DataObjectController::BuildIncomeTask(const JobPtr& job, TaskType taskType, Platform::DateTime now) {
    auto item = std::make_shared<IncomeTaskListViewItem>();
    item->TaskType = taskType;
    item->Source = job;
    item->Id = job->Id;
    item->OriginalTitle = job->Name();
    item->Title = Fa::ToFaString(item->OriginalTitle);
    item->Picture = job->Picture;
    item->RefreshFromJob();

    const TaskProgressPtr progress = item->TaskListViewItemProgress;
    progress->IsAutoResetProgress = job->IsAutoCalculateIncome;
    progress->ProgressLength = job->IncomeSecond();
    progress->ProgressCurrentValue = job->GetStartProgressValueSecond(now);

    item->RefreshProgressLengthAction = [progress, job] { progress->ProgressLength = job->IncomeSecond(); };
    item->ActiveAutoAction = [game = Engine::Handle<DataObjectController>(this), job] {
        return game && game->HireAccountant(*job);
    };

    const int missedPeriods = job->IsAutoCalculateIncome ? job->GetElapsedIncomeCount(now) : 0;
    if (missedPeriods > 0) CalculateIncomeByType(job, missedPeriods);
    return item;
}

bool DataObjectController::HireAccountant(JobBase& job) {
    if (HasTravelled()) return false;
    const JobPtr stored = FindSameJob(GetAllPlayerJobs(std::nullopt), job);
    if (!stored || stored->IsAutoCalculateIncome) return false;

    // The list may have been reloaded since the caller took its item, and an event's records are never shared.
    job.IsAutoCalculateIncome = true;
    for (const auto& item : IncomeTaskListViewItems) {
        if (!IsSameJob(*item->Job(), job)) continue;
        item->Job()->IsAutoCalculateIncome = true;
        item->TaskListViewItemProgress->IsAutoResetProgress = true;
    }
    UpdatePlayerJob(job, {.isAutoCalculateIncome = true});
    return true;
}

}  // namespace Korvel::DataObject
