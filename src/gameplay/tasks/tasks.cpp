// The board's lists, tabs and badges.
#include "gameplay/tasks/tasks.h"

#include <utility>

#include "app/main.h"
#include "gameplay/view_controller.h"
#include "kit/fa.h"

namespace Korvel::GamePlay {
namespace {

// Clears the count. True when there was something new, which is then read from the top of its list.
bool Read(Tasks::UnRead& unRead, TaskListView& list) {
    // Tests the old count and clears it in one step. With a count of 2 the first call returns true
    // and the next one false, so opening the tab again without new tasks does not rebuild its
    // list.
    if (std::exchange(unRead.Count, 0) == 0) return false;
    unRead.BadgeObject->SetActive(false);
    // The list goes to its top before the caller refills it, so PlaceToKeep finds no position to
    // restore and operations are sorted by time alone.
    list.ResetRowsLocalPosition();
    return true;
}

// Takes the first employee in the list's present order, not the one that was added first.
void RestartFirstEmployee(const TaskListView& list) {
    const auto rows = list.GetTasksByType(TaskType::PlayerEmployee);
    if (!rows.empty()) rows.front()->ProgressRun();
}

}  // namespace

// Fills both lists, then subscribes to the lists and not to their rows. A refill replaces the rows
// but keeps the list, so subscribing once is enough.
void Tasks::Init() {
    ShowTab(TaskCategory::Income);
    CreateIncomeTask();
    CreateOperationTask();

    TaskListView& incomes = *IncomesTaskListViewObject;
    incomes.OnRowProgressCompleted.Subscribe(this, &Tasks::IncomeCompleted);
    incomes.OnRowProgressCompleteTouched.Subscribe(this, &Tasks::CollectIncome);
    incomes.OnRowExperienceLevelUpTouched.Subscribe(this, &Tasks::RaiseExperience);
    incomes.OnRowAccountantsTouched.Subscribe(this, &Tasks::OfferAccountant);
    // A touch hides the badge but leaves Count as it is, so ShowIncomeTab still refreshes the list
    // the next time that it runs.
    incomes.OnTouched.Subscribe(this, [this] { IncomesUnRead.BadgeObject->SetActive(false); });

    TaskListView& operations = *OperationsTaskListViewObject;
    operations.OnRowProgressCompleted.Subscribe(this, &Tasks::OperationCompleted);
    operations.OnRowProgressCompleteTouched.Subscribe(this, &Tasks::CollectOperation);
    operations.OnRowCompleteOperationTouched.Subscribe(this, &Tasks::OfferFinish);
    operations.OnRowProgressTouched.Subscribe(this,
                                              [](OperationTaskListViewRow& row) { Views().ShowMiniGameDialog(row); });
    operations.OnTouched.Subscribe(this, [this] { OperationsUnRead.BadgeObject->SetActive(false); });

    Hub().OnAddTaskItem.Subscribe(this, &Tasks::AddTaskItem);
    TabObject->OnHeaderTouched.Subscribe(this, [this](int index) {
        // Any index but that of Income opens the operations.
        static_cast<TaskCategory>(index) == TaskCategory::Income ? ShowIncomeTab() : ShowOperationTab();
    });
}

void Tasks::RefreshIncomeTasks() {
    // Reloading changes only what the facade holds. The rows keep their earlier items until
    // CreateIncomeTask builds new ones.
    Game().ReloadAllIncomeTaskProgressItems(Game().PlayerCountryType());
    CreateIncomeTask();
}

void Tasks::RefreshOperationTasks() {
    Game().ReloadAllOperationTaskProgressItems(Game().PlayerCountryType());
    CreateOperationTask();
}

void Tasks::CreateIncomeTask() {
    IncomesTaskListViewObject->FillIncomes(Game().IncomeTaskListViewItems);
}

void Tasks::CreateOperationTask() {
    // The vector is taken by value, so the sorting in FillOperations leaves the facade's own order
    // alone.
    OperationsTaskListViewObject->FillOperations(Game().OperationTaskListViewItems);
}

void Tasks::ShowIncomeTab() {
    // Without new tasks the present rows stay, along with their place in the list.
    if (Read(IncomesUnRead, *IncomesTaskListViewObject)) RefreshIncomeTasks();
    ShowTab(TaskCategory::Income);
    Hub().ShowGamePlayTaskIncomeTab();
}

void Tasks::ShowOperationTab() {
    if (Read(OperationsUnRead, *OperationsTaskListViewObject)) RefreshOperationTasks();
    ShowTab(TaskCategory::Operation);
    Hub().ShowGamePlayHomeWithOperationTask();
}

void Tasks::ShowTab(TaskCategory category) const {
    TabObject->ShowTabItemByIndex(static_cast<int>(category));
}

void Tasks::StartEmployeeIncomeProgress() const {
    RestartFirstEmployee(*IncomesTaskListViewObject);
}

void Tasks::StartEmployeeOperationProgress() const {
    RestartFirstEmployee(*OperationsTaskListViewObject);
}

Handle<IncomeTaskListViewRow> Tasks::FindIncomeRow(const DataObject::TaskListViewItem& item) const {
    // A dynamic_cast of a null pointer gives null, so a task without a row comes back as an empty
    // handle.
    return dynamic_cast<IncomeTaskListViewRow*>(IncomesTaskListViewObject->FindRow(item).Get());
}

Handle<OperationTaskListViewRow> Tasks::FindOperationRow(const DataObject::TaskListViewItem& item) const {
    return dynamic_cast<OperationTaskListViewRow*>(OperationsTaskListViewObject->FindRow(item).Get());
}

void Tasks::AddTaskItem(TaskCategory category) {
    UnRead& unRead = category == TaskCategory::Income ? IncomesUnRead : OperationsUnRead;
    // Counted up before it is written, so the first new task shows 1.
    unRead.CountTextMesh->SetText(std::to_string(++unRead.Count));
    unRead.BadgeObject->SetActive(true);
    // New income rows can wait for ShowIncomeTab, which finds the count raised here and refreshes
    // the list.
    if (category != TaskCategory::Operation) return;
    // Its tab may be the open one, and its end is to be announced even if the player never looks there.
    RefreshOperationTasks();

    // The tutorial leads the player to the first operation itself.
    const DataObject::Tutorial& tutorial = Game().Tutorial;
    // While the tutorial is on, the message is held back until
    // IsDisplayFirstEmployeeInOperationList is set. With the tutorial off, each added operation is
    // announced.
    const bool isGuided = tutorial.IsEnable && !tutorial.IsDisplayFirstEmployeeInOperationList;
    if (!isGuided) Views().ShowMessage(MessageViewType::AddNewOperation);
}

// Only puts the question; no gold is taken here. The text is shaped here, so callers pass it in
// logical order.
void Tasks::AskForGold(PayGoldMessageType type, TaskListViewRow& row, int goldCount, std::string_view text) {
    DataObject::PayGoldMessage message;
    message.Type = type;
    // The message holds the item and not the row, because a refill may replace the row while the
    // player decides. FindIncomeRow and FindOperationRow lead from the item to the present row.
    message.Object = row.TaskListViewItem;
    message.AskedGoldCount = goldCount;
    message.TextValue = Fa::ToFaString(text);
    Views().ShowMessage(MessageViewType::PayGold, message);
}

void Tasks::AnnounceRequest(InternalNotificationType type, std::string_view text, TaskCategory tab) {
    // The source id 0 is also that of a document, which lets OperationCompleted remove this entry
    // if it is still waiting when the document is ready.
    Notify(tab, type, 0, Fa::ToFaString(text), TaskItemRemoveType::Auto);
}

// The type and the source id together identify an entry. Code that removes one must pass the same
// pair that was queued here, as CollectIncome and CollectOperation do.
void Tasks::Notify(TaskCategory tab, InternalNotificationType type, int sourceId, std::string text,
                   TaskItemRemoveType removeType) {
    DataObject::InternalNotification notification;
    notification.Type = type;
    notification.SourceId = sourceId;
    notification.RemoveType = removeType;
    notification.Text = std::move(text);
    // The tab is captured by value, since the action may run long after this call has returned.
    notification.Action = [tab] {
        tab == TaskCategory::Income ? Views().ShowGamePlayHomeWithIncomeTask()
                                    : Views().ShowGamePlayHomeWithOperationTask();
    };
    Game().AddNotification(notification);
}

}  // namespace Korvel::GamePlay
