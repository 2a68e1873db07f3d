// An event's catalogue and its player's state, on a tiny world.
#include <gmock/gmock.h>

#include <limits>

#include "kit/string_cipher.h"
#include "model/records/asset.h"
#include "model/records/bank_account.h"
#include "model/records/charity.h"
#include "model/records/country.h"
#include "model/records/education.h"
#include "model/records/job.h"
#include "model/records/quiz.h"
#include "online/db/event_files.h"
#include "online/db/event_sqlite_controller.h"
#include "online/db/sqlite_helper.h"
#include "support/catalogue.h"
#include "support/world_file.h"

namespace Korvel {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The values, separated by blanks, so that a whole record can be compared at once.
template <class... Values>
std::string Line(const Values&... values) {
    // Each value becomes text first, since the array needs one element type. Booleans print as
    // true and false, a float of 1 prints as 1, and an empty string still gets its blank, so a
    // missing name shows as a leading blank.
    return fmt::format("{}", fmt::join(std::array{fmt::to_string(values)...}, " "));
}

// Gives each test the tiny world as the data file of event "e" and a store that reads it. The
// store is built before SetUp installs the file, which works because its constructor does not need
// the file; the queries do. Tests change the player's state through the store, and Change edits
// the database behind its back for contents that the store itself would not write.
struct World : testing::Test, Testing::TestEnvironment {
    void SetUp() override { InstallEventFile(EventFile::Data, "e", Testing::TinyWorld()); }
    void Change(const std::string& sql) { Platform::Database(Store.DBAddress()).Execute(sql); }

    // Handed to the store, and declared before it because the store's initialiser uses it.
    const CountryPtr Country = std::make_shared<DataObject::Country>();
    SQLite::EventSQLiteController Store{"e", Country};
    // Both times are taken from Clock when the fixture is built. Tests that expect exactly -100
    // and 100 seconds count on Clock giving the same time when they ask again.
    const Platform::DateTime Earlier = Clock.UtcNow().AddSeconds(-100);
    const Platform::DateTime Later = Clock.UtcNow().AddSeconds(100);
};

TEST_F(World, ReadsJobsAndDegreesWithTheirNames) {
    ASSERT_EQ(Store.GetAllEmployees().size(), 1U) << "a job without a category is left out";
    const auto job = *Store.GetEmployeeById(1);
    // The price of 5000000000 does not fit into 32 bits, so a narrower read would show here.
    EXPECT_EQ(Line(job.Id, job.Name(), job.Level, job.RawIncome, job.MinIncomePeriod, job.Price, job.City->CityId,
                   job.City->Name, job.EventLocationId, job.LocationName(), job.EventCategoryId, job.CategoryName(),
                   job.EventTypeId, job.TypeName()),
              "1 runner 3 300 4 5000000000 2 city 9 bazaar 10 trade 11 porter");
    // Compares pointers: the city must refer to the very country that the store was given, not to
    // an equal one.
    EXPECT_EQ(job.City->Country, Country);

    const auto shop = *Store.GetAllBusinesses(7).at(0);
    EXPECT_EQ(
        Line(shop.Id, shop.Name(), shop.Level, shop.RawIncome, shop.Price, shop.MinEstateArea, shop.EventCitySideId,
             shop.CitySideName(), shop.EventBusinessTypeId, shop.EventBusinessTypeName, shop.EventBusinessCategoryId,
             shop.EventBusinessCategoryName, shop.EventEstateTypeId, shop.EstateTypeName()),
        "41 teahouse 4 1900 8000 20 3 side 7 shop 8 food 21 stall");
    EXPECT_EQ(shop.JobType(), JobType::EventBusiness);

    // The same degree is reached by filters, through an employee's job and through a business, and
    // each way must fill in the whole record.
    for (const auto& found :
         {Store.GetAllEducations(31, 14), Store.GetAllEmployeeEducations(1), Store.GetBusinessEducations(41)}) {
        ASSERT_EQ(found.size(), 1U);
        const auto& degree = *found[0];
        EXPECT_EQ(Line(degree.EducationId, degree.Name(), degree.Level, degree.Price, degree.HasQuestion,
                       degree.QuestionCount, degree.CurrectAnswerCountToPass, degree.EducationLevelCategoryName(),
                       degree.EducationLevelTypeName(), degree.FieldName(), degree.InstitutionName(),
                       degree.EventEducationQuestionCategoryId, degree.QuestionCategoryFaName(),
                       degree.EventEducationQuestionLevelId, degree.City->Name),
                  "31 astronomy 2 3000 true 5 3 courses diploma stars school 16 sky 10 city");
    }
}

TEST_F(World, ReadsAssetsAccountsAndCharitiesWithTheirNames) {
    const auto room = *Store.GetAllResidenceEstates().at(0);
    EXPECT_EQ(Line(room.Id, room.FullName(), room.Level, room.Price, room.Area, room.KorvelSafeCapacity,
                   room.IsResidential, room.TypeName(), room.CitySideName(), room.City->Name),
              "7 room 3 3000 12 30000 true inn side city");
    const auto car = *Store.GetCarById(5);
    EXPECT_EQ(Line(car.Level, car.Price, car.MediumName(), Store.GetMotorcycleById(5)->MediumName()),
              "4 800 brand van brand moped");
    EXPECT_EQ(Store.GetPersonalItemById(5)->FullName(), "clothes - hat brand");
    const auto account = *Store.GetBankAccountById(3);
    EXPECT_EQ(Line(account.Name(), account.KorvelSafeCapacity, account.Price, account.Level),
              "bank savings 260000 50000 4");
    const auto charity = *Store.GetAllCharities().at(0);
    EXPECT_EQ(Line(charity.Id, charity.DisplayName(), charity.TypeName(), charity.GoodGradeCount,
                   charity.PaperKorvelCount, charity.OperationPeriod, charity.Website, charity.Description),
              "51 wells water 2 3 90 site digs wells");
    // The estate, the vehicles and the personal item count; the room at 3000 and the bank account
    // at 50000 do not.
    EXPECT_EQ(Store.GetAllAssetsPrice(), 10000 + 800 + 90 + 7);
    EXPECT_EQ(Tavrin::Core::SQLiteHelper(Store.DBAddress()).GetEmployee()->Id, 0);
}

TEST_F(World, FiltersCombine) {
    // The next two lines change one filter at a time, and either change is enough to empty the
    // result.
    EXPECT_EQ(Store.GetAllEstates(7, 22, true).size(), 1U);
    EXPECT_TRUE(Store.GetAllEstates(5, 22, true).empty());
    EXPECT_TRUE(Store.GetAllEstates(7, 22, false).empty());
    EXPECT_TRUE(Store.GetAllResidenceEstates(21).empty());
    EXPECT_TRUE(Store.GetAllBusinesses(8).empty());
    EXPECT_TRUE(Store.GetAllEducations({}, 15).empty());
    // A lookup by an unknown id gives null and does not throw.
    EXPECT_FALSE(Store.GetBankAccountById(4) || Store.GetCityById(1) || Store.GetCarById(1));
    EXPECT_EQ(Line(Store.GetAllEstateTypes().back()->Name, Store.GetAllResidenceTypes().front()->Name,
                   Store.GetAllBusinessTypes().at(0)->Name, Store.GetAllEducationLevelCategories().at(0)->Name),
              "stall inn shop courses");
    EXPECT_EQ(Store.GetBasicInformationByType(BasicInformationType::DefaultCash)->Value, 700);
    EXPECT_EQ(Store.GetAllBasicInformations(3).at(0).Text, "dinar");
    // A setting that the world lacks gives an empty optional, so a caller has to check before
    // taking the value.
    EXPECT_FALSE(Store.GetBasicInformationByType(BasicInformationType::DefaultPlayerKorvelSafeCapacity));
    // An empty list means no restriction on that side. With both lists given a pair must match
    // both, so employee 1 with degree 31 drops out below.
    EXPECT_THAT(Store.GetAllEmployeeEducation({}, {}), ElementsAre(Pair(1, 31), Pair(2, 32)));
    EXPECT_THAT(Store.GetAllEmployeeEducation({1, 2}, {32}), ElementsAre(Pair(2, 32)));
}

TEST_F(World, QuestionsComeWithTheirAnswersInStoredOrder) {
    const auto questions = Store.GetEducationQuizQuestions(16, 10);
    ASSERT_EQ(questions.size(), 1U);
    const auto& answers = questions[0]->Answers;
    // The size is asserted before the answers are indexed; going on with fewer would read past the
    // end.
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(Line(questions[0]->Title, answers[0].Title, answers[0].IsTrue, answers[1].Title, answers[1].IsTrue),
              "first yes true no false");
}

TEST_F(World, OnlyPackagedPicturesAreTakenAndTheirTableIsOptional) {
    // The first picture is packaged. The second leads to the same place by a detour and is still
    // refused, so the name itself has to match, and the third is not among the packaged ones.
    Change(
        "INSERT INTO Picture VALUES ('Car', 5, 'emoji/bus'), ('Motorcycle', 5, 'emoji/../emoji/bus'), "
        "('Estate', 5, 'emoji/' || 'unheard-of')");
    EXPECT_EQ(Store.GetCarById(5)->Picture, "emoji/bus");
    // A refused picture falls back to the one that a newly made record carries.
    EXPECT_EQ(Store.GetMotorcycleById(5)->Picture, DataObject::Motorcycle().Picture);
    EXPECT_EQ(Store.GetEstateById(5)->Picture, DataObject::Estate().Picture);

    Change("DROP TABLE Picture");
    // A new controller meets the database without the table and must still read the car, with its
    // default picture.
    EXPECT_EQ(SQLite::EventSQLiteController("e", Country).GetCarById(5)->Picture, DataObject::Car().Picture);
}

TEST_F(World, CountersAreEncipheredAndSurviveAKill) {
    constexpr auto Largest = std::numeric_limits<std::int64_t>::max();
    // The extremes show that a negative amount and the largest 64-bit number survive being
    // enciphered and read back.
    Store.UpdatePlayer({.cash = -1,
                        .level = 2,
                        .paperKorvelCount = 3,
                        .goodGradeCount = 4,
                        .levelProgressValue = Largest,
                        .goldCount = 5});
    // Changes the gold alone; the comparison below expects 6 here and the other five counters as
    // they were.
    Store.UpdatePlayer({.goldCount = 6});
    Store.UpdatePlayer({.nickname = "not the event's business"});

    // A copy taken now is what a game that was killed leaves behind.
    for (const std::string suffix : {"", "-wal"}) {
        // With a write-ahead log, committed changes may still be in the -wal file and not in the
        // main one, so both are copied while the store is open. Copying throws if the log is not
        // there.
        std::filesystem::copy_file(Store.DBAddress().string() + suffix,
                                   EventFilePath(EventFile::Data, "k").string() + suffix);
    }
    ASSERT_TRUE(HasEventFile(EventFile::Data, "k"));
    const auto player = SQLite::EventSQLiteController("k", Country).GetPlayer();
    EXPECT_EQ(Line(player.Cash, player.Level, player.PaperKorvelCount, player.GoodGradeCount, player.LevelProgressValue,
                   player.GoldCount),
              Line(-1, 2, 3, 4, Largest, 6));
    // Reads the column without the store, to show that the file holds cipher text which the
    // player's key turns back into "6".
    auto stored = Platform::Database(Store.DBAddress()).Query("SELECT GoldCount FROM Player");
    ASSERT_TRUE(stored.Next());
    EXPECT_EQ(Tavrin::Core::StringCipher::Decrypt(stored.Text(0), CurrentSettings().CipherKey.Player), "6");
}

TEST_F(World, ARequestedPlaceBecomesTheHeldOneWhenTaken) {
    // The next request gets the plays that the tuning gives, not a number of its own.
    const auto catalogue = Testing::LoadFixtureCatalogue();
    // Set to 5 to tell the tuning's number from the 0 that the first account request stores, and
    // from the 3 with which the jobs in the next test start.
    catalogue->Korvel.MiniGamePlayCountMax = 5;
    // The two updates differ in the flag: the residence is only asked for and stays a request,
    // while the account is taken and becomes the held one at once.
    Store.UpdatePlayer({.takeResidenceEstateId = 7,
                        .isTakeResidenceEstate = false,
                        .residenceEstateRequestTime = Earlier,
                        .residenceEstateMiniGamePlayLastTime = Later,
                        .residenceEstateMiniGamePlayCount = 1,
                        .residenceEstateOperationFactor = 0.25f});
    Store.UpdatePlayer({.takeBankAccountId = 3,
                        .isTakeBankAccount = true,
                        .bankAccountMiniGamePlayCount = 0,
                        .bankAccountOperationFactor = 0.5f});
    auto player = Store.GetPlayer();
    ASSERT_TRUE(player.TakeResidenceEstate && player.BankAccount);
    EXPECT_FALSE(player.ResidenceEstate || player.TakeBankAccount);
    const auto request = *player.TakeResidenceEstate;
    EXPECT_EQ(Line(request.Id, request.IsTake, request.MiniGamePlayCount, request.OperationFactor), "7 false 1 0.25");
    EXPECT_TRUE(request.TakeRequestTime == Earlier && request.MiniGamePlayLastTime == Later);

    // Taking residence 7 turns the request into the held place and clears the request. The
    // account's id comes without the flag, so it opens a new request for account 3 beside the held
    // account 3.
    Store.UpdatePlayer({.takeResidenceEstateId = 7, .isTakeResidenceEstate = true, .takeBankAccountId = 3});
    player = Store.GetPlayer();
    ASSERT_TRUE(player.ResidenceEstate && player.BankAccount && player.TakeBankAccount);
    EXPECT_FALSE(player.TakeResidenceEstate);
    const auto next = *player.TakeBankAccount;
    // The new request starts with 5 plays and a factor of 1, not with the 0 and 0.5 of the one
    // that was taken.
    EXPECT_EQ(Line(next.IsTake, next.MiniGamePlayCount, next.OperationFactor), "false 5 1");
}

TEST_F(World, JobsAndDegreesKeepTheirState) {
    // The jobs go in as 2, 1 and 404, and the list keeps that order. Number 404 is not in the
    // catalogue, so it is dropped and two jobs remain.
    Store.InsertPlayerEmployee(2, false, Earlier, false, Later, 1);
    Store.InsertPlayerEmployee(1, false, Earlier, false, Earlier, 1);
    Store.InsertPlayerEmployee(404, true, Earlier, false, Earlier, 1);
    Store.InsertPlayerBusiness(41, true, Earlier, false, Earlier, 2);
    Store.InsertPlayerEducation(31, Earlier, false);
    // Sets some fields and leaves the rest: the request time, for one, still reads -100 below.
    Store.UpdatePlayerEmployee(1, {.isTake = true,
                                   .isAutoCalculateIncome = true,
                                   .experience = 26,
                                   .miniGamePlayCount = 2,
                                   .operationFactor = 0.5f});
    Store.UpdatePlayerBusiness(41, {.lastCalculateIncomeTime = Later});
    Store.UpdatePlayerEducation(31, {.isTake = true});

    // Takes the time once, so that all three dates are measured against the same moment. A job
    // that was never played shows 0 for its last play, which means that the insert stored the
    // current time.
    const auto state = [now = Clock.UtcNow()](const JobPtr& job) {
        return Line(job->Name(), job->IsTake, job->IsAutoCalculateIncome, job->Experience, job->MiniGamePlayCount,
                    job->OperationFactor, job->TakeRequestTime.SecondsSince(now),
                    job->LastCalculateIncomeTime.SecondsSince(now), job->MiniGamePlayLastTime.SecondsSince(now));
    };
    const auto jobs = Store.GetAllPlayerEmployees();
    ASSERT_EQ(jobs.size(), 2U);
    EXPECT_EQ(state(jobs[0]), "stray false false 1 3 1 -100 100 0");
    // A job without a category is missing from the catalogue's list but stays with a player who
    // holds it, with an empty category name.
    EXPECT_EQ(jobs[0]->CategoryName(), "");
    EXPECT_EQ(state(jobs[1]), "runner true true 26 2 0.5 -100 -100 0");
    EXPECT_EQ(state(Store.GetAllPlayerBusinesses().at(0)), "teahouse true false 2 3 1 -100 100 0");
    const auto degree = Store.GetAllPlayerEducations().at(0);
    EXPECT_TRUE(degree->IsTake && degree->TakeRequestTime == Earlier && degree->Name() == "astronomy");
}

TEST_F(World, AssetsAreToldApartByKindAndCountTowardsTheScore) {
    // All four things have the id 5, so only the kind tells their rows apart; an update by id
    // alone would mark the other three as well.
    for (const auto kind : {AssetType::Estate, AssetType::Car, AssetType::PersonalItems, AssetType::Motorcycle}) {
        Store.InsertPlayerAsset(5, kind, false, Earlier);
    }
    Store.UpdatePlayerAsset(5, AssetType::Car, {.isTake = true});
    std::vector<std::pair<std::int64_t, bool>> held;
    for (const auto& asset : Store.GetAllPlayerAssets()) held.emplace_back(asset->Price, asset->IsTake);
    // The order is not that of insertion: the car went in second and comes third.
    EXPECT_THAT(held, ElementsAre(Pair(7, false), Pair(90, false), Pair(800, true), Pair(10000, false)));

    EXPECT_FALSE(Store.PlayerHasBusinessEstate(21, 2, 3, 24)) << "only asked for";
    Store.UpdatePlayerAsset(5, AssetType::Estate, {.isTake = true});
    // The area is a minimum: the estate passes for 24 and fails for 25. The other three calls
    // below change the type, the city and the side, one at a time.
    EXPECT_TRUE(Store.PlayerHasBusinessEstate(21, 2, 3, 24));
    EXPECT_FALSE(Store.PlayerHasBusinessEstate(21, 2, 3, 25) || Store.PlayerHasBusinessEstate(22, 2, 3, 24) ||
                 Store.PlayerHasBusinessEstate(21, 1, 3, 24) || Store.PlayerHasBusinessEstate(21, 2, 1, 24));

    Store.UpdatePlayer({.paperKorvelCount = 2});
    // The 10897 is 10000 + 800 + 90 + 7, so things that are merely asked for count too. The two
    // papers add a million each.
    EXPECT_EQ(Store.GetTotalAssetsPrice(), 10897 + 2'000'000);
    // With the car at the largest 64-bit number any further price would overflow the sum, which
    // has to stop at that number and not turn negative.
    Change("UPDATE Car SET Price = 9223372036854775807");
    EXPECT_EQ(Store.GetTotalAssetsPrice(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(World, NullReadsAsNothingAndAWildDateSaturates) {
    // Has no condition, so it clears these columns for all employees. The job must still be found
    // without a location, with 0 as the location's id.
    Change("UPDATE Employee SET Name = NULL, Price = NULL, EmployeeLocationId = NULL");
    Change("INSERT INTO PlayerEmployee (EmployeeId, TakeRequestTime) VALUES (1, 9223372036854775807)");
    const auto job = *Store.GetAllPlayerEmployees().at(0);
    // An unset factor reads as 1 and not as 0, since a factor of 0 would wipe out whatever is
    // multiplied by it.
    EXPECT_EQ(Line(job.Name(), job.Price, job.EventLocationId, job.IsTake, job.Experience, job.OperationFactor),
              " 0 0 false 0 1");
    EXPECT_EQ(job.TakeRequestTime.Ticks(), Platform::DateTime::MaxTicks);
}

TEST_F(World, AMissingFileIsAnErrorAndNotANewDatabase) {
    // Making the controller does not fail yet; the first query does, and it must not leave a new
    // empty database behind.
    const SQLite::EventSQLiteController missing("other", Country);
    EXPECT_THROW(missing.GetPlayer(), Platform::SqlError);
    EXPECT_FALSE(Platform::FileExists(missing.DBAddress()));
    // The id becomes part of a file path, so one that climbs out of its folder is refused in the
    // constructor, before any query.
    EXPECT_THROW(SQLite::EventSQLiteController("../log/error_log", Country), std::invalid_argument);
}

TEST(CipherColumn, EachReaderHasItsOwnAnswerToABadValue) {
    using namespace SQLite;
    // Comes first, as the settings that the keys belong to are part of the environment.
    const Testing::TestEnvironment env;
    const std::string key = Keys().Player;
    const auto cipher = [&](const char* text) { return Tavrin::Core::StringCipher::Encrypt(text, key); };

    // Text that cannot be deciphered gives the caller's default for a 64-bit number, while the
    // other three readers throw.
    EXPECT_EQ(ConvertCipherValueToInt64("junk", key, 9), 9);
    EXPECT_ANY_THROW(ConvertCipherValueToInt32("junk", key, 9));
    EXPECT_ANY_THROW(ConvertCipherValueToBoolean("junk", key, false));
    EXPECT_ANY_THROW(ConvertCipherValueToFloat("junk", key, 1));

    // Text that deciphers but is no number gives -1 for both integer readers, not the default of
    // 9. The same goes for 2147483648, one more than 32 bits can hold, while the boolean and float
    // readers throw again.
    EXPECT_EQ(ConvertCipherValueToInt64(cipher("x"), key, 9), -1);
    EXPECT_EQ(ConvertCipherValueToInt32(cipher("2147483648"), key, 9), -1);
    EXPECT_ANY_THROW(ConvertCipherValueToBoolean(cipher("x"), key, false));
    EXPECT_ANY_THROW(ConvertCipherValueToFloat(cipher("x"), key, 1));
    // A number other than 0 and 1 still counts as true.
    EXPECT_TRUE(ConvertCipherValueToBoolean(cipher("2"), key, false));

    // A factor halved twenty times is about 0.00000095. Written with six decimals it would come
    // back as 0.000001, so the exact comparison demands a text form that keeps the full precision
    // of a float.
    const float halvedOften = 1.0f / (1 << 20);
    EXPECT_EQ(ConvertCipherValueToFloat(ConvertToCipherValue(halvedOften, key), key, 1), halvedOften);
}

}  // namespace
}  // namespace Korvel
