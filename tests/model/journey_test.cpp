// A player's first days, with the game killed and started again after every step.
#include <functional>
#include <sstream>
#include <string>

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace Korvel {
namespace {

using Testing::TestGame;

// Everything that the player has, in words.
std::string Describe(TestGame& game) {
    const auto& player = game->Player;
    std::ostringstream text;
    text << player.Country->Code << " cash " << player.Cash << '/' << player.TotalKorvelSafeCapacity() << " gold "
         << player.GoldCount << " level " << player.Level << '+' << player.LevelProgressValue;
    if (player.ResidenceEstate) text << " home " << player.ResidenceEstate->Id;
    // Jobs that have not started yet are absent here and show up only as a wait, so the asset loop
    // alone needs its own IsTake check.
    for (const auto& job : game->GetAllPlayerJobs(game->PlayerCountryType(), true)) {
        text << " job " << job->Id << 'x' << job->Experience << (job->IsAutoCalculateIncome ? " auto" : "");
    }
    for (const auto& asset : game->GetAllPlayerAssets(game->PlayerCountryType())) {
        if (asset->IsTake) text << " asset " << asset->Id;
    }
    // A finished operation stays listed until it is taken, so "wait 0" and no wait at all are two
    // different states.
    for (const auto& item : game->GetAllOperationTaskProgressItems(game->PlayerCountryType())) {
        text << " wait " << item->TaskListViewItemProgress->RemainingProgressValue();
    }
    return text.str();
}

TEST(Journey, ANewFacadeFindsTheStateOfEveryStep) {
    TestGame game;
    // Compares before and after a restart, so a step that changed only the memory passes the first
    // check and fails the second.
    const auto expect = [&](const std::string& state) {
        EXPECT_EQ(Describe(game), state);
        game.Restart();
        EXPECT_EQ(Describe(game), state) << "after a restart";
    };
    const auto finishWithGold = [&](TaskType type) {
        const auto item = game.Operation(type);
        // The price has to be read first, because a finished item asks for 0 gold. The gold is
        // taken only if the finish succeeded. In this test 20 seconds cost 1 gold and 160 seconds
        // cost 8.
        const int gold = item->GoldCount();
        if (item->FinishAction()) game->AddPlayerGold(-gold);
    };
    // The exit comes before the clock moves, so that ExitCash holds the cash the player left with;
    // the restart then accounts for the seconds gone by.
    const auto stayAway = [&](int seconds) {
        game->Exit();
        game.Clock.Advance(seconds);
        game.Restart();
    };
    expect("IR cash 500/12000 gold 10 level 1+0");

    game->SetPlayerCost(game->GetEmploeeById(1)->Price);
    game->InsertPlayerEmployee(1);
    expect("IR cash 0/12000 gold 10 level 1+0 wait 20");
    finishWithGold(TaskType::PlayerEmployee);
    expect("IR cash 0/12000 gold 9 level 1+0 wait 0");
    game->UpdatePlayerEmployee(1, {.isTake = true, .lastCalculateIncomeTime = game.Clock.UtcNow()});
    expect("IR cash 0/12000 gold 9 level 1+0 job 1x1");

    stayAway(300);
    // Without an accountant the time away pays nothing by itself, and the income has to be
    // collected by hand for one cycle.
    EXPECT_FALSE(game->HasBackgroundIncome());
    game->CalculateIncomeByType(game->IncomeTaskListViewItems.at(0)->Job(), 1);
    expect("IR cash 1000/12000 gold 9 level 1+0 job 1x1");

    game->AddPlayerGold(100);
    game->IncomeTaskListViewItems.at(0)->ActiveAutoAction();
    // 9 gold plus 100, less the accountant's 55, leaves 54.
    game->AddPlayerGold(-game->GetJobAutoCalculateIncomeGoldCount(CountryType::Iran, JobType::Emploee, 1));
    expect("IR cash 1000/12000 gold 54 level 1+0 job 1x1 auto");
    // The accountant now earns during the absence. The income would pass the capacity, so the cash
    // stops at 12000.
    stayAway(300);
    expect("IR cash 12000/12000 gold 54 level 1+0 job 1x1 auto");

    const CarPtr car = game->GetCarById(1);
    game->SetPlayerCost(car->Price);
    game->AddPlayerAsset(CountryType::Iran, car->Id, AssetType::Car);
    expect("IR cash 0/12000 gold 54 level 1+0 job 1x1 auto wait 480");
    // The same 480 seconds end the wait for the car and refill the safe that its price had
    // emptied.
    stayAway(480);
    game->UpdatePlayerAsset(car->Id, AssetType::Car, {.isTake = true});
    // The car's price of 12000 just reaches the cap of level 1, so the player moves to level 2 and
    // the progress starts again from 0.
    game->AddPlayerLevelProgressValue(car->Price);
    expect("IR cash 12000/12000 gold 54 level 2+0 job 1x1 auto asset 1");

    game->SetPlayerCost(game->IncomeTaskListViewItems.at(0)->ExperienceLevelUp);
    game->UpdatePlayerEmployee(1, {.experience = 2});
    game->SetPlayerCost(game->GetEstateById(1)->Price);
    game->UpdatePlayer({.takeResidenceEstateId = 1,
                        .isTakeResidenceEstate = false,
                        .residenceEstateRequestTime = game.Clock.UtcNow()});
    expect("IR cash 9000/12000 gold 54 level 2+0 job 1x2 auto asset 1 wait 160");
    finishWithGold(TaskType::ResidenceEstateRequest);
    expect("IR cash 9000/12000 gold 46 level 2+0 job 1x2 auto asset 1 wait 0");
    game->UpdatePlayer({.takeResidenceEstateId = 1, .isTakeResidenceEstate = true});
    expect("IR cash 9000/30000 gold 46 level 2+0 home 1 job 1x2 auto asset 1");

    stayAway(86400);
    EXPECT_TRUE(game->HasBackgroundIncome());
    EXPECT_EQ(game->Korvel.ExitCash, 9000);
    expect("IR cash 30000/30000 gold 46 level 2+0 home 1 job 1x2 auto asset 1");

    game->SavePlayerCountry(TestGame::TurkeyId, {.isBuy = true, .hasVisa = true});
    game.TravelTo(TestGame::TurkeyId);
    // Gold travels with the player, while cash, capacity, level, home, jobs and assets belong to
    // the country and start afresh.
    expect("TR cash 500/12000 gold 46 level 1+0");
    game->SetPlayerCost(500);
    game->InsertPlayerEmployee(101);
    expect("TR cash 0/12000 gold 46 level 1+0 wait 20");
    game.TravelTo(TestGame::HomeId);
    expect("IR cash 30000/30000 gold 46 level 2+0 home 1 job 1x2 auto asset 1");
    EXPECT_THAT(game.Failures, testing::IsEmpty());
}

}  // namespace
}  // namespace Korvel
