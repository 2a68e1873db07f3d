// The counter behind every bar of the task board: it counts seconds up to a length.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/signal.h"
#include "platform/date_time.h"

namespace Korvel::DataObject {

class TaskListViewItemProgress {
public:
    int ProgressCurrentValue = 0;
    int ProgressLength = 0;
    // The counter starts again by itself on the tick after it completes: the job has an accountant.
    bool IsAutoResetProgress = false;
    bool HasAlert = false;
    int ProgressAlertValue = 0;
    std::optional<Platform::DateTime> LastProgressCompletedTime;

    // Carries IsAutoResetProgress.
    Engine::Signal<bool> OnCompleted;
    Engine::Signal<> OnProgress;
    // Raised whenever the seconds left are a multiple of ProgressAlertValue.
    Engine::Signal<> OnAlert;

    bool IsCompleted() const { return isCompleted_; }
    bool IsRun() const { return isRun_; }
    int RemainingProgressValue() const;

    void NextStep() { Advance(1); }

    // Leaves the counter where that many calls of NextStep would, at a cost that does not grow with their number: a
    // run of ticks raises OnProgress and OnAlert once. A counter that starts again by itself raises only its first
    // completion. If a listener restarted it then, `onRepeats` is told how many more that listener would have heard.
    void Advance(std::int64_t seconds, const std::function<void(std::int64_t)>& onRepeats = {});

    // Completes at once, whatever the count.
    void Complete();
    void ResetProgress();
    void ResetAndPlay();
    void Play() { isRun_ = true; }
    void Pause() { isRun_ = false; }

private:
    // Counts until the seconds or the length run out. Returns the seconds used.
    std::int64_t Count(std::int64_t seconds);

    bool isCompleted_ = false;
    bool isRun_ = true;
};

}  // namespace Korvel::DataObject
