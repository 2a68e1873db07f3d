// The task board, the ticker and the pay-gold message.
#include <algorithm>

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
