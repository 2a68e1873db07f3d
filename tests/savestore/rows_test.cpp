// The row tables: educations, jobs, assets, achievement levels and charity supports.
#include "support/saved_game.h"

namespace Korvel::Data {
namespace {

using RowsTest = SaveStoreTest;
using testing::ElementsAre;
using testing::IsEmpty;

// Owner is deduced apart from Record because a pointer to an inherited member has the base's type:
// &DataObject::JobBase::Id can then be read from job and business records alike. The ids keep the
// order of the list, so ElementsAre on the result checks the order too.
template <class Record, class Owner>
std::vector<int> Ids(const SaveStore::List<Record>& records, int Owner::*id) {
    std::vector<int> ids;
    for (const auto& record : records) ids.push_back((*record).*id);
    return ids;
}

std::vector<int> Ids(const std::vector<GoodGradePtr>& grades) {
    return Ids(grades, &DataObject::PlayerGoodGrade::PlayerGoodGradeId);
}

// Each insert goes to a different table, so each row is number 1. Whole tables are compared, so a
// superfluous cell fails as surely as a missing or wrong one.
TEST_F(RowsTest, EachTableStoresExactlyItsCells) {
    store->InsertPlayerEducation(3, later, false);
    store->InsertPlayerAsset(2, AssetType::Car, true, later);
    store->InsertPlayerEmployee(4, true, later, false, start, 2);
    store->InsertPlayerBusiness(12, BusinessType::Workshop, false, later, true, start, 6);
    // The empty event id must leave no EventId_1 cell, as the expected row below shows.
    store->InsertPlayerGoodGrade(7, 2, later, "");
    store->InsertPlayerAchievementLevel(5, 2, {});

    // Adds the cells that the five operation tables share. The request time is the one passed to
    // the insert, while the mini-game time is StartText even though each request was made at
    // `later`. A new row starts with 3 plays and a factor of 1.
    const auto operation = [](Texts cells) {
        cells.insert({{"Id_1", "1"},
                      {"TakeRequestTime_1", LaterText},
                      {"MiniGamePlayLastTimer_1", StartText},
                      {"MiniGamePlayCount_1", "3"},
                      {"OperationFactor_1", "1"}});
        return cells;
    };
    const std::pair<std::string, Texts> tables[] = {
        {"Education", operation({{"EducationId_1", "3"}, {"IsTake_1", "0"}})},
        {"PlayerAsset", operation({{"AssetId_1", "2"}, {"AssetType_1", "30"}, {"IsTake_1", "1"}})},
        {"PlayerEmployee", operation({{"EmployeeId_1", "4"},
                                      {"IsTake_1", "1"},
                                      {"IsAutoCalculateIncome_1", "0"},
                                      {"LastCalculateIncomeTime_1", StartText},
                                      {"Experience_1", "2"}})},
        {"Business", operation({{"BusinessId_1", "12"},
                                {"BusinessType_1", "20"},
                                {"IsTake_1", "0"},
                                {"IsAutoCalculateIncome_1", "1"},
                                {"LastCalculateIncomeTime_1", StartText},
                                {"Experience_1", "6"}})},
        {"PlayerGoodGrade", operation({{"PlayerGoodGradeId_1", "7"}, {"CharityId_1", "2"}})},
        {"AchievementLevel", {{"Id_1", "1"}, {"AchievementId_1", "5"}, {"Level_1", "2"}}},
    };
    for (const auto& [name, cells] : tables) EXPECT_EQ(Saved("Player_Player_" + name + "_"), cells) << name;
}

// The update has to show in the list fetched before it and in a list read after the restart, so
// both go through the same checks. Employee 1 is there to prove that its neighbour's update leaves
// it alone.
TEST_F(RowsTest, AnUpdateReachesTheListedRecordAndTheNextStart) {
    store->InsertPlayerEmployee(1, false, start, false, start, 1);
    store->InsertPlayerEmployee(2, false, start, false, start, 1);
    const auto held = store->GetAllPlayerEmployees({});
    // A value is written even when the caller has already put it into the record.
    held[1]->Experience = 8;
    // The request time is not named here and has to stay at `start`, although the income time
    // moves to `later`.
    store->UpdatePlayerEmployee(2, {.isTake = true,
                                    .isAutoCalculateIncome = true,
                                    .lastCalculateIncomeTime = later,
                                    .experience = 8,
                                    .miniGamePlayCount = 1,
                                    .operationFactor = 0.125F});
    Restart();
    for (const auto& jobs : {held, store->GetAllPlayerEmployees({})}) {
        EXPECT_FALSE(jobs.at(0)->IsTake);
        const auto& job = *jobs.at(1);
        EXPECT_TRUE(job.IsTake && job.IsAutoCalculateIncome);
        EXPECT_EQ(std::pair(job.TakeRequestTime, job.LastCalculateIncomeTime), std::pair(start, later));
        // 0.125 is a power of two, so it survives the trip through text exactly and can be
        // compared with ==.
        EXPECT_EQ(std::tuple(job.Experience, job.MiniGamePlayCount, job.OperationFactor), std::tuple(8, 1, 0.125F));
    }
}

// An asset or business is found by id and type together. Updates and removals that match no row
// must change no cell and throw nothing, whereas inserting education 999 must throw and also leave
// the save as it was.
TEST_F(RowsTest, RowsAreMatchedByTheirWholeKey) {
    store->InsertPlayerAsset(1, AssetType::Car, false, start);
    store->InsertPlayerAsset(1, AssetType::Motorcycle, false, start);
    store->InsertPlayerBusiness(11, BusinessType::Store, false, start, false, start, 1);
    const Texts before = Saved();
    store->UpdatePlayerAsset(1, AssetType::Estate, {.isTake = true});
    store->UpdatePlayerBusiness(11, BusinessType::Factory, {.isTake = true});
    store->UpdatePlayerEducation(1, {.isTake = true});
    store->UpdatePlayerAchievementLevel(1, 1, {.isDone = true});
    store->RemovePlayerGoodGrade(1);
    EXPECT_THROW(store->InsertPlayerEducation(999, start, true), std::invalid_argument);
    EXPECT_EQ(Saved(), before);

    // Both assets have id 1, so the type alone decides that the second one changes.
    store->UpdatePlayerAsset(1, AssetType::Motorcycle, {.isTake = true});
    EXPECT_FALSE(store->GetAllPlayerAssets().at(0)->IsTake);
    EXPECT_TRUE(store->GetAllPlayerAssets().at(1)->IsTake);
}

// The first save of an id and level inserts a row, and a later one updates it. Level 1 is saved
// twice with different flags: the second save names isTakeGold alone, so IsDone must survive from
// the first. Two rows are left, not three.
TEST_F(RowsTest, SavingAnAchievementLevelInsertsItOnce) {
    store->SavePlayerAchievementLevel(5, 1, {.isDone = true});
    store->SavePlayerAchievementLevel(5, 2, {});
    store->SavePlayerAchievementLevel(5, 1, {.isTakeGold = true});
    Restart();
    const auto levels = store->GetAllPlayerAchievementLevels();
    ASSERT_EQ(levels.size(), 2U);
    EXPECT_TRUE(levels[0]->IsDone && levels[0]->IsTakeGold);
    EXPECT_FALSE(levels[1]->IsDone);
}

TEST_F(RowsTest, ListsAreFilteredByCountry) {
    // Id 101 belongs to Turkey and id 1 to Iran. Businesses are shifted by 10, which gives 111 and
    // 11. The larger id goes in first so that the unfiltered list, 101 then 1, shows insertion
    // order rather than sorting.
    for (const int id : {101, 1}) {
        store->InsertPlayerEducation(id, start, true);
        store->InsertPlayerEmployee(id, true, start, false, start, 1);
        store->InsertPlayerBusiness(id + 10, BusinessType::Store, true, start, false, start, 1);
        store->InsertPlayerGoodGrade(id, id, start, "");
    }
    EXPECT_THAT(Ids(store->GetAllPlayerEducations(CountryType::Turkey), &DataObject::Education::EducationId),
                ElementsAre(101));
    EXPECT_THAT(Ids(store->GetAllPlayerEmployees(CountryType::Iran), &DataObject::JobBase::Id), ElementsAre(1));
    EXPECT_THAT(Ids(store->GetAllPlayerBusinesses(CountryType::Turkey), &DataObject::JobBase::Id), ElementsAre(111));
    EXPECT_THAT(Ids(store->GetAllPlayerGoodGrades(CountryType::Iran)), ElementsAre(1));
    EXPECT_THAT(Ids(store->GetAllPlayerGoodGrades(CountryType::Turkey)), ElementsAre(101));
    EXPECT_THAT(Ids(store->GetAllPlayerGoodGrades({})), ElementsAre(101, 1));
}

// Of the three rows only the third is listed: the first has no BusinessType and the second holds
// the id 999. In the third, an IsTake of "2" reads as false, and a missing Experience and play
// count become 1 and 3.
TEST_F(RowsTest, IncompleteRowsTakeDefaultsOrAreSkippedButKept) {
    Put("Player_Player_Business_", {{"Id_1", "1"},
                                    {"BusinessId_1", "11"},
                                    {"Id_2", "2"},
                                    {"BusinessId_2", "999"},
                                    {"BusinessType_2", "10"},
                                    {"Id_3", "3"},
                                    {"BusinessId_3", "12"},
                                    {"BusinessType_3", "20"},
                                    {"IsTake_3", "2"},
                                    {"LastCalculateIncomeTime_3", "soon"}});
    // The clock moves before the read so that a default of the current time can be told from
    // `start`. The absent request time and the unreadable "soon" both become `later`, but the
    // absent mini-game time becomes `start`.
    Clock.Set(later);
    const auto businesses = store->GetAllPlayerBusinesses({});
    ASSERT_EQ(businesses.size(), 1U);
    const auto& business = *businesses[0];
    EXPECT_FALSE(business.IsTake);
    EXPECT_EQ(std::tuple(business.Id, business.Experience, business.MiniGamePlayCount), std::tuple(12, 1, 3));
    EXPECT_EQ(std::tuple(business.TakeRequestTime, business.LastCalculateIncomeTime, business.MiniGamePlayLastTime),
              std::tuple(later, later, start));

    // Skipped rows still occupy their numbers, so the new row is number 4. It neither reuses row
    // 1, which holds the same id 11, nor overwrites the unlisted 999.
    store->InsertPlayerBusiness(11, BusinessType::Store, true, start, false, start, 1);
    EXPECT_EQ(Saved("Player_Player_Business_BusinessId_"),
              (Texts{{"1", "11"}, {"2", "999"}, {"3", "12"}, {"4", "11"}}));
}

// Row 2 has no Id_2, so reading stops there and row 3 stays unseen. The next insert takes number
// 2, which closes the gap and brings row 3 back after a restart. The stray EventId_2 has to go as
// well: had it stayed, support 2 would count as an event's and be missing from the final list.
TEST_F(RowsTest, ATableEndsAtAGapWhichTheNextInsertFills) {
    Put("Player_Player_PlayerGoodGrade_", {{"Id_1", "1"},
                                           {"PlayerGoodGradeId_1", "1"},
                                           {"CharityId_1", "1"},
                                           {"EventId_2", "left over"},
                                           {"Id_3", "3"},
                                           {"PlayerGoodGradeId_3", "3"},
                                           {"CharityId_3", "1"}});
    EXPECT_THAT(Ids(store->GetAllPlayerGoodGrades({})), ElementsAre(1));
    store->InsertPlayerGoodGrade(2, 1, start, "");
    Restart();
    EXPECT_THAT(Ids(store->GetAllPlayerGoodGrades({})), ElementsAre(1, 2, 3));
}

// Removing row 1 moves the later rows up by one: support 8 goes from row 2 to 1 and support 9 from
// 3 to 2. No EventId_1 may remain from "spring", and no cell may remain under number 3.
TEST_F(RowsTest, CollectingASupportKeepsEveryCellOfTheOthers) {
    store->InsertPlayerGoodGrade(7, 1, start, "spring");
    store->InsertPlayerGoodGrade(8, 2, later, "");
    store->InsertPlayerGoodGrade(9, 999, start, "autumn");
    // These values differ from those of a fresh row, 3 plays and a factor of 1, so a move that
    // wrote a new row instead of carrying the cells over would be noticed.
    store->UpdatePlayerGoodGrade(8, {.miniGamePlayLastTime = later, .miniGamePlayCount = 1, .operationFactor = 0.25F});
    store->RemovePlayerGoodGrade(7);

    // Support 9 is not listed, yet the comparison below requires its cells to move intact, with
    // charity 999 and its event id.
    EXPECT_THAT(Ids(store->GetAllPlayerGoodGrades({})), ElementsAre(8));
    EXPECT_EQ(Saved("Player_Player_PlayerGoodGrade_"), (Texts{{"Id_1", "1"},
                                                              {"PlayerGoodGradeId_1", "8"},
                                                              {"CharityId_1", "2"},
                                                              {"TakeRequestTime_1", LaterText},
                                                              {"MiniGamePlayLastTimer_1", LaterText},
                                                              {"MiniGamePlayCount_1", "1"},
                                                              {"OperationFactor_1", "0.25"},
                                                              {"Id_2", "2"},
                                                              {"PlayerGoodGradeId_2", "9"},
                                                              {"CharityId_2", "999"},
                                                              {"TakeRequestTime_2", StartText},
                                                              {"MiniGamePlayLastTimer_2", StartText},
                                                              {"MiniGamePlayCount_2", "3"},
                                                              {"OperationFactor_2", "1"},
                                                              {"EventId_2", "autumn"}}));
}

// The five supports cover each case: 1 has no event, 2 and 4 are in "spring", 3 is in "autumn",
// and 4 and 5 name charity 999.
TEST_F(RowsTest, AnEventsSupportIsListedInThatEventAlone) {
    store->InsertPlayerGoodGrade(1, 1, start, "");
    store->InsertPlayerGoodGrade(2, 1, start, "spring");
    store->InsertPlayerGoodGrade(3, 1, start, "autumn");
    store->InsertPlayerGoodGrade(4, 999, start, "spring");
    store->InsertPlayerGoodGrade(5, 999, start, "");
    Restart();
    const auto charity = std::make_shared<DataObject::Charity>(true);
    // The callback turns a charity id into the event's own charity. It returns null for 999, which
    // drops support 4 although its event matches, so 2 alone is left.
    const auto inEvent = store->GetEventPlayerGoodGrades("spring", [&](int id) { return id == 1 ? charity : nullptr; });

    ASSERT_THAT(Ids(inEvent), ElementsAre(2));
    EXPECT_EQ(inEvent[0]->Charity, charity);
    EXPECT_EQ(inEvent[0]->CountryType, CountryType::Event);
    EXPECT_THAT(Ids(store->GetAllPlayerGoodGrades({})), ElementsAre(1));
    // Event supports are reached through GetEventPlayerGoodGrades alone: filtering the ordinary
    // list by the Event country finds nothing, even though the record above carries that country.
    EXPECT_THAT(store->GetAllPlayerGoodGrades(CountryType::Event), IsEmpty());
    // The last id takes in support 5, which none of the lists above shows.
    EXPECT_EQ(store->GetLastPlayerGoodGradeId(), 5);
}

}  // namespace
}  // namespace Korvel::Data
