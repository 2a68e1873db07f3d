// The task board, the ticker and the pay-gold message.
#include <algorithm>
#include <ranges>
#include <vector>

#include "play/screens/all_screens.h"
#include "support/task_steps.h"

namespace Testing {
namespace {

using namespace Korvel;

constexpr double Year = 365 * 24 * 3600.0;

void FirstJobs(GameTest& game) {
    const auto jobs = Game().GetAllEmployees(CountryType::Iran);
    for (int i = 0; i < 3; ++i) GiveJob(jobs[i], i == 1);
    Game().InsertPlayerEmployee(jobs[3]->Id);
    Hub().AddTaskItem(TaskCategory::Operation);
    game.Back();
    game.Away(jobs[0]->IncomeSecond() + 5);
}

// The longest names, and the largest incomes at a great deal of experience.
void GreatJobs(GameTest&) {
    auto jobs = Game().GetAllJobs(CountryType::Iran);
    std::ranges::sort(jobs, std::greater{}, [](const JobPtr& job) { return job->Name().size(); });
    std::ranges::sort(jobs.begin() + 3, jobs.end(), std::greater{}, &DataObject::JobBase::RawIncome);
    for (int i = 0; i < 6; ++i) {
        GiveJob(jobs[i]);
        Game().UpdatePlayerJob(*jobs[i], {.experience = 1 + 111 * i});
    }
    Board().RefreshIncomeTasks();
}

float Width(const std::string& text) {
    return Engine::Stage::Current().Fonts().Width(text, Engine::FontWeight::Bold);
}

// The widest prices on a task row, ready to be collected. The experience price stops at the largest safe, and the
// widest that each job reaches before it is found by trying; the three widest make the first rows. Experience has no
// end, and the income grows with it by a tenth of the raw income a level: the last row holds the widest income up to
// the billiards.
void LongestPrices(GameTest& game) {
    struct Widest {
        JobPtr Job;
        int Experience = 1;
        float Width = 0;
    };
    std::vector<Widest> widest;
    const std::int64_t cap = Game().GetMaxKorvelSafeCapacity(CountryType::Iran);
    auto jobs = Game().GetAllJobs(CountryType::Iran);
    for (const JobPtr& job : jobs) {
        const int kept = job->Experience;
        Widest best{job};
        // The price grows by a tenth a level, so a few hundred levels reach any cap.
        for (job->Experience = 1; job->Experience < 1000 && job->ExperienceLevelUpPrice() < cap; ++job->Experience) {
            const float shown = Width(Fa::ToFaShortPrice(job->ExperienceLevelUpPrice()));
            if (shown > best.Width) best = {job, job->Experience, shown};
        }
        job->Experience = kept;
        widest.push_back(best);
    }
    std::ranges::sort(widest, std::greater{}, &Widest::Width);
    widest.resize(3);

    const JobPtr richest = std::ranges::max(jobs, {}, &DataObject::JobBase::RawIncome);
    const std::int64_t step = richest->RawIncome / 10;
    Widest income{richest};
    for (std::int64_t unit = 1'000; unit < 1'000'000'000'000; unit *= 1'000) {
        const auto experience = static_cast<int>(1 + (888'888 * unit / 1'000 - richest->RawIncome) / step);
        const float shown = Width(Fa::ToFaPriceInOneLine(richest->GetIncome(richest->RawIncome, experience)));
        if (shown > income.Width) income = {richest, experience, shown};
    }
    std::erase_if(widest, [&](const Widest& row) { return row.Job == richest; });
    widest.push_back(income);

    for (const Widest& row : widest) {
        GiveJob(row.Job);
        Game().UpdatePlayerJob(*row.Job, {.experience = row.Experience});
    }
    Board().RefreshIncomeTasks();
    game.Away(Year);
}

void Operations(GameTest& game) {
    RequestEveryKindOfOperation();
    game.Tap("OperationsTab");
    game.Away(Game().OperationTaskListViewItems.front()->TaskListViewItemProgress->ProgressLength + 1);
}

LIST_SCREENS(Tasks, {
                        {"Incomes", FirstJobs},
                        {"IncomesGreat", GreatJobs},
                        {"IncomesGreatReady",
                         [](GameTest& game) {
                             GreatJobs(game);
                             game.Away(Year);
                         }},
                        {"IncomesLongestPrices", LongestPrices},
                        {"OperationsEmpty", [](GameTest& game) { game.Tap("OperationsTab"); }},
                        {"Operations", Operations},
                        {"OperationsReady",
                         [](GameTest& game) {
                             Operations(game);
                             game.Away(Year);
                         }},
                        {"TickerOpen",
                         [](GameTest& game) {
                             GreatJobs(game);
                             game.Away(Year);
                             game.Tap("OperationsTab");
                             game.Tap("Ticker/Open");
                         }},
                        {"IncomeCollected",
                         [](GameTest& game) {
                             FirstJobs(game);
                             game.Driver().Tap("Row_1/Collect");
                         }},
                        {"MessagePayGold",
                         [](GameTest& game) {
                             FirstJobs(game);
                             game.Tap("Row_1/Accountant");
                         }},
                    });

}  // namespace
}  // namespace Testing
