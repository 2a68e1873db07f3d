// The row of something that the player waits for.
#pragma once

#include "gameplay/tasks/task_list_view_row.h"

namespace Korvel::GamePlay {

class OperationTaskListViewRow final : public TaskListViewRow {
public:
    // The finish-now button and the mini-game button.
    Signal<> OnCompleteOperationTouched;
    Signal<> OnProgressTouched;

    // What is being done, as in "issuing a passport".
    Handle<Engine::TextMesh> TypeTextMesh;
    Handle<Engine::TextMesh> GoldCountTextMesh;
    Handle<Engine::TextMesh> MiniGamePlayCountTextMesh;
    ButtonHandle CompleteOperationButtonObject;
    ButtonHandle ProgressOperationButtonObject;

    OperationTaskPtr OperationTaskListViewItem() const {
        return As<DataObject::OperationTaskListViewItem>(TaskListViewItem);
    }

    void Init() override;
    void Fill(TaskItemPtr item) override;
    // Gives all plays back once the wait since the last one is over.
    void FillMiniGamePlayCount();
    void DecreaseMiniGamePlayCount();
    // A win halves the operation's length and a loss doubles it.
    void ChangeOperationFactor(bool isWin);
    // Whether there is something left to wait for, which gold could end.
    bool IsWaiting() const { return !IsProgressCompleted() && Counter().RemainingProgressValue() > 0; }
    // Ends the wait at once. False when there was nothing left to wait for.
    bool FinishProgress();

private:
    void Completed() override { CompleteOperationButtonObject->Disable(); }
    void FillGoldCount() const;
};

}  // namespace Korvel::GamePlay
