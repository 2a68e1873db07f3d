// The task board, the ticker and the pay-gold message.
#include <algorithm>
#include <cstdint>
#include <ranges>
#include <string>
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

float CaptionWidth(const std::string& text) {
    return Engine::Stage::Current().Fonts().Width(text, Engine::FontWeight::Bold);
}

// Gives the player the job of the largest raw income, at the experience that makes its income the widest text up to
// the billiards. Experience has no end, and the income grows with it by a tenth of the raw income a level.
void GiveWidestIncome() {
    const auto jobs = Game().GetAllJobs(CountryType::Iran);
    const JobPtr richest = std::ranges::max(jobs, {}, &DataObject::JobBase::RawIncome);
    const auto width = [&](int experience) {
        return CaptionWidth(Fa::ToFaPriceInOneLine(richest->GetIncome(richest->RawIncome, experience)));
    };
    const std::int64_t step = richest->RawIncome / 10;
    int widest = 1;
    for (std::int64_t unit = 1'000; unit < 1'000'000'000'000; unit *= 1'000) {
        const auto experience = static_cast<int>(1 + (888'888 * unit / 1'000 - richest->RawIncome) / step);
        if (width(experience) > width(widest)) widest = experience;
    }
    GiveJob(richest);
    Game().UpdatePlayerJob(*richest, {.experience = widest});
}

// The widest prices on a task row, ready to be collected. The experience price stops at the largest safe, and the
// widest that each other job reaches before it is found by trying; the three widest join the widest income.
void LongestPrices(GameTest& game) {
    GiveWidestIncome();
    struct Widest {
        JobPtr Job;
        int Experience = 1;
        float Width = 0;
    };
    std::vector<Widest> widest;
    const std::int64_t cap = Game().GetMaxKorvelSafeCapacity(CountryType::Iran);
    for (const JobPtr& job : Game().GetAllJobs(CountryType::Iran)) {
        if (job->IsTake) continue;
        const int kept = job->Experience;
        Widest best{job};
        // The price grows by a tenth a level, so a few hundred levels reach any cap.
        for (job->Experience = 1; job->Experience < 1000 && job->ExperienceLevelUpPrice() < cap; ++job->Experience) {
            const float shown = CaptionWidth(Fa::ToFaShortPrice(job->ExperienceLevelUpPrice()));
            if (shown > best.Width) best = {job, job->Experience, shown};
        }
        job->Experience = kept;
        widest.push_back(best);
    }
    std::ranges::sort(widest, std::greater{}, &Widest::Width);
    for (const Widest& row : widest | std::views::take(3)) {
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
