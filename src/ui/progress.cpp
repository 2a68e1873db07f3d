// Keeps bars and their texts up to date.
#include "ui/progress.h"

#include <fmt/format.h>

#include "app/game_timer.h"
#include "kit/fa.h"
#include "model/tasks/task_list_view_item_progress.h"

namespace Korvel {
namespace {

// Three kinds of bar get their numbers in different ways: SetProgress is handed them,
// TaskListViewItemTimerProgress polls a task's counter in every frame, and TimerProgress works
// them out from the game clock. Each turns them into a fraction through Share, which gives 0 for
// an empty whole instead of dividing by it.
float Share(double value, double whole) {
    return whole == 0 ? 0 : static_cast<float>(value / whole);
}

}  // namespace

void Progress::SetProgress(std::int64_t value, std::int64_t minValue, std::int64_t maxValue) {
    if (maxValue == minValue) return;
    const auto least = static_cast<double>(minValue);
    // Both numbers are counted from the minimum: 30 between 20 and 60 fills 10/40, a quarter of
    // the bar, while the text reads 30/60.
    ValueSpriteObject->SetShare(Share(static_cast<double>(value) - least, static_cast<double>(maxValue) - least));
    if (ValueTextMesh) ValueTextMesh->SetText(fmt::format("{}/{}", value, maxValue));
}

void TaskListViewItemTimerProgress::FinishProgress() {
    TaskListViewItemProgress->Complete();
}

void TaskListViewItemTimerProgress::Frame() {
    if (!TaskListViewItemProgress) return;
    const int value = TaskListViewItemProgress->ProgressCurrentValue;
    const int length = TaskListViewItemProgress->ProgressLength;
    // The text is shaped anew only after a change. The stored numbers begin at -1, so a first
    // counter of 0 counts as one.
    if (value == shownValue_ && length == shownLength_) return;
    shownValue_ = value;
    shownLength_ = length;
    ValueTextMesh->SetText(Fa::ToTime(static_cast<double>(length) - value));
    BarValueObject->SetShare(Share(value, length));
}

void TimerProgress::Run(int maxValue, int currentValue, const std::string& description) {
    if (isRun_) return;
    isRun_ = true;
    isCompleted_ = false;
    maxValue_ = maxValue;
    startValue_ = currentValue;
    startSecond_ = GameTimer::Instance->GameSecond();
    DescriptionTextMesh->SetText(Fa::ToFaString(description));
    Frame();
}

void TimerProgress::Frame() {
    if (!isRun_) return;
    const std::int64_t elapsed = GameTimer::Instance->GameSecond() - startSecond_;
    ValueTextMesh->SetText(fmt::format("{}/{}", startValue_ + elapsed, maxValue_));
    BarValueObject->SetShare(Share(static_cast<double>(elapsed), maxValue_));
    // Run calls Frame before a second has passed, and the first condition keeps it from completing
    // there, even if the count starts at its maximum.
    if (elapsed <= 0 || startValue_ + elapsed < maxValue_) return;
    // The state changes before the signal, so a listener can call Run again at once.
    isRun_ = false;
    isCompleted_ = true;
    OnCompleted();
}

}  // namespace Korvel
