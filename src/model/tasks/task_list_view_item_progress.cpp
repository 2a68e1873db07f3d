// Counts a task's seconds, one at a time or a month of them at once.
#include "model/tasks/task_list_view_item_progress.h"

#include <algorithm>

#include "model/saturating.h"
#include "platform/environment.h"

namespace Korvel::DataObject {

// Moves a counter through many seconds in few steps. Advance lets Count run up to the next
// completion, then skips whole rounds by division. Listeners run in between and may pause or
// restart the counter, so its state is read again after them.
int TaskListViewItemProgress::RemainingProgressValue() const {
    return Saturating::ToInt(std::int64_t{ProgressLength} - ProgressCurrentValue);
}

void TaskListViewItemProgress::Advance(std::int64_t seconds, const std::function<void(std::int64_t)>& onRepeats) {
    while (seconds > 0 && isRun_) {
        if (isCompleted_) {
            // A finished counter that does not restart drops the seconds left over.
            if (!IsAutoResetProgress) return;
            ResetProgress();
            --seconds;
            continue;
        }

        seconds -= Count(seconds);
        if (!IsAutoResetProgress || !isRun_) continue;

        // Whole rounds end where they began. One that nobody restarts takes a tick more, for starting again.
        const bool isRestarted = !isCompleted_;
        const int length = std::max(ProgressLength, 1);
        const std::int64_t round = std::int64_t{length} + (isRestarted ? 0 : 1);
        // From 0 with length 10, no restart by a listener and 100 seconds, the first run leaves
        // 90. Rounds of 11 fit 8 times, and the last 2 seconds reset the counter and count to 1.
        const std::int64_t repeats = seconds / round;
        if (repeats == 0) continue;
        seconds %= round;
        if (!isRestarted) {
            ProgressCurrentValue = length;
        } else if (onRepeats) {
            onRepeats(repeats);
        }
    }
}

std::int64_t TaskListViewItemProgress::Count(std::int64_t seconds) {
    const std::int64_t leftBefore = std::int64_t{ProgressLength} - ProgressCurrentValue;
    // At least one tick is used even at or past the length, so Advance always moves on. The caller
    // must pass at least 1 second.
    const std::int64_t ticks = std::clamp<std::int64_t>(leftBefore, 1, seconds);
    const std::int64_t left = leftBefore - ticks;
    ProgressCurrentValue = Saturating::ToInt(ProgressCurrentValue + ticks);
    OnProgress();

    if (left <= 0) {
        if (!isCompleted_) Complete();
    } else if (HasAlert && (leftBefore - 1) / ProgressAlertValue != (left - 1) / ProgressAlertValue) {
        // With an alert value of 10, going from 25 left to 18 passes 20: 24 / 10 is 2 and 17 / 10
        // is 1.
        OnAlert();
    }
    return ticks;
}

void TaskListViewItemProgress::Complete() {
    LastProgressCompletedTime = Platform::UtcNow();
    // Set before the signal, so that a listener's ResetAndPlay is not undone afterwards.
    isCompleted_ = true;
    OnCompleted(IsAutoResetProgress);
}

void TaskListViewItemProgress::ResetProgress() {
    isCompleted_ = false;
    ProgressCurrentValue = 0;
}

void TaskListViewItemProgress::ResetAndPlay() {
    ResetProgress();
    Play();
}

}  // namespace Korvel::DataObject
