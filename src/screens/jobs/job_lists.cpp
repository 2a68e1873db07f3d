// Fills the job page and opens a job's dialog.
#include "screens/jobs/job_lists.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/main.h"
#include "gameplay/view_controller.h"
#include "kit/fa.h"

namespace Korvel::GamePlay {
namespace {

// Builds the job page from what its two kinds supply: the jobs on offer, the jobs already held,
// and what opening one does. Enabled sorts the offer and fills the list afresh, then MarkRows
// flags the held jobs on the finished rows. Taking a job while the page exists runs MarkRows
// alone. A chosen row hands its job back through Source to Open.
std::vector<JobPtr> AsJobs(const std::vector<EmployeePtr>& employees) {
    return {employees.begin(), employees.end()};
}

}  // namespace

void JobListBase::Init() {
    BackButtonObject->OnAction.Subscribe(this, [] { Views().ShowGamePlayHomeWithIncomeTask(); });
    JobDataListViewObject->OnRowSelected.Subscribe(
        this, [this](const DataListViewItem& row) { Open(row.Source<DataObject::JobBase>()); });
    Hub().OnPlayerTakeJob.Subscribe(this, &JobListBase::MarkRows);
}

void JobListBase::Enabled() {
    std::vector<JobPtr> jobs = OfferedJobs();
    // The pair compares income first and level only between equal incomes: income 500 at level 2,
    // then 500 at level 3, then 900 at level 1. Full ties keep the order they came in.
    std::ranges::stable_sort(jobs, {}, [](const JobPtr& job) { return std::pair(job->Income(), job->Level); });

    std::vector<DataObject::DataListViewItem> rows;
    for (const JobPtr& job : jobs) {
        DataObject::DataListViewItem& row = rows.emplace_back();
        row.Source = job;
        row.Id = job->Id;
        // Read after the row was added, so numbering starts from 1.
        row.RowNumber = static_cast<int>(rows.size());
        row.Title = Fa::ToFaString(job->Name());
        row.Value = Fa::ToFaPriceInOneLine(job->Income());
        row.IconSprite = job->Picture;
        row.IsLevelPercentLocked = Game().Player.Level < job->Level;
    }
    JobDataListViewObject->Fill(std::move(rows));
    // Has to follow Fill, because it walks the rows that the list now holds.
    MarkRows();
}

// In place, so that the list stays where the player has scrolled it.
void JobListBase::MarkRows() const {
    const std::vector<JobPtr> playerJobs = PlayerJobs();
    for (const auto& row : JobDataListViewObject->Rows()) {
        DataObject::DataListViewItem& model = row->ListRowDataObject;
        const auto held = std::ranges::find(playerJobs, model.Id, &DataObject::JobBase::Id);
        // Marks are only ever added here. A job that is no longer held loses its mark when Enabled
        // next fills the list.
        if (held == playerJobs.end()) continue;
        // A held job gets one mark of the two. With IsTake false it is in operation on the
        // salaried page, but selected on the joint page, which does not tell pending jobs apart.
        model.IsInOperation = MarksPendingJobs() && !(*held)->IsTake;
        model.IsSelected = !model.IsInOperation;
        row->Refresh();
    }
}

std::vector<JobPtr> EmployeeList::OfferedJobs() const {
    return AsJobs(Game().GetAllEmployees(Game().PlayerCountryType()));
}

std::vector<JobPtr> EmployeeList::PlayerJobs() const {
    return AsJobs(Game().GetAllPlayerEmployees(std::nullopt));
}

void EmployeeList::Open(const JobPtr& job) {
    // Read now, since taking the job sets it.
    const bool isFirstJob = !Game().Player.IsTakeFirstJob;
    Views().ShowEmployeeDetailDialog(As<DataObject::Employee>(job), [isFirstJob] {
        // Uses the value captured before the dialog opened. By now the player's own flag may be
        // set, and the first job would go unnoticed.
        if (!isFirstJob) return;
        Views().ShowGamePlayHomeWithOperationTask();
        Game().UpdatePlayer({.isTakeFirstJob = true});
    });
}

std::vector<JobPtr> JobList::OfferedJobs() const {
    return Game().GetAllJobs(Game().PlayerCountryType());
}

std::vector<JobPtr> JobList::PlayerJobs() const {
    return Game().GetAllPlayerJobs(std::nullopt);
}

void JobList::Open(const JobPtr& job) {
    // The joint list holds both kinds, so the job's actual type picks the dialog. Whatever is not
    // an employee opens as a business.
    if (const auto employee = As<DataObject::Employee>(job)) return Views().ShowEmployeeDetailDialog(employee);
    DataObject::DataListViewItemSelected selection;
    selection.Source = job;
    Views().ShowBusinessDetail(selection);
}

}  // namespace Korvel::GamePlay
