// What the rows of both task lists share: a title, and a timer that gives way to a collect button.
#pragma once

#include "engine/particle_system.h"
#include "engine/shapes.h"
#include "engine/text_mesh.h"
#include "kit/behaviour_base.h"
#include "model/tasks/task_list_view_item.h"
#include "ui/button.h"
#include "ui/progress.h"

namespace Korvel::GamePlay {

// A row lives until its list is filled again. It follows its counter from Fill on, whether it is shown or not.
class TaskListViewRow : public BehaviourBase {
public:
    // Carries whether the counter starts again by itself.
    Signal<bool> OnProgressCompleted;
    // The collect button.
    Signal<> OnProgressCompleteTouched;

    TaskItemPtr TaskListViewItem;
    // The place in the list, from 0.
    int Index = 0;

    Handle<Engine::Sprite> IconSpriteRenderer;
    Handle<Engine::TextMesh> TitleTextMesh;
    Handle<Engine::Object> ProgressPanelObject;
    Handle<TaskListViewItemTimerProgress> ProgressObject;
    Handle<Engine::Object> ProgressCompleteObject;
    Handle<Engine::TextMesh> ProgressCompleteTitleTextMesh;
    ButtonHandle ProgressCompleteButtonObject;
    // Effects lie outside the list, which would clip them.
    Handle<Engine::ParticleSystem> CollectParticleSystem;

    bool IsProgressRun() const { return Counter().IsRun(); }
    bool IsProgressCompleted() const { return Counter().IsCompleted(); }
    // Whether an item, perhaps of an earlier fill, stands for this row's task.
    bool Shows(const DataObject::TaskListViewItem& item) const;

    void Init() override;
    virtual void Fill(TaskItemPtr item);
    // Starts the timer again from nothing.
    void ProgressRun();
    void PlayCollectParticle() const { PlayEffect(CollectParticleSystem, *ProgressCompleteObject); }

protected:
    DataObject::TaskListViewItemProgress& Counter() const { return *TaskListViewItem->TaskListViewItemProgress; }
    void ShowCollectPanel(bool isReady) const;
    virtual void Completed() {}
    // Plays a copy of the effect over a part of the row, so that quick taps do not cut one another short.
    static void PlayEffect(const Handle<Engine::ParticleSystem>& effect, Engine::Object& place);

private:
    void counter_OnCompleted(bool isAutoReset);
};

}  // namespace Korvel::GamePlay
