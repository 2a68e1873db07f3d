// The page that lists the jobs of the player's country.
#pragma once

#include <vector>

#include "kit/behaviour_base.h"
#include "model/records/pointers.h"
#include "ui/button.h"
#include "ui/data_list_view.h"

namespace Korvel::GamePlay {

// Lists jobs by income, then by level, each time the page is shown.
class JobListBase : public BehaviourBase {
public:
    Handle<DataListView> JobDataListViewObject;
    ButtonHandle BackButtonObject;

    void Init() override;

protected:
    void Enabled() override;

    virtual std::vector<JobPtr> OfferedJobs() const = 0;
    // Those of all countries.
    virtual std::vector<JobPtr> PlayerJobs() const = 0;
    virtual bool MarksPendingJobs() const = 0;
    virtual void Open(const JobPtr& job) = 0;

private:
    void MarkRows() const;
};

// The salaried jobs. Choosing the first one leads on to the task board.
class EmployeeList final : public JobListBase {
    std::vector<JobPtr> OfferedJobs() const override;
    std::vector<JobPtr> PlayerJobs() const override;
    bool MarksPendingJobs() const override { return true; }
    void Open(const JobPtr& job) override;
};

// Salaried jobs and businesses together, which a scene may put on the page instead.
class JobList final : public JobListBase {
    std::vector<JobPtr> OfferedJobs() const override;
    std::vector<JobPtr> PlayerJobs() const override;
    bool MarksPendingJobs() const override { return false; }
    void Open(const JobPtr& job) override;
};

}  // namespace Korvel::GamePlay
