// The facade's start and wipe, its routing between the stores, and its lists.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "kit/farsi_text.h"
#include "support/test_game.h"

namespace Korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Testing::TestGame;

// The field goes through std::invoke, so a member pointer of the record or of its base class will
// do. The order of the records is kept.
template <class Records, class Field>
std::vector<int> Each(const Records& records, Field field) {
    std::vector<int> values;
    for (const auto& record : records) values.push_back(std::invoke(field, *record));
    return values;
}

class Facade : public testing::Test {
protected:
    // A reported failure fails the test even if nothing else does. Tests that provoke one must
    // take it out with TakeFailures first.
    void TearDown() override { EXPECT_THAT(game.Failures, IsEmpty()); }

    TestGame game;
};

TEST_F(Facade, TheHubForgetsDeadListenersAndCanBeCleaned) {
    std::string heard;
    auto row = std::make_unique<Engine::Tracked>();
    game.Hub.OnBuyAssets.Subscribe(row.get(), [&] { heard += "row "; });
    game.Hub.OnBuyAssets.Subscribe(&game, [&](AssetType, int id) { heard += std::to_string(id) + ' '; });
    game->AddPlayerAsset({}, 1, AssetType::Car);
    game->AddPlayerAsset({}, 1, AssetType::Car);
    // The first handler goes with its owner, so the car added next is heard only by the second
    // one. The repeated car 1 was not announced at all.
    row.reset();
    game->AddPlayerAsset({}, 2, AssetType::Car);
    game.Hub.Clean();
    game->AddPlayerAsset({}, 1, AssetType::Motorcycle);
    EXPECT_EQ(heard, "row 1 2 ");
    // Car 1, car 2 and motorcycle 1: an asset is told apart by its kind and id together, and
    // adding it twice stores it once.
    EXPECT_THAT(game->GetAllPlayerAssets({}), SizeIs(3));
}

TEST_F(Facade, ProfileTextsThatCannotBeClearedIgnoreAnEmptyOne) {
    game->UpdatePlayer({.nickname = "Sam", .firstName = "Saman", .cityId = 5, .phoneNumber = "0912"});
    game->UpdatePlayer({.nickname = "", .firstName = ""});
    // The first pass checks the state in memory; the restart at its end makes the second check
    // what was stored.
    for (int start = 0; start < 2; ++start, game.Restart()) {
        EXPECT_EQ(game->Player.Nickname, "");
        EXPECT_EQ(game->Player.FirstName, "Saman");
        EXPECT_EQ(game->Player.PhoneNumber, "0912");
        EXPECT_EQ(game->Player.City->Name, "اصفهان");
    }
}

TEST_F(Facade, ADamagedAmountIsNoDebt) {
    // This is what an unreadable number reads as.
    game->UpdatePlayer({.cash = -1, .level = -1, .goldCount = -1});
    game.Restart();
    EXPECT_EQ(game->Player.Cash, 0);
    EXPECT_EQ(game->Player.GoldCount, 0);
    EXPECT_EQ(game->Player.Level, 1);
}

TEST_F(Facade, ThePromptsTakeTurnsByTheNumberOfStarts) {
    std::string turns;
    for (int start = 1; start <= 12; ++start, game.Restart()) {
        // The letter's place in the text is the number of the start, so R stands at 2 and 12. If
        // more than one prompt were due, the first one asked here would win.
        turns += game->IsInDisplayRateAndReviewMessage()         ? 'R'
                 : game->IsInDisplayShareOnTelegramMessage()     ? 'S'
                 : game->IsInDisplayTelegramChannelJoinMessage() ? 'J'
                 : game->IsInDisplayInstagramFollowMessage()     ? 'F'
                                                                 : '-';
    }
    EXPECT_EQ(turns, "-R-S-J-F---R");

    // This prompt is not tied to the number of starts: it needs an available video and must not
    // have been shown yet.
    EXPECT_FALSE(game->IsInDisplayAdVideoMessage());
    game.IsVideoAvailable = true;
    EXPECT_TRUE(game->IsInDisplayAdVideoMessage());
    game->IsDisplayAdVideoMessage = true;
    EXPECT_FALSE(game->IsInDisplayAdVideoMessage());
}

TEST_F(Facade, AnEventIsAWorldOfItsOwn) {
    game.GiveJob(2);
    game.EnterNewEvent();
    EXPECT_EQ(game->Player.Event, game->PlayerEvents.at(0));
    EXPECT_EQ(game->Player.TotalKorvelSafeCapacity(), 9000);
    EXPECT_EQ(game->DefaultPlayerCash(), 700);
    EXPECT_EQ(Resources::FarsiText::EventCurrencyName, "سکه");
    EXPECT_EQ(game->GetEmploeeById(1)->Name(), "جاشو");
    EXPECT_THAT(game->GetAllPlayerJobs({}), IsEmpty());
    const auto banks = game->GetAllBankByAccountExist(CountryType::Event);
    ASSERT_THAT(banks, SizeIs(2));
    EXPECT_EQ(game->GetBankAccountByType(CountryType::Event, banks[1]).at(0)->BankName(), "صندوق نخل");

    // Earned and spent in the event only: its cash goes from 700 to 1700 and its gold down to 35,
    // while home keeps 500 and 10. The nickname belongs to the player and crosses over.
    game->SetPlayerIncome(1000);
    game->AddPlayerGold(-5);
    game->UpdatePlayer({.nickname = "Guest"});
    game.TravelTo(TestGame::HomeId, "harbour");
    EXPECT_FALSE(game->IsInEvent());
    EXPECT_EQ(game->Player.Cash, 500);
    EXPECT_EQ(game->Player.GoldCount, 10);
    EXPECT_EQ(game->Player.Nickname, "Guest");
    game.TravelTo(TestGame::EventCountryId, "harbour");
    EXPECT_EQ(game->Player.Cash, 1700);
    EXPECT_EQ(game->Player.GoldCount, 35);

    // An event without basic information falls back to the capacity and the currency name used at
    // home.
    game.EnterNewEvent("bare", "DELETE FROM BasicInformation");
    EXPECT_EQ(game->Player.TotalKorvelSafeCapacity(), 12000);
    EXPECT_EQ(Resources::FarsiText::EventCurrencyName, "تومان");
}

TEST_F(Facade, APlaceThatWasNeverLeftHasNoExitTimeAndNoWelcomeBack) {
    game.EnterNewEvent();
    for (int start = 0; start < 2; ++start, game.Restart()) {
        EXPECT_LT(game->Korvel.ExitTime, game.Clock.UtcNow());
        game.Clock.Advance(60);
        game->SetPlayerIncome(100);
        EXPECT_FALSE(game->HasBackgroundIncome());
    }
}

TEST_F(Facade, APlayerWhoseEventCannotBeEnteredIsAtHome) {
    game->SetPlayerIncome(1000);
    game->InsertPlayerEvent({.EventId = "undownloaded"});
    game.InstallEvent("damaged");
    Platform::Database(EventFilePath(EventFile::Data, "damaged")).Execute("DROP TABLE PlayerAsset");
    // Four ways to fail: an event that was not recorded, one recorded but without its files, one
    // whose database lacks a table, and no id at all.
    for (const char* eventId : {"unknown", "undownloaded", "damaged", ""}) {
        game->UpdatePlayer({.countryId = TestGame::EventCountryId, .eventId = eventId});
        // The status bar still asks the old facade.
        EXPECT_NO_THROW(game->GetAllResidenceEstates(CountryType::Event));
        game.Restart();
        EXPECT_EQ(game->Player.Country->Id, TestGame::HomeId) << eventId;
        EXPECT_EQ(game->Player.Cash, 1500);
        EXPECT_FALSE(game->HasTravelled());
    }
}

TEST_F(Facade, AFailedStartIsReportedAndLeavesTheSaveAloneUntilTheReset) {
    game->SetPlayerIncome(1000);
    const auto saved = game.Preferences().All();
    Platform::WriteFile(Resources::Korvel::KorvelSQLiteDBPath(), "not a database");
    EXPECT_FALSE(game.TryRestart());
    EXPECT_THAT(game.TakeFailures(), SizeIs(1));
    EXPECT_EQ(game.Preferences().All(), saved);

    // The facade must still be able to wipe after a failed start, though here that too reports a
    // failure.
    game->DeleteAllData();
    EXPECT_THAT(game.Preferences().All(), IsEmpty());
    EXPECT_THAT(game.TakeFailures(), SizeIs(1));
}

TEST_F(Facade, NothingIsSavedAfterTheWipe) {
    game.EnterNewEvent();
    const auto item = game.GiveJob(1, true);
    game->DeleteAllData();
    // The item is still held after the wipe. Stepping, collecting and leaving would normally save
    // something, and any of them could bring part of the wiped save back.
    game->StepTasks(100);
    EXPECT_EQ(item->TaskListViewItemProgress->ProgressCurrentValue, 0);
    game->CalculateIncomeByType(item->Job(), 1);
    game->Exit();
    EXPECT_THAT(game.Preferences().All(), IsEmpty());

    game.Restart();
    EXPECT_THAT(game->PlayerEvents, IsEmpty());
    EXPECT_EQ(game->Korvel.PlayCount, 1);
}

TEST_F(Facade, TheResetFlagWipesTheSaveAtTheNextStartButKeepsTheEvents) {
    game->InsertPlayerEvent({.EventId = "harbour"});
    game->SetPlayerIncome(1000);
    game->UpdateKorvel({.isReset = true});
    game.Restart();
    EXPECT_EQ(game->Player.Cash, 500);
    EXPECT_THAT(game->PlayerEvents, SizeIs(1));
    // If the flag outlived the wipe, the next start would wipe again and give 500 instead of 501.
    game->SetPlayerIncome(1);
    game.Restart();
    EXPECT_EQ(game->Player.Cash, 501);
}

TEST_F(Facade, TheServersEventsAreMergedIntoWhatTheDeviceKnows) {
    using DataObject::Event;
    const auto end = game.Clock.UtcNow().AddSeconds(100);
    game->InsertPlayerEvent({.EventId = "old", .Name = "Old", .Description = "Before"});
    game->UpdatePlayerEvent("old", {.playerId = "7", .isRead = true, .isImageDownloaded = true});
    // The event already known keeps its place ahead of the new one. An empty name from the server
    // does not erase Old, its description replaces Before, and the local player id and flags stay.
    game->ServerEvents = {
        std::make_shared<Event>(Event{.EventId = "new", .Name = "New"}),
        std::make_shared<Event>(Event{.EventId = "old", .Description = "After", .EndDate = end, .IsEnable = true})};
    game->SyncEvents();

    for (int start = 0; start < 2; ++start, game.Restart()) {
        ASSERT_THAT(game->PlayerEvents, SizeIs(2));
        const Event& old = *game->PlayerEvents[0];
        EXPECT_EQ(old.Name + old.Description + old.PlayerId, "OldAfter7");
        EXPECT_EQ(old.EndDate, end);
        EXPECT_TRUE(old.IsEnable && old.IsRead && old.IsThumbnailImageDownloaded);
        EXPECT_EQ(game->PlayerEvents[1]->Name, "New");
    }
}

TEST_F(Facade, ListsKeepTheirOrderAndTheirCountry) {
    using namespace DataObject;
    // Follows the order asked for and drops the unknown 99, unlike the educations below, which
    // come as 1, 3 without the repeat.
    EXPECT_THAT(Each(game->GetJobsByIds({11, 3, 99}), &JobBase::Id), ElementsAre(11, 3));
    EXPECT_THAT(Each(game->GetEducationByIds(CountryType::Iran, {3, 1, 3, 101}), &Education::EducationId),
                ElementsAre(1, 3));
    EXPECT_EQ(game->GetEducationById(CountryType::Iran, 101), nullptr);
    EXPECT_THAT(game->GetAllBankByAccountExist(CountryType::Iran), ElementsAre(BankType::Melli, BankType::Mellat));
    EXPECT_THAT(Each(game->GetAllEstateTypes(), &KeyValue::Id), ElementsAre(0, 20, 30, 40, 50));
    EXPECT_THAT(Each(game->GetAllResidenceTypes(), &KeyValue::Id), ElementsAre(1, 2, 3));

    const auto store = game->GetAllBusinesses(CountryType::Iran, static_cast<int>(BusinessType::Store)).at(0);
    // Neither counts: 102 belongs to another country, as the list at the end shows, and 5 does not
    // meet what the store asks of an estate.
    for (const int estateId : {102, 5}) game->AddPlayerAsset({}, estateId, AssetType::Estate);
    EXPECT_FALSE(game->PlayerHasBusinessEstate(*store));
    game->AddPlayerAsset({}, 4, AssetType::Estate);
    EXPECT_TRUE(game->PlayerHasBusinessEstate(*store));
    // Estate 4 sufficed until the least area became 41, so its area is smaller than that.
    store->MinEstateArea = 41;
    EXPECT_FALSE(game->PlayerHasBusinessEstate(*store));
    EXPECT_THAT(Each(game->GetAllPlayerAssets(CountryType::Iran), &AssetsBase::Id), ElementsAre(5, 4));
}

TEST_F(Facade, AQuizDrawsDistinctQuestionsOfItsSubject) {
    const EducationPtr licence = game->GetEducationById(CountryType::Iran, 2);
    const auto draw = [&] {
        const auto questions = game->GetEducationQuizQuestions(*licence);
        for (const auto& question : questions) {
            EXPECT_EQ(question->Category, EducationQuestionCategory::AieenNamehMashin);
            EXPECT_EQ(std::ranges::count(question->Answers, true, &DataObject::EducationQuizQuestionAnswer::IsTrue), 1);
        }
        // A set drops repeats, so a question drawn twice would leave fewer than five. It also
        // makes two draws of the same questions in another order equal.
        const auto ids = Each(questions, &DataObject::EducationQuizQuestion::Id);
        return std::set(ids.begin(), ids.end());
    };
    const auto first = draw();
    EXPECT_THAT(first, SizeIs(5));
    EXPECT_NE(draw(), first);
    // Far more than a quiz asks for, and the draw must still come to an end. Only more than five
    // is expected, since the stock may be smaller than 1000.
    licence->QuestionCount = 1000;
    EXPECT_GT(draw().size(), 5u);
}

TEST_F(Facade, NotificationsAreQueuedOnceAndRenumbered) {
    using enum InternalNotificationType;
    using DataObject::InternalNotification;
    std::vector<std::vector<int>> numbersAtEachRemoval;
    game->OnRemoveInternalNotification.Subscribe(&game, [&] {
        numbersAtEachRemoval.push_back(
            Each(game->InternalNotifications, &InternalNotification::InternalNotificationId));
    });
    // The third repeats the first in type and source and is dropped; the fourth differs in its
    // source and stays.
    for (const auto& [type, sourceId] :
         {std::pair{EmployeeIncome, 1}, {BusinessIncome, 1}, {EmployeeIncome, 1}, {EmployeeIncome, 2}}) {
        InternalNotification notification;
        notification.Type = type;
        notification.SourceId = sourceId;
        game->AddNotification(notification);
    }
    EXPECT_THAT(Each(game->InternalNotifications, &InternalNotification::InternalNotificationId), ElementsAre(1, 2, 3));

    // No business notification has source 2, so nothing is removed and no signal comes. Without a
    // source the next call removes both employee ones, signalling after each with the rest already
    // renumbered: 1, 2 and then 1.
    game->RemoveNotification(BusinessIncome, 2);
    game->RemoveNotification(EmployeeIncome);
    EXPECT_THAT(numbersAtEachRemoval, ElementsAre(ElementsAre(1, 2), ElementsAre(1)));
    EXPECT_EQ(game->InternalNotifications.at(0)->Type, BusinessIncome);
}

TEST_F(Facade, AchievementsCountTheRewardsThatWait) {
    // The facade announces that a level is reached, and this listener records it. Without it the
    // licence below would leave the count at 0.
    game->OnAchievementLevelReached.Subscribe(&game, [&](AchievementType type, int level) {
        game->SavePlayerAchievementLevel(game->GetAchievementByType(type)->AchievementId, level, {.isDone = true});
    });
    for (const int level : {1, 2}) game->SavePlayerAchievementLevel(8, level, {.isDone = true});
    // Two levels wait but belong to one achievement, which counts once.
    EXPECT_EQ(game->GetAchievementsIsDoneCount(), 1);
    for (const int level : {1, 2}) game->UpdatePlayerAchievementLevel(8, level, {.isTakeGold = true});
    EXPECT_EQ(game->GetAchievementsIsDoneCount(), 0);

    // The driving licence is the documents' third level.
    game->InsertPlayerEducation(2, game.Clock.UtcNow(), false);
    EXPECT_EQ(game->GetAchievementsIsDoneCount(), 1);
}

}  // namespace
}  // namespace Korvel
