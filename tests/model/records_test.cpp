// What the records compute: incomes, periods, progress, capacities and names.
#include "model/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "model/records/game_state.h"
#include "model/saturating.h"
#include "support/catalogue.h"

namespace Korvel::DataObject {
namespace {

constexpr int IntMax = std::numeric_limits<int>::max();

// Stands in for the running game, which the records consult through the current GameState. Tests
// change the public fields to set up what the records will see.
struct FakeGame : GameState {
    std::int64_t LargestAccount = 1'000'000;
    std::vector<KorvelSafeCapacityPlace> Places;
    std::vector<AssetPtr> Assets;
    int PaperCount = 0;
    // Declared last, so the game becomes current after its other fields are built and stops being
    // current before they are destroyed.
    CurrentScope<GameState> Scope{*this};

    CountryType PlayerCountryType() const override { return CountryType::Turkey; }
    std::int64_t DefaultKorvelSafeCapacity() const override { return 12000; }
    std::int64_t GetMaxKorvelSafeCapacity(CountryType country) const override {
        // Other countries have no account at all, which gives a largest capacity of 0.
        return country == CountryType::Turkey ? LargestAccount : 0;
    }
    std::vector<KorvelSafeCapacityPlace> GetPlayerKorvelSafeCapacityPlaces(std::optional<CountryType>) const override {
        return Places;
    }
    std::vector<AssetPtr> GetAllPlayerAssets(std::optional<CountryType> country) const override {
        auto assets = Assets;
        // Without a country every asset stays. The vector is a copy, but its pointers lead to the
        // same records, so a test can still change them.
        std::erase_if(assets, [&](const AssetPtr& asset) { return country && asset->Country->Type != *country; });
        return assets;
    }
    int GetAllPaperKorvelCount() const override { return PaperCount; }
    bool CalculateIncomeByType(const JobPtr&, int) override { return false; }
};

// The members are built in this order and destroyed in reverse, so the environment with its clock
// outlives the catalogue and the game.
class Records : public ::testing::Test {
protected:
    // A negative argument gives a time in the future.
    Platform::DateTime Ago(double seconds) const { return env.Clock.UtcNow().AddSeconds(-seconds); }

    Testing::TestEnvironment env;
    std::unique_ptr<EditorDataObject::EditorDataObjectController> catalogue = Testing::LoadFixtureCatalogue();
    FakeGame game;
};

TEST_F(Records, IncomeGrowsInEqualStepsAndTheLevelUpPriceGeometrically) {
    // A step is a tenth of the raw income, rounded before it is multiplied by experience - 1. So
    // 125 gains 12 and 135 gains 14, while 4 gains 0 and stays at 4 for any experience. The price
    // adds a rounded tenth of itself at each step, 1000, 1100, 1210, 1331, up to the largest
    // account. In the single precision row the tenth comes out as 100'000'008. Experience 0 counts
    // as 1.
    const struct {
        std::int64_t raw;
        int experience;
        std::int64_t income;
        std::int64_t price;
    } cases[] = {
        {1000, 0, 1000, 1000},
        {1000, 1, 1000, 1000},
        {1000, 4, 1300, 1331},
        {125, 2, 137, 137},  // Halves go to the even neighbour.
        {135, 2, 149, 149},
        {1'000'000'090, 2, 1'100'000'098, 1'000'000},  // Single precision; double would end in 099.
        {1000, 5000, 500'900, 1'000'000},
        {4, IntMax, 4, 4},
        {Saturating::Max / 2, IntMax, Saturating::Max, 1'000'000},
    };
    for (const auto& [raw, experience, income, price] : cases) {
        Employee job;
        job.RawIncome = raw;
        job.Experience = experience;
        EXPECT_EQ(job.Income(), income) << raw << " at " << experience;
        EXPECT_EQ(job.ExperienceLevelUpPrice(), price) << raw << " at " << experience;
    }
}

TEST_F(Records, TheLevelUpPriceSaturatesAndIsFreeWithoutBanks) {
    Employee job;
    job.RawIncome = 1000;
    job.Experience = 1000;
    // With the cap out of the way the price itself would overflow, and it has to stop at the
    // maximum instead of wrapping round.
    game.LargestAccount = Saturating::Max;
    EXPECT_EQ(job.ExperienceLevelUpPrice(), Saturating::Max);
    game.LargestAccount = 0;
    EXPECT_EQ(job.ExperienceLevelUpPrice(), 0);
}

TEST_F(Records, AJobsPeriodsFollowPriceLevelExperienceAndFactorWithoutOverflow) {
    // The base period is price / 500 * level, at least 1: 10000 at level 2 gives 40. Each full 25
    // of experience halves the income period only, so 74 gives 40 / 4 = 10. The factor scales the
    // operation period only, so 40 * 0.01 becomes 1. A factor that is not a number also gives 1.
    // The seconds are the income period times 20, and everything stops at IntMax.
    const struct {
        std::int64_t price;
        int experience;
        float factor;
        int incomePeriod;
        int operationPeriod;
        int incomeSecond;
    } cases[] = {
        {499, 1, 1, 1, 1, 20},
        {10000, 24, 1, 40, 40, 800},
        {10000, 25, 0.5f, 20, 20, 400},
        {10000, 74, 0.01f, 10, 1, 200},
        {10000, 25 * 32, 1, 1, 40, 20},
        {10000, IntMax, std::numeric_limits<float>::quiet_NaN(), 1, 1, 20},
        {500LL << 27, 1, 1, 1 << 28, 1 << 28, IntMax},
        {500LL << 32, 25 * 30, 1, 8, IntMax, 160},
        {Saturating::Max, 1, 1e30f, IntMax, IntMax, IntMax},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(::testing::Message() << expected.price << " at " << expected.experience);
        Employee job;
        job.Level = 2;
        job.Price = expected.price;
        job.Experience = expected.experience;
        job.OperationFactor = expected.factor;
        EXPECT_EQ(job.IncomePeriod(), expected.incomePeriod);
        EXPECT_EQ(job.OperationPeriod(), expected.operationPeriod);
        EXPECT_EQ(job.IncomeSecond(), expected.incomeSecond);
    }
}

TEST_F(Records, TheIncomeBarResumesWhereTheTimeAwayLeavesIt) {
    // Without an accountant the bar stops when full, at 800 after 2500 seconds. With one it runs
    // on, and 2500 - 3 * 800 leaves 100. Fractions of a second are dropped. If the clock was set
    // back the start is negative, -900 leaving -100, but the count of cycles never drops below 0.
    const struct {
        double away;
        bool hasAccountant;
        int start;
        int cycles;
    } cases[] = {{700.9, false, 700, 0}, {2500, false, 800, 3}, {2500, true, 100, 3},
                 {800, true, 0, 1},      {-30, true, -30, 0},   {-900, true, -100, 0}};
    const auto job = catalogue->GetEmployeeById(4);
    // The cases are worked out for a cycle of 800 seconds, so they mean nothing if the fixture's
    // job changes.
    ASSERT_EQ(job->IncomeSecond(), 800);
    for (const auto& [away, hasAccountant, start, cycles] : cases) {
        job->LastCalculateIncomeTime = Ago(away);
        job->IsAutoCalculateIncome = hasAccountant;
        EXPECT_EQ(job->GetStartProgressValueSecond(Ago(0)), start) << away;
        EXPECT_EQ(job->GetElapsedIncomeCount(Ago(0)), cycles) << away;
    }
}

TEST_F(Records, AnOperationsBarStartsAtTheTimeGoneByUpToItsLength) {
    const auto car = catalogue->GetCarById(1);
    // The last case has no request time at all and counts as a wait that is over.
    for (const auto& [time, start] : {std::pair{Ago(100), 100}, {Ago(3600), 480}, {Ago(-5), -5}, {{}, 480}}) {
        car->TakeRequestTime = time;
        EXPECT_EQ(car->GetTakeRequestStartProgressValueSecond(), start);
    }
    EXPECT_EQ(PlayerDefaults().GetStartProgressValueSecond(Ago(3600), 12), 240);

    const auto store = catalogue->GetStoreBusinessById(11);
    store->OperationFactor = 0.5f;
    EXPECT_EQ(store->OperationSecond(), 240);
    // The limit is the length without the factor, so this start of 480 can lie beyond the
    // shortened operation of 240 seconds.
    EXPECT_EQ(store->GetTakeRequestStartProgressValueSecond(), 480);
}

TEST_F(Records, OtherOperationsAreScaledByTheirOwnFactor) {
    const auto house = catalogue->GetEstateById(3);
    EXPECT_EQ(house->OperationPeriod(), 30);
    house->IsResidential = false;
    EXPECT_EQ(house->OperationPeriod(), 10);

    const auto turkey = catalogue->GetCountryById(2);
    turkey->VisaOperationFactor = 0.25f;
    // The full visa takes 30 periods; a quarter is 7.5, and the half period is dropped.
    EXPECT_EQ(turkey->VisaOperationSecond(), 7 * 20);

    PlayerGoodGrade support;
    support.Charity = catalogue->GetCharityById(101);
    support.OperationFactor = 0.5f;
    EXPECT_EQ(support.OperationSecond(), 20);

    Player player;
    player.PassportOperationFactor = 0.5f;
    player.BirthCertificateOperationFactor = 0.1f;
    EXPECT_EQ(player.PassportOperationSecond(), 4320 * 20);
    // A tenth of the 6 periods is less than one, and an operation lasts at least one period of 20
    // seconds.
    EXPECT_EQ(player.BirthCertificateOperationSecond(), 20);
    EXPECT_EQ(player.NationalCardOperationSecond(), 240);
}

TEST_F(Records, TheNewestLivingCatalogueGivesTheTuning) {
    const auto car = catalogue->GetCarById(1);
    catalogue->Korvel.MonthSecond = 1;
    // The car takes 24 periods, so its seconds show directly which MonthSecond is in use.
    EXPECT_EQ(car->OperationSecond(), 24);

    auto replacement = Testing::LoadFixtureCatalogue();
    replacement->Korvel.MonthSecond = 2;
    // The car came from the older catalogue, yet it follows the newest one. Records read the
    // tuning at each call and do not keep it.
    EXPECT_EQ(car->OperationSecond(), 48);
    catalogue.reset();
    EXPECT_EQ(car->OperationSecond(), 48);
    replacement.reset();
    // The car outlives both catalogues and falls back on the default of 20 seconds a period.
    EXPECT_EQ(car->OperationSecond(), 480);
}

TEST_F(Records, TheSafeIsTheAccountElseTheResidenceElseTheDefault) {
    Player player;
    player.TakeBankAccount = catalogue->GetBankAccountById(1);
    // An account that has only been asked for does not raise the capacity yet.
    EXPECT_EQ(player.TotalKorvelSafeCapacity(), 12000);
    player.ResidenceEstate = catalogue->GetEstateById(1);
    EXPECT_EQ(player.TotalKorvelSafeCapacity(), 30000);
    player.BankAccount = player.TakeBankAccount;
    EXPECT_EQ(player.TotalKorvelSafeCapacity(), 100000);
}

TEST_F(Records, TheLevelCapIsTheFirstOfTheHighestPlacesReached) {
    // The places are out of order and level 3 appears twice, so the result must come from
    // comparing levels and, on a tie, from the first place listed: 300 and not 333.
    for (const auto& [level, capacity] : {std::pair{5, 500}, {3, 300}, {3, 333}, {0, 1}}) {
        auto& place = game.Places.emplace_back();
        place.Level = level;
        place.KorvelSafeCapacity = capacity;
    }
    Player player;
    // Level 1 has the default cap even though a place of level 0 is within reach; that place
    // counts from level 2 on.
    for (const auto& [level, cap] : {std::pair{1, 12000}, {2, 1}, {3, 300}, {4, 300}, {9, 500}}) {
        player.Level = level;
        EXPECT_EQ(player.MaxLevelProgressValue(), cap) << level;
    }
    game.Places.clear();
    EXPECT_EQ(player.MaxLevelProgressValue(), 12000);
}

TEST_F(Records, OnlyTheLeaderboardTotalCountsPendingAndForeignAssets) {
    game.Assets = {catalogue->GetCarById(1), catalogue->GetCarById(2), catalogue->GetMotorcycleById(101)};
    // The second car stays pending, and the motorcycle belongs to another country.
    game.Assets[0]->IsTake = game.Assets[2]->IsTake = true;
    game.PaperCount = 5;
    Player player;
    player.Country = catalogue->GetCountryById(1);
    player.PaperKorvelCount = 3;
    // The car's 12'000 plus the player's own 3 papers at 1'000'000 each. The wider total takes the
    // game's count of 5 papers and adds 35'000 for the pending car and the motorcycle.
    EXPECT_EQ(player.CurrentCountryTotalAssetsPrice(), 3'012'000);
    EXPECT_EQ(player.TotalAssetsPrice(), 5'047'000);
    game.Assets[0]->Price = Saturating::Max;
    EXPECT_EQ(player.TotalAssetsPrice(), Saturating::Max);
}

TEST_F(Records, AnUnknownAvatarFallsBackOnTheGendersDefault) {
    Player player;
    player.GenderType = GenderType::Female;
    EXPECT_EQ(player.AvatarSprite(), "emoji/girl");
    player.AvatarId = 3;
    // An avatar that exists wins over the gender, which matters only for the fallback.
    EXPECT_EQ(player.AvatarSprite(), "emoji/man");
}

TEST_F(Records, NamesAreBuiltFromTheEnumerationsTexts) {
    const auto job = catalogue->GetEmployeeById(1);
    EXPECT_EQ(job->Name(), "کارگر مغازه سوپرمارکت");
    // A part set to Khali drops out of the name together with its space.
    job->LocationType = EmployeeLocation::Khali;
    EXPECT_EQ(job->Name(), "کارگر سوپرمارکت");
    job->Category = EmployeeCategory::Khali;
    EXPECT_EQ(job->Name(), "کارگر");
    EXPECT_EQ(catalogue->GetWorkshopBusinessById(12)->Name(), "کارگاه نجاری");
    EXPECT_EQ(catalogue->GetEducationById(1)->Name(), "دیپلم ریاضی فیزیک");
    EXPECT_EQ(catalogue->GetCarById(1)->FullName(), "خودرو - سایپا پراید");
    EXPECT_EQ(catalogue->GetPersonalItemById(1)->FullName(), "کلاه - نمدی ایرانی");
    EXPECT_EQ(catalogue->GetBankAccountById(2)->Name(), "بانک ملت حساب سپرده");
    EXPECT_EQ(catalogue->GetEstateById(2)->FullName(), "هتل آفتاب");
    EXPECT_EQ(catalogue->GetEstateById(3)->OperationTitle(), "شمال تهران 120 متر");

    const auto store = catalogue->GetStoreBusinessById(11);
    store->MinEstateArea = 3000;
    EXPECT_EQ(store->EstateInformation(), " 3000 متر مغازه مرکز تهران");
    store->MinEstateArea = 30000;
    // One more digit makes the text too long for its line, and the last space turns into a line
    // break.
    EXPECT_EQ(store->EstateInformation(), " 30000 متر مغازه مرکز\nتهران");
}

TEST_F(Records, AnEventsRecordsShowItsOwnNames) {
    // The argument true marks the record as an event's own, and its names then come from the Event
    // fields instead of the enumerations.
    BusinessBase business(true);
    business.EventName = "mine";
    EXPECT_EQ(business.Name(), "mine");
    EXPECT_EQ(business.JobType(), JobType::EventBusiness);

    BankAccount account(true);
    account.EventBankTypeName = "moon";
    account.EventBankAccountTypeName = "savings";
    EXPECT_EQ(account.Name(), "moon savings");

    Charity charity(true);
    charity.EventCharityNameName = "shelter";
    charity.EventCharityTypeName = "robots";
    EXPECT_EQ(charity.DisplayName() + " " + charity.TypeName(), "shelter robots");

    Estate estate(true);
    estate.EventCitySideName = "east";
    estate.City = catalogue->GetCityById(1);
    estate.Area = 9;
    EXPECT_EQ(estate.FullName(), "east تهران 9 متر");
}

TEST_F(Records, AnAchievementShowsItsLowestUncollectedLevelThenAClosingOne) {
    const auto achievement = catalogue->GetAllAchievements().at(1);
    // Reversed, so that taking the first uncollected level in the stored order would give 3
    // instead of 1.
    std::ranges::reverse(achievement->AchievementLevels);
    for (int level = 1; level <= 3; ++level) {
        EXPECT_EQ(achievement->CurrentAchievementLevel()->Level, level);
        // This has to change the stored level and not a copy, or the next turn would find the same
        // level again.
        achievement->CurrentAchievementLevel()->IsTakeGold = true;
    }
    // With all three levels collected there is nothing left to return, so a level one above the
    // last is made up, already done and collected.
    const auto closing = achievement->CurrentAchievementLevel();
    EXPECT_EQ(closing->Level, 4);
    EXPECT_EQ(closing->AchievementId, 2);
    EXPECT_TRUE(closing->IsDone && closing->IsTakeGold);
}

TEST_F(Records, GoldPricesAreReadCapped) {
    PayGoldMessage message;
    EducationQuizResult result;
    // The asked amount is kept as it is and capped only on reading, at 500 for a message and 250
    // for a quiz, so the same 300 gives two answers.
    message.AskedGoldCount = result.AskedGoldCount = 300;
    EXPECT_EQ(message.GoldCount(), 300);
    EXPECT_EQ(result.FailFinishGoldCount(), 250);
    message.AskedGoldCount = 800;
    EXPECT_EQ(message.GoldCount(), 500);
}

TEST_F(Records, AnEventRunsFromItsStartThroughItsEnd) {
    Event event;
    event.StartDate = Ago(-89.5);
    // Both dates are fixed here, 89.5 and 200 seconds ahead of the clock, before the clock is
    // moved onto them.
    event.EndDate = Ago(-200);
    EXPECT_FALSE(event.IsStarted());
    EXPECT_EQ(event.RemainingToStartSecond(), 89);
    env.Clock.Set(event.StartDate);
    EXPECT_TRUE(event.IsStarted());
    env.Clock.Set(event.EndDate);
    // The end itself still belongs to the event. Five seconds later it is over, and the remaining
    // time is 0 rather than -5.
    EXPECT_FALSE(event.IsEnded());
    env.Clock.Advance(5);
    EXPECT_TRUE(event.IsEnded());
    EXPECT_EQ(event.RemainingToEndSecond(), 0);
}

TEST(TutorialRecord, EveryStepHasAFlagOfItsOwn) {
    Tutorial tutorial;
    for (const auto& step : EnumHelper::GetMembers<TutorialViewType>()) {
        // An ASSERT, because using an empty pointer to member below would be undefined behaviour.
        ASSERT_TRUE(Tutorial::FlagOf(step.Value)) << step.Name;
        // Flags set in earlier turns stay set, so a flag shared by two steps is already true here
        // and fails the test.
        EXPECT_FALSE(tutorial.GetIsDisplayByType(step.Value)) << step.Name;
        tutorial.*Tutorial::FlagOf(step.Value) = true;
        EXPECT_TRUE(tutorial.GetIsDisplayByType(step.Value)) << step.Name;
    }
    // A value without a step of its own has no flag and reads as not displayed, even with every
    // flag set.
    EXPECT_FALSE(tutorial.GetIsDisplayByType(static_cast<TutorialViewType>(5)));
}

TEST(SaturatingArithmetic, StopsAtBothEndsAndNeverDividesByZero) {
    using namespace Saturating;
    EXPECT_EQ(Add(Min, -1), Min);
    // The negative of Min does not fit the type, so negating and then adding would already
    // overflow.
    EXPECT_EQ(Subtract(0, Min), Max);
    EXPECT_EQ(Multiply(Max, -2), Min);
    EXPECT_EQ(Multiply(Min, -1), Max);
    EXPECT_EQ(AddInt(IntMax, 1), IntMax);
    EXPECT_EQ(Percent(5, 0), 0);
    EXPECT_EQ(Percent(7, 5), 100);
    // A quarter of Max, rounded up so that it does not fall just short of 25 percent. Multiplying
    // it by 100 first would overflow.
    EXPECT_EQ(Percent(Max / 4 + 1, Max), 25);
}

}  // namespace
}  // namespace Korvel::DataObject
