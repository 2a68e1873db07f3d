// The row of a job or business that earns.
#pragma once

#include "gameplay/tasks/task_list_view_row.h"

namespace Korvel::GamePlay {

class IncomeTaskListViewRow final : public TaskListViewRow {
public:
    Signal<> OnExperienceLevelUpTouched;
    Signal<> OnAccountantsTouched;

    Handle<Engine::TextMesh> IncomeValueTextMesh;
    Handle<Engine::TextMesh> ExperienceTextMesh;
    Handle<Engine::TextMesh> ExperienceLevelUpValueTextMesh;
    Handle<Progress> ExperienceProgressObject;
    ButtonHandle ExperienceLevelUpButtonObject;
    ButtonHandle AccountantsButtonObject;
    // Explains experience.
    ButtonHandle ExperienceButtonObject;
    // Shown once the job has an accountant.
    Handle<Engine::Object> HasAccountantObject;
    Handle<Engine::ParticleSystem> ExperienceParticleSystem;

    IncomeTaskPtr IncomeTaskListViewItem() const { return As<DataObject::IncomeTaskListViewItem>(TaskListViewItem); }

    void Init() override;
    void Fill(TaskItemPtr item) override;
    void Refresh();
    // For a newly hired accountant, who collects a waiting income at once.
    void SetAutoResetProgressAndRefresh();
    // The periods are in months.
    void ExperienceLevelUpAndRefresh(int periodBefore, int periodAfter);
    void PlayExperienceLevelUpParticle() const;

private:
    void CheckJobIncomePeriodReduce(int periodBefore, int periodAfter) const;
};

}  // namespace Korvel::GamePlay
