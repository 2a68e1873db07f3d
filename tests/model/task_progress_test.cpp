// The counter of a task, and the price of finishing it.
#include <cstdint>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "model/tasks/task_list_view_item.h"
#include "support/test_environment.h"

namespace Korvel::DataObject {
namespace {

// Steps a task's counter and checks what it tells its listeners, where it ends and what finishing
// it costs. One test writes the events of single steps down as text, one plays the same seconds
// step by step and as a single jump, and one prices the steps left in gold.
class TaskProgress : public testing::Test {
protected:
    Testing::TestEnvironment environment;
};

TEST_F(TaskProgress, TicksRaiseProgressAlertAndCompletion) {
    Engine::Tracked row;
    TaskListViewItemProgress progress;
    progress.ProgressLength = 5;
    progress.HasAlert = true;
    progress.ProgressAlertValue = 2;
    std::string heard;
    progress.OnProgress.Subscribe(&row, [&] { heard += std::to_string(progress.ProgressCurrentValue); });
    progress.OnAlert.Subscribe(&row, [&] { heard += '!'; });
    progress.OnCompleted.Subscribe(&row, [&](bool isAutoReset) { heard += isAutoReset ? "auto" : "done"; });
    const auto tick = [&](int count) {
        heard.clear();
        // The blank after each step keeps a silent step visible: the sixth, past the length of 5,
        // adds nothing but its blank.
        for (int i = 0; i < count; ++i, heard += ' ') progress.NextStep();
        return heard;
    };

    EXPECT_EQ(tick(6), "1! 2 3! 4 5done  ");
    progress.IsAutoResetProgress = true;
    // With auto reset on, the first step after completion is silent and takes the counter back, so
    // three steps from 5 give silence, 1 and 2.
    EXPECT_EQ(tick(3), " 1! 2 ");
    progress.Pause();
    EXPECT_EQ(tick(2), "  ");
    progress.Play();
    EXPECT_EQ(tick(3), "3! 4 5auto ");
}

TEST_F(TaskProgress, AJumpEndsWhereSingleTicksDo) {
    const auto run = [](bool isJump, int length, int start, bool isAuto, bool isRestarted, int seconds) {
        Engine::Tracked board;
        TaskListViewItemProgress progress;
        progress.ProgressLength = length;
        progress.ProgressCurrentValue = start;
        progress.IsAutoResetProgress = isAuto;
        std::int64_t collected = 0;
        if (isRestarted) {
            progress.OnCompleted.Subscribe(&board, [&] {
                ++collected;
                progress.ResetAndPlay();
            });
        }
        // A jump may pass several completions, and the callback adds the repeats it is told of to
        // the handler's own count. Without the handler single steps collect nothing, so the jump
        // must add nothing either.
        if (isJump) progress.Advance(seconds, [&](std::int64_t repeats) { collected += repeats; });
        for (int i = 0; !isJump && i < seconds; ++i) progress.NextStep();
        return std::tuple(progress.ProgressCurrentValue, progress.IsCompleted(), collected);
    };

    for (const int length : {0, 1, 2, 7}) {
        for (const int start : {-3, 0, 6, 7, 9}) {
            for (const int mode : {0, 1, 2, 3}) {
                for (int seconds = 0; seconds < 40; ++seconds) {
                    ASSERT_EQ(run(true, length, start, mode & 1, mode & 2, seconds),
                              run(false, length, start, mode & 1, mode & 2, seconds))
                        << length << ' ' << start << ' ' << mode << ' ' << seconds;
                }
            }
        }
    }
}

TEST_F(TaskProgress, FinishingCostsAGoldAMonthWithinTheCap) {
    // The short tasks fit one gold for 20 steps left, rounded up: 480 - 20 leaves 460 and costs
    // 23, 480 - 1 leaves 479 and costs 24. Long ones stop at 500, a count past the length costs
    // nothing, and the last case leaves more steps than an int holds.
    const struct {
        int length, count, gold;
    } cases[] = {{480, 0, 24},       {480, 1, 24},     {480, 20, 23},        {480, 480, 0},
                 {490, 0, 25},       {172800, 0, 500}, {172800, 800, 499},   {172800, 172799, 1},
                 {524 * 20, 0, 500}, {240, 400, 0},    {2147483647, -9, 500}};
    for (const auto& test : cases) {
        OperationTaskListViewItem item;
        item.TaskListViewItemProgress->ProgressLength = test.length;
        item.TaskListViewItemProgress->ProgressCurrentValue = test.count;
        EXPECT_EQ(item.GoldCount(), test.gold) << test.count << " of " << test.length;
    }
}

}  // namespace
}  // namespace Korvel::DataObject
