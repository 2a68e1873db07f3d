// Reads the player's situation from the game and the screens.
#include "gameplay/tutorial/situation.h"

#include <algorithm>
#include <any>
#include <cstdint>

#include "app/main.h"
#include "gameplay/dialog/dialog_controller.h"
#include "gameplay/tasks/tasks.h"
#include "gameplay/view_controller.h"
#include "model/saturating.h"

namespace Korvel::GamePlay::Tutorial {
namespace {

// May be null, so the three functions that use it test the job before they read its price.
JobPtr NextJob() {
    return Game().GetNextJob(Game().PlayerCountryType());
}

// The raise step and the hire step both ask about this one job, the front row of the incomes. With
// no incomes it is null, and both then answer no.
JobPtr FirstJob() {
    const auto& incomes = Game().IncomeTaskListViewItems;
    return incomes.empty() ? nullptr : incomes.front()->Job();
}

// A counter that was loaded full completes only on its next tick, but its row is ready at once.
bool IsFinished(const DataObject::TaskListViewItem& item) {
    const auto& progress = *item.TaskListViewItemProgress;
    return progress.IsCompleted() || progress.RemainingProgressValue() <= 0;
}

// Looks the dialog up by its type and does not check that it is the open one.
Engine::Object& JobDialog() {
    return Views().DialogControllerObject->DialogViews.at(DialogViewType::EmployeeDetail)->GetObject();
}

// Both operations saturate, so a huge gold count stops at the limit instead of wrapping round to a
// negative sum that would look like too little cash.
std::int64_t CashAfterExchange(std::int64_t goldCount) {
    return Saturating::Add(Game().Player.Cash, Saturating::Multiply(goldCount, Tuning().GoldPrice));
}

}  // namespace

// Not by the logical place, which stays on the profile after its dialog has closed.
bool IsAtHome() {
    return Views().CurrentGamePlayViewType() == GamePlayViewType::Home;
}

// Cash exactly at the capacity already counts as full.
bool IsSafeFull() {
    return Game().Player.Cash >= Game().Player.TotalKorvelSafeCapacity();
}

bool HasAccountant() {
    return Game().GetIsPlayerHasAccountants(Game().PlayerCountryType());
}

bool CanAffordNextJob() {
    const JobPtr job = NextJob();
    return job && Game().Player.Cash >= job->Price;
}

// Reads the answer off the dialog itself: the button must be enabled and the price hint hidden.
bool CanTakeShownJob() {
    Engine::Object& dialog = JobDialog();
    return !dialog.Find("Select")->Get<KorvelButtonTwoPhase>()->IsDisable() && !dialog.Find("PriceHint")->IsShown();
}

bool LacksOnlyCashForShownJob() {
    const Dialog::DialogController& dialogs = *Views().DialogControllerObject;
    if (dialogs.OpenDialog() != DialogViewType::EmployeeDetail) return false;
    // The pointer form of any_cast yields null for a payload of another type instead of throwing.
    // The next line therefore tests twice, for the wrong type and for an empty job.
    const auto* shown = std::any_cast<EmployeePtr>(&dialogs.DialogViews.at(DialogViewType::EmployeeDetail)->Payload());
    if (!shown || !*shown) return false;
    const DataObject::Employee& job = **shown;
    // An employer accepts a degree from any country, but not one that is still being studied for.
    const auto degrees = Game().GetAllPlayerEducations(std::nullopt);
    const auto isHeld = [&](const EducationPtr& needed) {
        return std::ranges::any_of(degrees, [&](const EducationPtr& degree) {
            return degree->EducationId == needed->EducationId && degree->IsTake;
        });
    };
    // A job that needs no degree passes, since all_of is true for an empty list. Too little cash
    // is required here: a player who could pay gets false.
    return Game().Player.Level >= job.Level && std::ranges::all_of(Game().GetEmployeeEducations(job), isHeld) &&
           Game().Player.Cash < job.Price;
}

bool HasOutgrownFirstJobs() {
    return std::ssize(Game().GetAllPlayerJobs(Game().PlayerCountryType(), true)) >=
           Tuning().PlayerHasNotEnoughCashJobCount;
}

// With 100 in cash, a gold price of 50 and a job at 250, three pieces reach the price exactly and
// count, while two come to 200 and do not.
bool ReachesNextJob(int goldCount) {
    const JobPtr job = NextJob();
    return job && CashAfterExchange(goldCount) >= job->Price;
}

bool CanExchangeForNextJob() {
    const JobPtr job = NextJob();
    if (!job) return false;
    const std::int64_t missing = job->Price - Game().Player.Cash;
    // When the cash already covers the job, there must be at least one piece of gold to practise
    // the exchange with.
    if (missing <= 0 && Game().Player.GoldCount < 1) return false;
    // Rounds up to whole pieces. At a gold price of 50, a missing 100 gives 99 / 50 + 1 = 2, and a
    // missing 101 gives 100 / 50 + 1 = 3.
    const std::int64_t goldCount = missing <= 0 ? 1 : (missing - 1) / Tuning().GoldPrice + 1;
    // The cash from the exchange must also fit in the safe, or the step does not open.
    return CashAfterExchange(goldCount) <= Game().Player.TotalKorvelSafeCapacity();
}

// Judges the front operation, whatever kind of task it is.
bool IsFirstOperationRunning() {
    const auto& operations = Game().OperationTaskListViewItems;
    return !operations.empty() && !IsFinished(*operations.front());
}

// Goes by the rows on the board and only by those of jobs, so another kind of task in front does
// not hide a finished job.
bool IsJobOperationFinished() {
    const auto rows = Views().TasksObject->OperationsTaskListViewObject->GetTasksByType(TaskType::PlayerEmployee);
    return !rows.empty() && IsFinished(*rows.front()->TaskListViewItem);
}

// A play stakes half of the safe.
bool IsMiniGameWorthwhile() {
    return IsFirstOperationRunning() && Game().Player.Cash > Game().Player.TotalKorvelSafeCapacity() / 2;
}

// Stricter than IsFinished: a counter that has run down but not yet ticked to completion does not
// count, and neither does an income that a full safe would refuse.
bool CanCollectFirstIncome() {
    const auto& incomes = Game().IncomeTaskListViewItems;
    return !incomes.empty() && incomes.front()->TaskType == TaskType::PlayerEmployee &&
           incomes.front()->TaskListViewItemProgress->IsCompleted() && !IsSafeFull();
}

bool CanRaiseFirstJob() {
    const JobPtr job = FirstJob();
    return job && Game().Player.Cash >= job->ExperienceLevelUpPrice();
}

// Hiring is measured against the player's gold, while the raise is measured against cash.
bool CanHireForFirstJob() {
    const JobPtr job = FirstJob();
    return job && Game().Player.GoldCount >=
                      Game().GetJobAutoCalculateIncomeGoldCount(Game().PlayerCountryType(), job->JobType(), job->Id);
}

}  // namespace Korvel::GamePlay::Tutorial
