// Bars that fill from the right.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/shapes.h"
#include "engine/text_mesh.h"
#include "kit/behaviour_base.h"

namespace Korvel {

namespace DataObject {
class TaskListViewItemProgress;
}

// Shows a value between two limits.
class Progress : public BehaviourBase {
public:
    Handle<Engine::Panel> ValueSpriteObject;
    // Optional.
    Handle<Engine::TextMesh> ValueTextMesh;

    // Equal limits change nothing.
    void SetProgress(std::int64_t value, std::int64_t minValue, std::int64_t maxValue);
};

// Follows the counter of a task and shows the time left.
class TaskListViewItemTimerProgress : public BehaviourBase {
public:
    std::shared_ptr<DataObject::TaskListViewItemProgress> TaskListViewItemProgress;
    Handle<Engine::Panel> BarValueObject;
    Handle<Engine::TextMesh> ValueTextMesh;

    void FinishProgress();

private:
    void FirstFrame() override { Frame(); }
    void Frame() override;

    int shownValue_ = -1;
    int shownLength_ = -1;
};

// Counts game seconds up to a maximum by itself.
class TimerProgress : public BehaviourBase {
public:
    Signal<> OnCompleted;
    Handle<Engine::Panel> BarValueObject;
    Handle<Engine::TextMesh> ValueTextMesh;
    Handle<Engine::TextMesh> DescriptionTextMesh;

    bool IsRun() const { return isRun_; }
    bool IsCompleted() const { return isCompleted_; }
    // Ignored while it runs. The bar starts empty whatever the count.
    void Run(int maxValue, int currentValue, const std::string& description);

private:
    void Frame() override;

    bool isRun_ = false;
    bool isCompleted_ = false;
    int maxValue_ = 0;
    int startValue_ = 0;
    std::int64_t startSecond_ = 0;
};

}  // namespace Korvel
