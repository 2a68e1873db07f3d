// Draws a job's income and experience.
#include "gameplay/tasks/income_task_list_view_row.h"

#include <cstdint>
#include <string>
#include <utility>

#include "app/main.h"
#include "gameplay/view_controller.h"
#include "kit/fa.h"

namespace Korvel::GamePlay {

// Draws one earning job from its task item and its progress counter, and passes touches on the
// level-up and accountant buttons to outside subscribers through signals. Refresh redraws the
// whole row from the current state, so the methods that change something, or follow a change, go
// through it. The item is read anew through IncomeTaskListViewItem each time.
void IncomeTaskListViewRow::Init() {
    TaskListViewRow::Init();
    ExperienceLevelUpButtonObject->OnAction.Subscribe(this, [this] { OnExperienceLevelUpTouched(); });
    AccountantsButtonObject->OnAction.Subscribe(this, [this] { OnAccountantsTouched(); });
    ExperienceButtonObject->OnAction.Subscribe(this, [] {
        DataObject::MessageInformation information;
        information.MessageInformationType = MessageInformationType::IncomeExperience;
        Views().ShowMessage(MessageViewType::Information, information);
    });
}

void IncomeTaskListViewRow::Fill(TaskItemPtr item) {
    // The base takes the item first, because Refresh reads it back from there.
    TaskListViewRow::Fill(std::move(item));
    Refresh();
}

void IncomeTaskListViewRow::Refresh() {
    const IncomeTaskPtr item = IncomeTaskListViewItem();
    IncomeValueTextMesh->SetText(Fa::ToFaPriceInOneLine(item->Income));
    ProgressCompleteTitleTextMesh->SetText(item->CompleteTitle);
    ExperienceTextMesh->SetText(std::to_string(item->Experience));
    // The income line above names the currency, so the button has room for the largest price a safe can hold.
    ExperienceLevelUpValueTextMesh->SetText(Fa::ToFaShortPrice(item->ExperienceLevelUp));

    const bool hasAccountant = Counter().IsAutoResetProgress;
    // Income waits to be collected by hand only when the time has run out and no accountant does
    // it.
    ShowCollectPanel(!hasAccountant && Counter().RemainingProgressValue() <= 0);
    AccountantsButtonObject->SetEnabled(!hasAccountant);
    HasAccountantObject->SetActive(hasAccountant);

    // The bar shows the way to the next shortening of the income period.
    const std::int64_t block = Tuning().JobExperienceIncomePeriodFactor;
    // Integer division rounds down to the start of the block: with a factor of 10, an experience
    // of 23 gives a bar from 20 to 30, and 30 starts an empty bar from 30 to 40. The factor must
    // not be zero.
    const std::int64_t start = item->Experience / block * block;
    ExperienceProgressObject->SetProgress(item->Experience, start, start + block);
}

void IncomeTaskListViewRow::SetAutoResetProgressAndRefresh() {
    // Set before Refresh, which then hides the collect panel and disables the accountant button.
    Counter().IsAutoResetProgress = true;
    Refresh();
    if (IsProgressCompleted()) OnProgressCompleteTouched();
}

void IncomeTaskListViewRow::ExperienceLevelUpAndRefresh(int periodBefore, int periodAfter) {
    Refresh();
    CheckJobIncomePeriodReduce(periodBefore, periodAfter);
}

void IncomeTaskListViewRow::CheckJobIncomePeriodReduce(int periodBefore, int periodAfter) const {
    const IncomeTaskPtr item = IncomeTaskListViewItem();
    // Only a multiple of the factor is reported: with 10, an experience of 20 goes on and 21
    // returns here.
    if (item->Experience % Tuning().JobExperienceIncomePeriodFactor != 0) return;
    DataObject::JobIncomePeriodReduce change;
    change.Job = item->Job();
    change.BeforIncomePeriod = periodBefore;
    change.CurrentIncomePeriod = periodAfter;
    Hub().JobIncomePeriodReduce(change);
    // The item's progress length is refreshed after the change has been reported to the hub.
    item->RefreshProgressLengthAction();
}

void IncomeTaskListViewRow::PlayExperienceLevelUpParticle() const {
    PlayEffect(ExperienceParticleSystem, ExperienceLevelUpButtonObject->GetObject());
}

}  // namespace Korvel::GamePlay
