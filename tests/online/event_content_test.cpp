// What the rules demand of the content of every event that the build makes.
#include <gmock/gmock.h>

#include <set>

#include "model/records/asset.h"
#include "model/records/bank_account.h"
#include "model/records/charity.h"
#include "model/records/country.h"
#include "model/records/education.h"
#include "model/records/job.h"
#include "model/records/quiz.h"
#include "online/db/event_files.h"
#include "online/db/event_sqlite_controller.h"
#include "support/test_environment.h"
#include "support/test_servers.h"

namespace Korvel {
namespace {

// Installs the data file of each built event in a test environment and checks that its catalogue
// can be played from the first job to the top level. A Content gathers the offers of one event
// into lists and works out from them how much cash a level allows and how much progress it asks
// for. ForEachEvent makes one Content per event folder and hands it to the check of the test, so a
// test body sees one event at a time.
template <class To, class From>
void Append(std::vector<To>& to, const std::vector<From>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// Opens the event by its id, so the data file must be installed before a Content is made.
struct Content {
    explicit Content(const std::string& id) : World(id, nullptr) {
        Append(Jobs, World.GetAllEmployees());
        Append(Jobs, World.GetAllBusinesses());
        // Sorted by income, so that the first job is the one that pays least.
        std::ranges::sort(Jobs, {}, [](const JobPtr& job) { return job->RawIncome; });
        Append(Assets, World.GetAllPersonalItems());
        Append(Assets, World.GetAllMotorcycles());
        Append(Assets, World.GetAllCars());
        Append(Assets, World.GetAllEstates({}, {}, false));
        // Residences go in before accounts, and Goal takes the first match, so a residence decides
        // for a level that has both.
        for (const auto& home : World.GetAllResidenceEstates()) Places.emplace_back(home, home->KorvelSafeCapacity);
        for (const auto& bank : World.GetAllBankAccounts()) Places.emplace_back(bank, bank->KorvelSafeCapacity);
    }

    // The largest cash safe that a player of the level can work up to.
    std::int64_t Reach(int level) const {
        // A bigger safe can make a dearer place affordable, so the list is gone through
        // repeatedly. With a start of 100, a place that costs 250 and holds 900, listed before one
        // that costs 80 and holds 300, the first pass reaches 300 and the second 900. A place can
        // raise the reach once at most, so as many passes as there are places are enough.
        std::int64_t reach = StartCapacity;
        for (std::size_t step = 0; step < Places.size(); ++step) {
            for (const auto& [place, capacity] : Places) {
                if (place->Level <= level && place->Price <= reach) reach = std::max(reach, capacity);
            }
        }
        return reach;
    }

    // The progress that leads out of the level.
    std::int64_t Goal(int level) const {
        // Level 1 skips the search and takes the starting capacity, even if it has a place of its
        // own. A higher level without a place takes the nearest lower one: with places at levels 2
        // and 5, level 4 gets the capacity of level 2.
        for (int from = level; level > 1 && from > 0; --from) {
            for (const auto& [place, capacity] : Places) {
                if (place->Level == from) return capacity;
            }
        }
        return StartCapacity;
    }

    // Must stay above StartCapacity, whose initialiser already queries it; members are initialised
    // in the order of their declaration.
    SQLite::EventSQLiteController World;
    std::int64_t StartCapacity =
        World.GetBasicInformationByType(BasicInformationType::DefaultPlayerKorvelSafeCapacity).value().Value;
    std::vector<JobPtr> Jobs;
    std::vector<AssetPtr> Assets;
    std::vector<std::pair<std::shared_ptr<DataObject::OfferBase>, std::int64_t>> Places;
};

void ForEachEvent(const std::function<void(const Content&)>& check) {
    const Testing::TestEnvironment env;
    // Without this an empty build folder would let the tests pass with nothing checked.
    ASSERT_FALSE(std::filesystem::is_empty(Testing::BuiltEvents()));
    for (const auto& folder : std::filesystem::directory_iterator(Testing::BuiltEvents())) {
        const std::string id = folder.path().filename();
        SCOPED_TRACE(id);
        InstallEventFile(EventFile::Data, id, Platform::ReadFile(folder.path() / ServerFileName(EventFile::Data)));
        check(Content(id));
    }
}

TEST(EventContent, ANewPlayerCanStartAndEachJobLeadsToTheNext) {
    ForEachEvent([](const Content& event) {
        const auto player = event.World.GetPlayer();
        const auto& first = *event.Jobs.at(0);
        EXPECT_EQ(player.Level, 1);
        // The worst paid job has to be open to a new player: an employee's job at level 1, within
        // the starting cash and, by the next check, without a degree.
        EXPECT_TRUE(first.JobType() == JobType::Emploee && first.Level == 1 && first.Price <= player.Cash);
        EXPECT_TRUE(event.World.GetAllEmployeeEducations(first.Id).empty());

        std::set<std::int64_t> ids;
        std::set<std::int64_t> incomes;
        for (const auto& job : event.Jobs) {
            // Employees and businesses share one set of ids, and two equal incomes would leave the
            // order of the jobs undecided.
            EXPECT_TRUE(ids.insert(job->Id).second && incomes.insert(job->RawIncome).second) << job->Name();
        }
        const auto estates = event.World.GetAllEstates({}, {}, false);
        for (const auto& business : event.World.GetAllBusinesses()) {
            // A single estate has to meet all five conditions; a fitting area in one city and a
            // fitting type in another do not help.
            EXPECT_TRUE(std::ranges::any_of(estates,
                                            [&](const EstatePtr& estate) {
                                                return estate->EventEstateTypeId == business->EventEstateTypeId &&
                                                       estate->City->CityId == business->City->CityId &&
                                                       estate->Level <= business->Level &&
                                                       estate->EventCitySideId == business->EventCitySideId &&
                                                       estate->Area >= business->MinEstateArea;
                                            }))
                << business->Name() << " has no premises";
        }
    });
}

TEST(EventContent, EveryLevelCanBeFilledAndEverythingAfforded) {
    ForEachEvent([](const Content& event) {
        std::vector<std::shared_ptr<DataObject::OfferBase>> offers;
        Append(offers, event.Jobs);
        Append(offers, event.Assets);
        Append(offers, event.World.GetAllEducations());
        for (const auto& place : event.Places) offers.push_back(place.first);
        int top = 1;
        for (const auto& offer : offers) {
            // Cash is bounded by the safe, so a price above the reach of the offer's level could
            // not be paid at that level.
            EXPECT_LE(offer->Price, event.Reach(offer->Level)) << "at level " << offer->Level;
            top = std::max(top, offer->Level);
        }

        // The assets of earlier levels may all be spent by then.
        for (int level = 1; level < top; ++level) {
            std::int64_t sum = 0;
            // Residences and accounts are not among the assets and so do not count: with a goal of
            // 1000, assets of 400 and 700 at this level are enough, whatever its residences cost.
            for (const auto& asset : event.Assets) sum += asset->Level == level ? asset->Price : 0;
            EXPECT_GE(sum, event.Goal(level)) << "at level " << level;
        }

        // An account's safe replaces the residence's, and the largest account caps the price of experience.
        EXPECT_FALSE(event.World.GetAllBankAccounts().empty());
        for (const auto& account : event.World.GetAllBankAccounts()) {
            for (const auto& home : event.World.GetAllResidenceEstates()) {
                EXPECT_GE(account->KorvelSafeCapacity, home->KorvelSafeCapacity) << account->Name();
            }
        }
        if (!event.World.GetAllCharities().empty()) {
            EXPECT_GE(event.Reach(top), Tuning().PaperKorvelUnitPrice);
        }
    });
}

TEST(EventContent, EveryQuizHasEnoughSoundQuestions) {
    ForEachEvent([](const Content& event) {
        for (const auto& degree : event.World.GetAllEducations()) {
            if (!degree->HasQuestion) continue;
            const auto questions = event.World.GetEducationQuizQuestions(degree->EventEducationQuestionCategoryId,
                                                                         degree->EventEducationQuestionLevelId);
            // A quiz of 5 questions needs a stock of at least 10. The signed size keeps the
            // comparison with an int free of sign conversion.
            EXPECT_GE(std::ssize(questions), 2 * degree->QuestionCount) << degree->Name();
            EXPECT_LE(degree->CurrectAnswerCountToPass, degree->QuestionCount) << degree->Name();
            for (const auto& question : questions) {
                EXPECT_EQ(question->Answers.size(), 4U) << question->Title;
                // Counts the answers whose IsTrue is set; none would make the question
                // unanswerable, and two would make it ambiguous.
                EXPECT_EQ(std::ranges::count(question->Answers, true, &DataObject::EducationQuizQuestionAnswer::IsTrue),
                          1)
                    << question->Title;
            }
        }
    });
}

}  // namespace
}  // namespace Korvel
