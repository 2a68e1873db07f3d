// Arranges the measured player through the facade.
#include "benchmark/player.h"

#include <algorithm>
#include <stdexcept>

#include "app/main.h"
#include "driver/game_state.h"
#include "gameplay/view_controller.h"

namespace Bench {
namespace {

using namespace Korvel;

// Brings a driven game to a fixed, busy state by changing the player's data directly instead of
// playing. BecomePlayer gets a new game past its loading and tutorial, and EnterEvent repeats the
// arrangement in the event's country. Both share Settle, which picks the account, sets cash and
// level, takes the jobs and launches the country again. MakeSave does the same without a server
// and quits, which leaves the save in its folder.
constexpr std::size_t JobCount = 30;

void AwaitGamePlay(Drive::Driver& driver) {
    for (int frame = 0; Drive::ReadState().Scene != "GamePlay"; ++frame) {
        // The limit counts frames, not real time: at 60 frames a second it allows ten seconds of
        // game time.
        if (frame > 10 * Engine::FramesPerSecond) throw std::runtime_error("the game does not get past its loading");
        driver.Step();
    }
}

// The cheapest jobs pay most often, so they make the most work.
void TakeJobs(CountryType country) {
    auto jobs = Game().GetAllJobs(country);
    std::ranges::stable_sort(jobs, {}, &DataObject::JobBase::Price);
    // Keeps the 30 cheapest, or all of them where the country has fewer.
    jobs.resize(std::min(jobs.size(), JobCount));
    for (const JobPtr& job : jobs) {
        if (const auto business = As<DataObject::BusinessBase>(job)) {
            Game().AddPlayerBusiness(country, business);
        } else {
            Game().InsertPlayerEmployee(job->Id);
        }
        // Income counts from this moment, so the jobs start with nothing owed from before.
        Game().UpdatePlayerJob(
            *job, {.isTake = true, .isAutoCalculateIncome = true, .lastCalculateIncomeTime = Platform::UtcNow()});
    }
    Game().UpdatePlayer({.isTakeFirstJob = true});
}

void Settle(Drive::Driver& driver) {
    const CountryType country = Game().PlayerCountryType();
    // The account with the largest safe leaves the most room for what the jobs bring in.
    const BankAccountPtr account =
        std::ranges::max(Game().GetAllBankAccounts(country), {}, &DataObject::BankAccount::KorvelSafeCapacity);
    for (const bool isTake : {false, true}) {
        Game().UpdatePlayer({.takeBankAccountId = account->BankAccountId, .isTakeBankAccount = isTake});
    }
    // A quarter full leaves room to earn: a capacity of 1,000 starts with 250 in cash.
    Game().UpdatePlayer({.cash = account->KorvelSafeCapacity / 4, .level = account->Level, .goldCount = 50'000});
    TakeJobs(country);
    // The tasks and the screens are built anew, as after a journey.
    Main::Instance->LaunchCountry();
    // Lets the launch begin first; otherwise the wait could still see the old GamePlay scene and
    // return at once.
    driver.Step();
    AwaitGamePlay(driver);
}

}  // namespace

void BecomePlayer(Drive::Driver& driver) {
    AwaitGamePlay(driver);
    Drive::SetTutorialOff();
    Drive::SetRegistered();
    driver.Step();
    Settle(driver);
}

void EnterEvent(Drive::Driver& driver) {
    const auto running = std::ranges::find_if(
        Game().PlayerEvents, [](const EventPtr& event) { return event->IsStarted() && !event->IsEnded(); });
    if (running == Game().PlayerEvents.end()) throw std::runtime_error("no event is running");
    const CountryPtr country = Game().GetCountryByType(CountryType::Event);
    // Set before the message is shown, because the message is handed this country.
    country->Event = *running;
    GamePlay::Views().ShowMessage(MessageViewType::CountryLaunchConfirm, country);
    driver.Wait(1);
    driver.Tap("CountryLaunchConfirm/Yes");
    AwaitGamePlay(driver);
    driver.Wait(1);
    // Checked before Settle, which works on whatever country the player is in and would otherwise
    // arrange the home country a second time.
    if (!Game().IsInEvent()) throw std::runtime_error("the event could not be entered");
    Settle(driver);
}

void MakeSave(const std::filesystem::path& folder) {
    // Comes before the driver is made, so an existing save is left untouched.
    if (Platform::FileExists(folder / Platform::Preferences::FileName)) {
        throw std::runtime_error(folder.string() + " holds a saved game already");
    }
    Drive::DriverOptions options;
    options.DataFolder = folder;
    options.AdjustSettings = [](Settings& settings) { settings.BaseURL.clear(); };
    // A start must come after the exit, also one whose time is given in whole seconds.
    options.Utc = Platform::SystemClock().UtcNow().AddSeconds(-1.5);
    Drive::Driver driver(options);
    BecomePlayer(driver);
    driver.Quit();
}

}  // namespace Bench
