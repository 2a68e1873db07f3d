// Draws an operation's price and plays, and applies what gold and mini-games do to it.
#include "gameplay/tasks/operation_task_list_view_row.h"

#include <optional>
#include <string>
#include <utility>

#include "app/main.h"
#include "kit/fa.h"
#include "platform/environment.h"

namespace Korvel::GamePlay {

// Keeps an operation's row in step with its item: the price of ending the wait with gold, the
// mini-game plays left and the buttons. Fill lets the base class bind the counter, then rewrites
// the price at the counter's alerts. The mini-game methods change the item, pass the new value to
// the facade and then redraw the label concerned.
void OperationTaskListViewRow::Init() {
    TaskListViewRow::Init();
    CompleteOperationButtonObject->OnAction.Subscribe(this, [this] { OnCompleteOperationTouched(); });
    ProgressOperationButtonObject->OnAction.Subscribe(this, [this] { OnProgressTouched(); });
}

void OperationTaskListViewRow::Fill(TaskItemPtr item) {
    TaskListViewRow::Fill(std::move(item));
    // The base Fill has to run first, because Counter() reads the item that it stores.
    Counter().OnAlert.Subscribe(this, &OperationTaskListViewRow::FillGoldCount);
    TypeTextMesh->SetText(Fa::ToFaString(EnumHelper::GetEnumDescription(OperationTaskListViewItem()->Type)));
    FillGoldCount();

    // With no time left the collect panel takes over and the finish button goes off, so gold is
    // not asked for a wait that is over.
    const bool isReady = Counter().RemainingProgressValue() <= 0;
    ShowCollectPanel(isReady);
    CompleteOperationButtonObject->SetEnabled(!isReady);
    FillMiniGamePlayCount();
}

void OperationTaskListViewRow::FillGoldCount() const {
    GoldCountTextMesh->SetText(std::to_string(OperationTaskListViewItem()->GoldCount()));
}

void OperationTaskListViewRow::FillMiniGamePlayCount() {
    constexpr double secondsPerHour = 3600;
    const OperationTaskPtr item = OperationTaskListViewItem();
    const double hours = Platform::UtcNow().SecondsSince(item->MiniGamePlayLastTime) / secondsPerHour;
    // Were the delay 3 hours, a play 2.5 hours ago would leave the count alone, and one 3 hours
    // ago would restore it in full.
    if (hours >= Tuning().MiniGamePlayLastDelayHour) item->MiniGamePlayCount = Tuning().MiniGamePlayCountMax;
    ProgressOperationButtonObject->SetEnabled(item->MiniGamePlayCount >= 1);
    MiniGamePlayCountTextMesh->SetText(std::to_string(item->MiniGamePlayCount));
}

void OperationTaskListViewRow::DecreaseMiniGamePlayCount() {
    const OperationTaskPtr item = OperationTaskListViewItem();
    // Expects a play to be left; FillMiniGamePlayCount turns the button off below 1.
    --item->MiniGamePlayCount;
    // Each play starts the wait anew, so the delay runs from the latest one.
    item->MiniGamePlayLastTime = Platform::UtcNow();
    Game().SetOperationMiniGameStatus(item->TaskType, item->Source, item->MiniGamePlayCount, std::nullopt);
    FillMiniGamePlayCount();
}

void OperationTaskListViewRow::ChangeOperationFactor(bool isWin) {
    const OperationTaskPtr item = OperationTaskListViewItem();
    // Results multiply: from a factor of 1, two wins and a loss give 0.5, 0.25 and 0.5.
    item->OperationFactor *= isWin ? 0.5f : 2.0f;
    Game().SetOperationMiniGameStatus(item->TaskType, item->Source, std::nullopt, item->OperationFactor);
    item->RefreshProgressLengthAction();
    FillGoldCount();
}

bool OperationTaskListViewRow::FinishProgress() {
    if (!IsWaiting()) return false;
    // The bar jumps to its end only after the item has agreed to finish; a refusal leaves the row
    // as it was.
    if (!OperationTaskListViewItem()->FinishAction()) return false;
    ProgressObject->FinishProgress();
    return true;
}

}  // namespace Korvel::GamePlay
