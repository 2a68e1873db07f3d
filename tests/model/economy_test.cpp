// The rules of cash, gold, levels and incomes.
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "model/saturating.h"
#include "support/test_game.h"

namespace Korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The names in heard stand in the order in which the signals were emitted, so the tests can check
// order and silence as well as results.
class Economy : public testing::Test {
protected:
    Economy() {
        const auto log = [this](auto& signal, const char* name) {
            signal.Subscribe(&game, [this, name] { heard.emplace_back(name); });
        };
        log(game.Hub.OnPlayerTakeIncome, "take");
        log(game->OnAddInternalNotification, "notification");
        log(game.Hub.OnPlayerCashSafeCapacityIsFull, "full");
        log(game.Hub.OnPlayerBasicInfoChanged, "stored");
        log(game.Hub.OnSetPlayerIncome, "income");
        log(game.Hub.OnAddPlayerLevelProgressValue, "progress");
    }

    void Arrange(const PlayerUpdate& update) {
        game->UpdatePlayer(update);
        // A notification for the same cause is queued only once, so one left over from the setup
        // would silence the next. The names are cleared last, so that nothing of the setup remains
        // in them.
        game->RemoveNotification(InternalNotificationType::KorvelSafeCapacityIsFull);
        heard.clear();
    }

    Testing::TestGame game;
    std::vector<std::string> heard;
};

TEST_F(Economy, CashStaysBetweenZeroAndTheSafe) {
    const struct {
        // The safe holds 12000. 11000 + 1000 fills it exactly, which is full but brings no
        // notification; 11000 + 5000 keeps what fits and is accepted; 20000 + 1 is cut to 12000
        // and stored, yet refused because nothing was gained. A charge is taken whole or not at
        // all: 300 - 301 leaves 300.
        std::int64_t cash, change, after;
        bool isAccepted;
        std::vector<std::string> heard;
    } cases[] = {
        {300, -500, 300, false, {}},
        {300, -301, 300, false, {}},
        {300, -300, 0, true, {"stored"}},
        {10000, 1000, 11000, true, {"stored"}},
        {11000, 1000, 12000, true, {"full", "stored"}},
        {11000, 5000, 12000, true, {"notification", "full", "stored"}},
        {12000, 100, 12000, false, {"notification", "full"}},
        {20000, 1, 12000, false, {"notification", "full", "stored"}},
        {11000, Saturating::Max, 12000, true, {"notification", "full", "stored"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.cash << " + " << test.change);
        Arrange({.cash = test.cash});
        EXPECT_EQ(game->UpdatePlayerCash(test.change), test.isAccepted);
        EXPECT_EQ(game->Player.Cash, test.after);
        EXPECT_EQ(heard, test.heard);
    }
}

// The facade holds the line itself, whatever a screen compared before it charged.
TEST_F(Economy, AChargeToExactlyNothingIsTakenAndOneUnitMoreIsRefused) {
    Arrange({.cash = 500});
    EXPECT_FALSE(game->SetPlayerCost(501));
    EXPECT_EQ(game->Player.Cash, 500);
    EXPECT_TRUE(game->SetPlayerCost(500));
    EXPECT_EQ(game->Player.Cash, 0);
    EXPECT_FALSE(game->SetPlayerCost(1));
    EXPECT_EQ(game->Player.Cash, 0);
    // Of the three charges only the accepted one is stored.
    EXPECT_THAT(heard, ElementsAre("stored"));
}

TEST_F(Economy, ACollectionIsAnnouncedInOrder) {
    const JobPtr job = game.GiveJob(1)->Job();
    // Job 1 pays 1000, so two periods would make 12500, which the safe cuts to 12000.
    Arrange({.cash = 10500});
    EXPECT_TRUE(game->CalculateIncomeByType(job, 2));
    EXPECT_THAT(heard, ElementsAre("take", "notification", "full", "stored", "income"));
}

TEST_F(Economy, IncomeThatAFullSafeRefusesWaitsUnlessAnAccountantCollects) {
    game.GiveJob(1);
    game.GiveJob(2, true);
    Arrange({.cash = 12000});
    game.Clock.Advance(30);

    EXPECT_FALSE(game->CalculateIncomeByType(game->IncomeTaskListViewItems[0]->Job(), 1));
    EXPECT_THAT(heard, ElementsAre("notification", "full"));
    EXPECT_FALSE(game->CalculateIncomeByType(game->IncomeTaskListViewItems[1]->Job(), 1));
    EXPECT_THAT(heard, testing::Contains("take"));

    game.Restart();
    // Both incomes were refused, but only the accountant's counted as collected: the first bar is
    // still full after a restart and the second begins again.
    EXPECT_EQ(game->IncomeTaskListViewItems[0]->TaskListViewItemProgress->RemainingProgressValue(), 0);
    EXPECT_EQ(game->IncomeTaskListViewItems[1]->TaskListViewItemProgress->ProgressCurrentValue, 0);
}

TEST_F(Economy, HugeIncomesAndPricesSaturate) {
    const JobPtr job = game.GiveJob(1)->Job();
    job->RawIncome = Saturating::Max / 2;
    EXPECT_TRUE(game->CalculateIncomeByType(job, 3));
    EXPECT_EQ(game->Player.Cash, 12000);

    // With Max as the largest std::int64_t this price is 2^62, and four times that would wrap to 0
    // and make the paper free. Saturated, it is more than the player can pay.
    game.Catalogue->Korvel.PaperKorvelUnitPrice = Saturating::Max / 2 + 1;
    game->SetPlayerPaperKorvel(4);
    EXPECT_EQ(game->Player.PaperKorvelCount, 0);
    EXPECT_EQ(game->GetLevelPercentBaseOnPlayerLevel(Saturating::Max), 100);
}

TEST_F(Economy, ALevelEndsAtItsCapAndDropsTheExcess) {
    Arrange({.levelProgressValue = 11900});
    // Level 1 ends at 12000. The sum goes far beyond it, but the player rises by one level only
    // and starts that at 0.
    game->AddPlayerLevelProgressValue(100000);
    EXPECT_EQ(game->Player.Level, 2);
    EXPECT_EQ(game->Player.LevelProgressValue, 0);
    EXPECT_THAT(heard, ElementsAre("stored", "progress"));
    // Level 2 ends at 30000, of which 7500 is a quarter.
    EXPECT_EQ(game->GetLevelPercentBaseOnPlayerLevel(7500), 25);

    // A level that is already full is completed by adding 0, and no progress is announced for it.
    Arrange({.levelProgressValue = 30000});
    game->AddPlayerLevelProgressValue(0);
    EXPECT_EQ(game->Player.Level, 3);
    EXPECT_THAT(heard, ElementsAre("stored"));

    Arrange({.level = 1});
    // Level 1 takes its length from this value. At 0 the share must come out as 0 and not as a
    // division by zero.
    game.Catalogue->Player.DefaultKorvelSafeCapacity = 0;
    EXPECT_EQ(game->GetLevelPercentBaseOnPlayerLevel(7500), 0);
}

TEST_F(Economy, SpentGoldIsAnnouncedBeforeItIsTaken) {
    std::vector<int> paidAndHeld;
    // The player starts with 10 gold, so 40 are held when 25 are paid. The handler reads 40 and
    // not 15 because it runs before the deduction.
    game.Hub.OnPayGold.Subscribe(&game, [&](int paid) { paidAndHeld = {paid, game->Player.GoldCount}; });
    game->AddPlayerGold(30);
    EXPECT_THAT(paidAndHeld, IsEmpty());
    game->AddPlayerGold(-25);
    EXPECT_THAT(paidAndHeld, ElementsAre(25, 40));
    EXPECT_EQ(game->Player.GoldCount, 15);
}

TEST_F(Economy, AnAccountantsPriceFollowsTheJobsRank) {
    const auto price = [&](JobType type, int id) {
        return game->GetJobAutoCalculateIncomeGoldCount(CountryType::Turkey, type, id);
    };
    // The rank runs through employees and stores together, at 166 gold a step: 111 is third, so 3
    // x 166 = 498. An id asked for under the wrong kind, or in a country without that job, costs
    // 0.
    EXPECT_EQ(price(JobType::Emploee, 101), 166);
    EXPECT_EQ(price(JobType::Emploee, 102), 332);
    EXPECT_EQ(price(JobType::Store, 111), 498);
    EXPECT_EQ(price(JobType::Emploee, 111), 0);
    EXPECT_EQ(game->GetJobAutoCalculateIncomeGoldCount(CountryType::Japan, JobType::Emploee, 1), 0);
}

TEST_F(Economy, TheNextJobPaysJustMoreThanTheBestOneHeld) {
    EXPECT_EQ(game->GetNextJob(CountryType::Iran)->Id, 1);
    game->InsertPlayerEmployee(2);
    game->InsertPlayerEmployee(5);
    EXPECT_EQ(game->GetNextJob(CountryType::Iran)->Id, 11);
    // With false as the last argument, store 11 is passed over for employee 4.
    EXPECT_EQ(game->GetNextJob(CountryType::Iran, {}, false)->Id, 4);
    EXPECT_EQ(game->GetNextJob(CountryType::Iran, 1000)->Id, 3);
    EXPECT_EQ(game->GetNextJob(CountryType::Iran, 400000), nullptr);

    // The next job costs 12000, and one gold is worth 500.
    for (const auto& [cash, gold] : {std::pair{12000, 0}, {11500, 1}, {11001, 2}, {500, 23}}) {
        Arrange({.cash = cash, .goldCount = 0});
        // Grants the gold that covers the shortfall, rounded up: from 11001 cash 999 are missing,
        // which takes 2 gold, and from 500 it is 11500 / 500 = 23.
        game->CheckPlayerGoldCountForNextJob(CountryType::Iran);
        EXPECT_EQ(game->Player.GoldCount, gold) << cash;
    }
}

TEST_F(Economy, ASupportSpendsPaperCashAndTheNamedAccountants) {
    game.GiveJob(1, true);
    game.GiveJob(2, true);
    Arrange({.cash = 2500000});
    game->SetPlayerPaperKorvel(3);
    game->SetPlayerPaperKorvel(2);
    EXPECT_EQ(game.CashSoundCount, 2);
    game->AddGoodGradeSupport(*game->GetAllCharities(CountryType::Iran)[0]);

    game.Restart();
    EXPECT_EQ(game->Player.Cash, 500000);
    EXPECT_EQ(game->Player.PaperKorvelCount, 1);
    // The charity names jobs 11 and 1, so job 1 loses its accountant and job 2 keeps its own.
    EXPECT_FALSE(game->IncomeTaskListViewItems[0]->Job()->IsAutoCalculateIncome);
    EXPECT_TRUE(game->IncomeTaskListViewItems[1]->Job()->IsAutoCalculateIncome);
    EXPECT_EQ(game.Operation(TaskType::CharitySupport)->TaskListViewItemProgress->ProgressLength, 120);
}

}  // namespace
}  // namespace Korvel
