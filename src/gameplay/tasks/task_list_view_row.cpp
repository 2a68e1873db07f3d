// Binds a row to its task's counter.
#include "gameplay/tasks/task_list_view_row.h"

#include <utility>

#include "model/records/asset.h"
#include "model/records/charity.h"

namespace Korvel::GamePlay {
namespace {

// An item's id is unique only within its kind of business or asset, and a charity may be supported twice at once.
int Variant(const DataObject::TaskListViewItem& item) {
    if (const auto business = As<DataObject::BusinessBase>(item.Source))
        return static_cast<int>(business->BusinessType);
    if (const auto asset = As<DataObject::AssetsBase>(item.Source)) return static_cast<int>(asset->AssetType);
    if (const auto support = As<DataObject::PlayerGoodGrade>(item.Source)) return support->PlayerGoodGradeId;
    return 0;
}

}  // namespace

bool TaskListViewRow::Shows(const DataObject::TaskListViewItem& item) const {
    const DataObject::TaskListViewItem& own = *TaskListViewItem;
    return own.TaskType == item.TaskType && own.Id == item.Id && Variant(own) == Variant(item);
}

void TaskListViewRow::Init() {
    ProgressCompleteButtonObject->OnAction.Subscribe(this, [this] { OnProgressCompleteTouched(); });
}

void TaskListViewRow::Fill(TaskItemPtr item) {
    TaskListViewItem = std::move(item);
    ProgressObject->TaskListViewItemProgress = TaskListViewItem->TaskListViewItemProgress;
    IconSpriteRenderer->SetPicture(TaskListViewItem->Picture);
    TitleTextMesh->SetText(TaskListViewItem->Title);
    ProgressCompleteTitleTextMesh->SetText(TaskListViewItem->CompleteTitle);
    // Not in Init, which waits until the row is first active: an accountant works behind any screen.
    Counter().OnCompleted.Subscribe(this, &TaskListViewRow::counter_OnCompleted);
}

void TaskListViewRow::ProgressRun() {
    ShowCollectPanel(false);
    Counter().ResetAndPlay();
}

void TaskListViewRow::ShowCollectPanel(bool isReady) const {
    ProgressCompleteObject->SetActive(isReady);
    ProgressPanelObject->SetActive(!isReady);
}

void TaskListViewRow::counter_OnCompleted(bool isAutoReset) {
    OnProgressCompleted(isAutoReset);
    // A listener may have refilled the list.
    if (IsRetired()) return;
    if (!Counter().IsAutoResetProgress) ShowCollectPanel(true);
    Completed();
}

void TaskListViewRow::PlayEffect(const Handle<Engine::ParticleSystem>& effect, Engine::Object& place) {
    constexpr float lifeSeconds = 2;
    if (!place.IsShown()) return;
    Engine::Object& original = effect->GetObject();
    Engine::Object& copy = original.Parent()->AddChild(original.Clone());
    copy.SetOffset(place.Place().Centre - original.Place().Centre);
    auto& particles = *copy.Get<Engine::ParticleSystem>();
    particles.Play();
    particles.Wait(lifeSeconds, [&copy] { copy.Destroy(); });
}

}  // namespace Korvel::GamePlay
