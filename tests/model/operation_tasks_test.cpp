// The eleven kinds of operation: their items, finishing them with gold, and mini-games.
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "kit/fa.h"
#include "support/test_game.h"

namespace Korvel {
namespace {

using Platform::DateTime;
using Testing::TestGame;
using Game = TestGame::Facade;

// One way to start an operation, with what its item must show. Length is in seconds, before any
// mini-game shortens it, and holds only outside events.
struct Request {
    TaskType Type;
    int Length;
    // Plain text; it goes through Fa::ToFaString before it is compared with the item's title.
    const char* CompleteTitle;
    bool IsInTheFixtureEvent;
    // Starts the operation at the given time. The employee, business and asset entries ignore the
    // time because their calls take none, yet they must show the same progress afterwards.
    std::function<void(Game&, DateTime)> Make;
};

// In the order of listing for equal lengths.
const Request Requests[] = {
    {TaskType::ResidenceEstateRequest, 160, "تکمیل عملیات", true,
     [](Game& game, DateTime now) {
         // A request is an id that is not taken yet together with the time of asking; the same id
         // with the flag set to true ends the wait.
         game.UpdatePlayer(
             {.takeResidenceEstateId = 1, .isTakeResidenceEstate = false, .residenceEstateRequestTime = now});
     }},
    {TaskType::BankAccountRequest, 120, "تکمیل عملیات", true,
     [](Game& game, DateTime now) {
         game.UpdatePlayer({.takeBankAccountId = 1, .isTakeBankAccount = false, .bankAccountRequestTime = now});
     }},
    {TaskType::CountryVisaRequest, 600, "دریافت ویزا", false,
     [](Game& game, DateTime now) {
         game.SavePlayerCountry(TestGame::TurkeyId, {.isSendVisaRequest = true, .sendVisaRequestTime = now});
     }},
    {TaskType::PlayerEmployee, 200, "شروع کار", false, [](Game& game, DateTime) { game.InsertPlayerEmployee(3); }},
    {TaskType::PlayerBusiness, 480, "شروع کار", true,
     [](Game& game, DateTime) {
         game.AddPlayerBusiness(CountryType::Iran, As<DataObject::BusinessBase>(game.GetJobsByIds({11}).at(0)));
     }},
    {TaskType::PlayerEducation, 120, "دریافت مدرک", false,
     [](Game& game, DateTime now) { game.InsertPlayerEducation(4, now, false); }},
    {TaskType::CharitySupport, 120, "دریافت مدال قهرمانی", true,
     [](Game& game, DateTime now) { game.InsertPlayerGoodGrade(1, now); }},
    {TaskType::NationalCardRequest, 240, "تکمیل عملیات", false,
     [](Game& game, DateTime now) {
         game.UpdatePlayer({.isNationalCardRequest = true, .nationalCardRequestTime = now});
     }},
    {TaskType::BirthCertificateRequest, 120, "تکمیل عملیات", false,
     [](Game& game, DateTime now) {
         game.UpdatePlayer({.isBirthCertificateRequest = true, .birthCertificateRequestTime = now});
     }},
    {TaskType::PassportRequest, 172800, "تکمیل عملیات", false,
     [](Game& game, DateTime now) { game.UpdatePlayer({.isPassportRequest = true, .passportRequestTime = now}); }},
    {TaskType::PlayerAssets, 320, "دریافت کالا", true,
     [](Game& game, DateTime) { game.AddPlayerAsset(CountryType::Iran, 4, AssetType::Estate); }},
};

// Plays and wins a mini-game, then pays to finish, with a restart after each.
void PlayThrough(TestGame& game, const Request& request) {
    SCOPED_TRACE(EnumHelper::GetEnumName(request.Type));
    request.Make(*game, game.Clock.UtcNow());
    game.Clock.Advance(7);
    auto item = game.Operation(request.Type);
    // An ASSERT leaves only this function, so the caller's loop still goes on to the next kind.
    ASSERT_NE(item, nullptr);
    const int length = item->TaskListViewItemProgress->ProgressLength;
    // An event has its own lengths, so there the halving below starts from whatever length the
    // item reports.
    if (!game->IsInEvent()) {
        EXPECT_EQ(length, request.Length);
    }
    EXPECT_EQ(item->TaskListViewItemProgress->ProgressCurrentValue, 7);
    EXPECT_EQ(item->CompleteTitle, Fa::ToFaString(request.CompleteTitle));
    EXPECT_FALSE(item->Title.empty());

    // Lengths are whole periods of 20 seconds, and half a period is dropped. 200 seconds give 200
    // / 40 * 20 = 100, but 60 would give 20 and not 30.
    const int halved = length / 40 * 20;
    // The play count and the factor are set in separate calls, each leaving the other argument
    // empty. Both values are expected after the restart, so an empty argument must not reset what
    // is stored.
    game->SetOperationMiniGameStatus(item->TaskType, item->Source, 2, {});
    game->SetOperationMiniGameStatus(item->TaskType, item->Source, {}, 0.5f);
    // The item was made before the factor changed and takes up the new length only when it is
    // refreshed.
    item->RefreshProgressLengthAction();
    EXPECT_EQ(item->TaskListViewItemProgress->ProgressLength, halved);

    game.Restart();
    item = game.Operation(request.Type);
    // The 7 seconds already waited still count after the shortening: a request of 160 seconds is
    // halved to 80 and has 73 left.
    EXPECT_EQ(item->TaskListViewItemProgress->RemainingProgressValue(), halved - 7);
    EXPECT_EQ(item->MiniGamePlayCount, 2);
    EXPECT_EQ(item->OperationFactor, 0.5f);
    EXPECT_EQ(item->MiniGamePlayLastTime, game.Clock.UtcNow());
    EXPECT_TRUE(item->FinishAction());

    game.Restart();
    // The finished operation must still be listed after the restart, since it has been finished
    // but not collected.
    EXPECT_LE(game.Operation(request.Type)->TaskListViewItemProgress->RemainingProgressValue(), 0);
    EXPECT_EQ(game.Operation(request.Type)->GoldCount(), 0);
}

// All the kinds share one game and none is collected, so each new operation is played while the
// earlier ones are still listed.
TEST(OperationTasks, EveryKindKeepsItsMiniGamesAndItsFinishOverARestart) {
    TestGame game;
    for (const auto& request : Requests) PlayThrough(game, request);
}

TEST(OperationTasks, AnEventKeepsItsOwnUnderItsOwnNames) {
    TestGame game;
    game.EnterNewEvent();
    for (const auto& request : Requests) {
        if (request.IsInTheFixtureEvent) PlayThrough(game, request);
    }
    EXPECT_EQ(game.Operation(TaskType::BankAccountRequest)->OriginalTitle, "صندوق دریا مروارید");
    EXPECT_EQ(game.Operation(TaskType::CharitySupport)->OriginalTitle, "یاران دریا");

    game.TravelTo(TestGame::HomeId);
    // Operations of an event are listed only while the player is in that event, neither at home
    // nor in another one.
    EXPECT_THAT(game->OperationTaskListViewItems, testing::IsEmpty());
    game.EnterNewEvent("another");
    EXPECT_THAT(game->OperationTaskListViewItems, testing::IsEmpty());

    // A new support must not take the id of the one that waits in the first event.
    game->InsertPlayerGoodGrade(1, game.Clock.UtcNow());
    // If the two supports shared an id, this removal could take the harbour's support too, and the
    // last check would find nothing at index 0.
    game->RemovePlayerGoodGrade(game->GetAllPlayerGoodGrades({}).at(0)->PlayerGoodGradeId);
    game.TravelTo(TestGame::EventCountryId, "harbour");
    EXPECT_EQ(game->GetAllPlayerGoodGrades(CountryType::Event).at(0)->Charity->GoodGradeCount, 7);
}

TEST(OperationTasks, AreListedShortestFirstForTheirCountry) {
    TestGame game;
    EXPECT_EQ(game->GetFirstOpenOperationTaskListViewItem(), nullptr);
    for (const auto& request : Requests) request.Make(*game, game.Clock.UtcNow());
    // Employee 101 works in Turkey, so it must be missing from Iran's list below and yet count in
    // the queries that span countries.
    game->InsertPlayerEmployee(101);

    const auto types = [&](CountryType country) {
        std::vector<TaskType> listed;
        for (const auto& item : game->GetAllOperationTaskProgressItems(country)) listed.push_back(item->TaskType);
        return listed;
    };
    using enum TaskType;
    // The four operations of 120 seconds come first and keep their order from the Requests table;
    // the others follow from 160 up to 172800 seconds.
    EXPECT_THAT(types(CountryType::Iran),
                testing::ElementsAre(BankAccountRequest, PlayerEducation, CharitySupport, BirthCertificateRequest,
                                     ResidenceEstateRequest, PlayerEmployee, NationalCardRequest, PlayerAssets,
                                     PlayerBusiness, CountryVisaRequest, PassportRequest));
    std::vector<int> documentPlaces;
    for (const auto& item : game->GetPlayerProfileCardOperationTaskListViewItems())
        documentPlaces.push_back(item->RowNumber);
    EXPECT_THAT(documentPlaces, testing::ElementsAre(1, 2, 3));
    // With no country given, the employees of both countries are listed. Number 101 comes second
    // although its wait is the shorter one, so this list is not ordered by length.
    EXPECT_EQ(game->GetPlayerEmployeeOperationTaskListViewItems({}).at(1)->Id, 101);

    // Employee 101 is the closest to its end of all countries' operations. Once the passport is
    // finished it has nothing left to wait for and moves ahead, despite its original length.
    EXPECT_EQ(game->GetFirstOpenOperationTaskListViewItem()->Id, 101);
    game.Operation(PassportRequest)->FinishAction();
    EXPECT_EQ(game->GetFirstOpenOperationTaskListViewItem()->TaskType, PassportRequest);
}

TEST(OperationTasks, EveryKindEndsWhenItIsCollected) {
    TestGame game;
    for (const auto& request : Requests) {
        SCOPED_TRACE(EnumHelper::GetEnumName(request.Type));
        request.Make(*game, game.Clock.UtcNow());
        // Collecting does not depend on the wait being over: the clock has not moved since the
        // request was made.
        game->CollectOperation(*game.Operation(request.Type));
        game.Restart();
        EXPECT_THAT(game->OperationTaskListViewItems, testing::IsEmpty());
    }
    // Only the employee and the business turn into jobs with an income.
    EXPECT_EQ(game->IncomeTaskListViewItems.size(), 2u);
    EXPECT_TRUE(game->Player.ResidenceEstate && game->Player.BankAccount);
    EXPECT_GT(game->Player.GoodGradeCount, 0);
}

TEST(OperationTasks, TimeWonOnAReplacedRequestDoesNotComeBackAtARestart) {
    TestGame game;
    for (const auto& request : {Requests[0], Requests[1]}) {
        request.Make(*game, game.Clock.UtcNow());
        game->SetOperationMiniGameStatus(request.Type, nullptr, {}, 0.5f);
        // The second request has the same id and the same time as the first, so neither can reveal
        // the replacement; making the request must itself put the factor back to 1.
        request.Make(*game, game.Clock.UtcNow());
        EXPECT_EQ(game.Operation(request.Type)->OperationFactor, 1);
        game.Restart();
        EXPECT_EQ(game.Operation(request.Type)->OperationFactor, 1);
    }
}

TEST(OperationTasks, AnOldItemFinishesOnlyItsOwnRequest) {
    TestGame game;
    Requests[0].Make(*game, game.Clock.UtcNow());
    const auto guestHouse = game.Operation(TaskType::ResidenceEstateRequest);
    game->UpdatePlayer({.takeResidenceEstateId = 1, .isTakeResidenceEstate = true});
    game->UpdatePlayer({.takeResidenceEstateId = 3,
                        .isTakeResidenceEstate = false,
                        .residenceEstateRequestTime = game.Clock.UtcNow()});
    // The item belongs to the request for estate 1. That one has been taken, and the item must not
    // finish the request for estate 3 that now fills the same place.
    EXPECT_FALSE(guestHouse->FinishAction());

    // A house has no name of its own.
    const auto house = game.Operation(TaskType::ResidenceEstateRequest);
    EXPECT_EQ(house->OriginalTitle, game->GetEstateById(3)->CityWithAreaName());
    game.Restart();
    // This item was made before the restart. Neither finishing nor refreshing it may touch the
    // request as the new facade sees it, which stays at 0 seconds.
    EXPECT_FALSE(house->FinishAction());
    house->RefreshProgressLengthAction();
    EXPECT_EQ(game.Operation(TaskType::ResidenceEstateRequest)->TaskListViewItemProgress->ProgressCurrentValue, 0);
}

}  // namespace
}  // namespace Korvel
