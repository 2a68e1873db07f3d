// The income tasks: how they start, and what time away does to them.
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "kit/fa.h"
#include "support/test_game.h"

namespace Korvel {
namespace {

using Testing::TestGame;

// Does what the task board does when a bar completes.
struct Board : Engine::Tracked {
    explicit Board(TestGame& game) {
        for (const auto& item : game->IncomeTaskListViewItems) {
            // The capture refers to the item itself and not to its shared pointer, so a handler
            // stored in the item's own signal does not keep the item alive. Being subscribed under
            // this board, it is dropped with the board.
            item->TaskListViewItemProgress->OnCompleted.Subscribe(this, [this, &game, &item = *item](bool isAutoReset) {
                // Nobody collects for this job: the bar stays full and is only counted.
                if (!isAutoReset) {
                    ++ReadyCount;
                    return;
                }
                game->CalculateIncomeByType(item.Job(), 1);
                item.TaskListViewItemProgress->ResetAndPlay();
            });
        }
    }

    int ReadyCount = 0;
};

// A player with a large safe, accountants for a job and a business, and an operation under way.
void Arrange(TestGame& game, bool isInEvent) {
    // The tutorial would hold the employees' bars back, so it is switched off first.
    game->UpdateTutorial({.isEnable = false});
    if (isInEvent) game.EnterNewEvent();
    game->UpdatePlayer({.takeBankAccountId = isInEvent ? 1 : 3, .isTakeBankAccount = true});
    game->UpdatePlayer({.takeResidenceEstateId = 1,
                        .isTakeResidenceEstate = false,
                        .residenceEstateRequestTime = game.Clock.UtcNow()});
    const BusinessPtr business = game->GetAllBusinesses(CountryType::Iran, isInEvent ? 1 : 10)[0];
    game->AddPlayerBusiness(CountryType::Iran, business);
    game->UpdatePlayerJob(*business, {.isTake = true,
                                      .isAutoCalculateIncome = true,
                                      .lastCalculateIncomeTime = game.Clock.UtcNow(),
                                      .experience = 3});
    game.GiveJob(1, true);
    if (!isInEvent) game.GiveJob(3);
    // Leaves the bars partly filled, so the tests do not begin at the edge of a period.
    game.Clock.Advance(13);
    game.Restart();
}

// Shared pointers to the current items. A restart builds new ones, so callers have to ask again
// after it.
std::vector<TaskProgressPtr> Counters(TestGame& game) {
    std::vector<TaskProgressPtr> counters;
    for (const auto& item : game->IncomeTaskListViewItems) counters.push_back(item->TaskListViewItemProgress);
    for (const auto& item : game->OperationTaskListViewItems) counters.push_back(item->TaskListViewItemProgress);
    return counters;
}

// Everything that an absence can change, in memory and then as stored.
std::vector<std::int64_t> AfterAbsence(bool isInEvent, int seconds, bool isTickByTick) {
    TestGame game;
    Arrange(game, isInEvent);
    const Board board(game);
    game.Clock.Advance(seconds);
    if (isTickByTick) {
        for (const auto& counter : Counters(game)) {
            for (int i = 0; i < seconds; ++i) counter->NextStep();
        }
    } else {
        game->StepTasks(seconds);
    }

    std::vector<std::int64_t> state{board.ReadyCount, std::ssize(game->InternalNotifications)};
    for (int start = 0; start < 2; ++start, game.Restart()) {
        state.push_back(game->Player.Cash);
        for (const auto& counter : Counters(game)) {
            state.insert(state.end(), {counter->ProgressCurrentValue, counter->IsCompleted()});
        }
    }
    return state;
}

TEST(IncomeTasks, CatchingUpEqualsSteppingSecondBySecond) {
    // The safe at home fills during the second day.
    for (const int seconds : {6, 7, 47, 1000, 60000, 90000}) {
        EXPECT_EQ(AfterAbsence(false, seconds, false), AfterAbsence(false, seconds, true)) << seconds;
    }
    EXPECT_EQ(AfterAbsence(true, 5000, false), AfterAbsence(true, 5000, true));
}

TEST(IncomeTasks, AMonthAwayCostsAFewWritesWhetherTheGameRanOrNot) {
    constexpr std::int64_t Month = 30 * 86400;
    // 300 every 40 seconds, and 1080 every 120.
    constexpr std::int64_t MonthsIncome = Month / 40 * 300 + Month / 120 * 1080;
    TestGame game;
    Arrange(game, true);
    const Board board(game);
    int writes = 0;
    int ticks = 0;
    game.Hub.OnPlayerBasicInfoChanged.Subscribe(&game, [&] { ++writes; });
    for (const auto& counter : Counters(game)) counter->OnProgress.Subscribe(&game, [&] { ++ticks; });

    game.Clock.Advance(Month);
    game->StepTasks(Month);
    EXPECT_EQ(game->Player.Cash, 700 + MonthsIncome);
    // 86400 payments fall due in the month, so they must be stored together and not one by one.
    EXPECT_EQ(writes, 4);
    EXPECT_LE(ticks, 5);

    game.Clock.Advance(Month);
    // Now the time passes with the game closed: the start itself pays the second month, with two
    // more writes.
    game.Restart();
    EXPECT_EQ(game->Player.Cash, 700 + 2 * MonthsIncome);
    EXPECT_EQ(writes, 6);
}

TEST(IncomeTasks, ItemsThatAListenerReplacesAreNotSteppedAgain) {
    TestGame game;
    Arrange(game, false);
    const Board board(game);
    const auto waiting = game->IncomeTaskListViewItems[1]->TaskListViewItemProgress;
    waiting->OnCompleted.Subscribe(&game, [&] {
        // Replaces the items while StepTasks is at work on them. The new ones start from the last
        // collection, so stepping them again would count the same seconds twice.
        game->ReloadAllIncomeTaskProgressItems(CountryType::Iran);
        game->ReloadAllOperationTaskProgressItems(CountryType::Iran);
    });

    game.Clock.Advance(500);
    game->StepTasks(500);
    // In 513 seconds job 1 completes 25 periods of 20 and the business one of 480, which leaves
    // the business 33 seconds into its next.
    EXPECT_EQ(game->Player.Cash, 500 + 25 * 1000 + 12000);
    EXPECT_EQ(game->IncomeTaskListViewItems[2]->TaskListViewItemProgress->ProgressCurrentValue, 513 - 480);
}

TEST(IncomeTasks, BarsStartFromTheLastCollection) {
    // Job 3 pays 2500 every 200 seconds. With an accountant 500 seconds are two payments and 100
    // left over; without one the bar stops at 200 and waits. A clock set back gives a negative
    // start, so the bar has longer to run.
    const struct {
        bool hasAccountant;
        int elapsed, start, periodsPaid;
    } cases[] = {{true, 500, 100, 2}, {false, 500, 200, 0}, {true, 80, 80, 0}, {false, -30, -30, 0}};
    for (const auto& test : cases) {
        TestGame game;
        game.GiveJob(3, test.hasAccountant);
        game.Clock.Advance(test.elapsed);
        game.Restart();
        const auto& item = *game->IncomeTaskListViewItems.at(0);
        EXPECT_EQ(item.TaskListViewItemProgress->ProgressCurrentValue, test.start);
        // No board listens here, so these payments were made by the start itself.
        EXPECT_EQ(game->Player.Cash, 500 + test.periodsPaid * 2500);
        EXPECT_EQ(item.CompleteTitle, Fa::ToFaPriceInOneLine(2500) + " " + Fa::ToFaString("برداشت مبلغ"));
    }
}

TEST(IncomeTasks, TheTutorialHoldsEmployeesBackOnlyUntilItsStepAndNeverInAnEvent) {
    for (const auto& release :
         {TutorialUpdate{.isEnable = false}, TutorialUpdate{.isDisplayCalculateFirstEmployeeIncom = true}}) {
        TestGame game;
        const auto progress = game.GiveJob(1)->TaskListViewItemProgress;
        game->UpdateTutorial({.isDisplayWelcomeMessage = true});
        game->StepTasks(5);
        EXPECT_EQ(progress->ProgressCurrentValue, 0);
        game->UpdateTutorial(release);
        game->StepTasks(5);
        // Time under the hold is not saved up: after the release the bar counts only the five
        // seconds stepped since.
        EXPECT_EQ(progress->ProgressCurrentValue, 5);
    }

    TestGame game;
    game.EnterNewEvent();
    EXPECT_TRUE(game.GiveJob(1)->TaskListViewItemProgress->IsRun());
}

TEST(IncomeTasks, AnAccountantIsHiredOnceEvenThroughAnOldItem) {
    TestGame game;
    game.EnterNewEvent();
    const auto old = game.GiveJob(1);
    // Puts a new item for the same job in the list, while the old one is still held. Hiring
    // through the old item has to reach the new one as well.
    game->ReloadAllIncomeTaskProgressItems(CountryType::Event);
    const auto current = game->IncomeTaskListViewItems[0];

    EXPECT_TRUE(old->ActiveAutoAction());
    EXPECT_TRUE(current->Job()->IsAutoCalculateIncome);
    EXPECT_TRUE(current->TaskListViewItemProgress->IsAutoResetProgress);
    EXPECT_FALSE(current->ActiveAutoAction());

    game->RemovePlayerJobAccountants({old->Job()});
    game.Restart();
    EXPECT_FALSE(old->ActiveAutoAction());
    EXPECT_FALSE(game->GetIsPlayerHasAccountants(CountryType::Event));
}

TEST(IncomeTasks, NothingIsEarnedOrRememberedOnceTheJourneyHasBegun) {
    TestGame game;
    Arrange(game, false);
    const Board board(game);
    game->SavePlayerCountry(TestGame::TurkeyId, {.isBuy = true});
    // The journey begins with this. The 100 seconds stepped next would otherwise have earned five
    // payments of job 1.
    game->UpdatePlayer({.countryId = TestGame::TurkeyId});
    game->StepTasks(100);
    game->Exit();

    game.Restart();
    EXPECT_EQ(game->Player.Cash, 500);
    EXPECT_EQ(game->Korvel.ExitTime, Platform::DateTime{});
}

}  // namespace
}  // namespace Korvel
