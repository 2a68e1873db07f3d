// The bot's day: when it looks in, what it collects, and what it spends on.
#include "bot/player.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "bot/goals.h"
#include "bot/wishes.h"
#include "model/facade/achievement_watcher.h"
#include "model/records.h"

namespace Bot {
namespace {

using namespace Korvel;

constexpr std::int64_t Minute = 60;
constexpr std::int64_t Hour = 60 * Minute;
constexpr std::int64_t Day = 24 * Hour;

constexpr std::int64_t OpeningLength = 20 * Minute;
constexpr std::int64_t OpeningStep = 10;
constexpr std::int64_t WatchedOpening = 10 * Minute;
// After the arrival at eight in the morning: at noon, three, seven, ten, and eight the next morning.
constexpr std::array VisitHours{4, 7, 11, 14, 24};
constexpr std::int64_t VisitLength = 3 * Minute;
// The bot gives up after this long without getting anything.
constexpr std::int64_t Patience = 10 * Day;

// The first jobs have the shortest periods, so their accountants earn most and cost least.
constexpr std::size_t HomeAccountantCount = 6;
constexpr std::size_t AbroadAccountantCount = 3;
constexpr int HighestExperience = 50;
// While saving up, the bot spends at most this part of its safe on one step of experience.
constexpr int PocketMoneyDivisor = 50;

// One stay in one country or event.
class Visitor {
public:
    Visitor(Game& game, Platform::ManualClock& clock, std::string name)
        : game_(game), facade_(*game), clock_(clock), arrival_(clock.UtcNow()), wishes_(WishesOf(game)) {
        stay_.Name = std::move(name);
        stay_.TopLevel = std::ranges::max(wishes_, {}, &Wish::Level).Level;
    }

    Stay Play() {
        PlayOpening();
        for (std::size_t visit = 0; !wishes_.empty() && stay_.Seconds - lastGrant_ < Patience; ++visit) {
            const auto day = static_cast<std::int64_t>(visit / VisitHours.size());
            const std::int64_t start = day * Day + VisitHours[visit % VisitHours.size()] * Hour;
            LookAt(start);
            LookAt(start + VisitLength);
            HireAccountants();
        }
        for (const Wish& wish : wishes_) stay_.Missing.push_back(wish.Name);
        return stay_;
    }

private:
    void PlayOpening() {
        std::int64_t lastAction = 0;
        for (std::int64_t second = 0; second <= OpeningLength; second += OpeningStep) {
            const bool hasActed = LookAt(second);
            if (second > WatchedOpening) continue;
            stay_.LongestOpeningGap = std::max(stay_.LongestOpeningGap, second - lastAction);
            if (hasActed) lastAction = second;
        }
        HireAccountants();
    }

    // Does all that can be done at that time. False when there was nothing.
    bool LookAt(std::int64_t second) {
        stay_.Seconds = second;
        clock_.Set(arrival_.AddSeconds(static_cast<double>(second)));
        // As when the game opens: accountants hand over what they have earned.
        facade_.ReloadAllIncomeTaskProgressItems(facade_.PlayerCountryType());

        bool hasActed = CollectOperations();
        CollectRewards(facade_);
        // Spending first makes room in the safe for the incomes that are waiting.
        for (bool hasCollected = true; hasCollected;) {
            hasActed |= Spend();
            hasCollected = CollectIncomes();
            hasActed |= hasCollected;
        }
        return hasActed;
    }

    bool CollectIncomes() {
        bool hasCollected = false;
        for (const JobPtr& job : Jobs()) {
            if (facade_.Player.Cash >= facade_.Player.TotalKorvelSafeCapacity()) break;
            if (job->IsAutoCalculateIncome || job->GetElapsedIncomeCount(clock_.UtcNow()) < 1) continue;
            hasCollected |= facade_.CalculateIncomeByType(job, 1);
        }
        return hasCollected;
    }

    bool CollectOperations() {
        bool hasCollected = false;
        for (const OperationTaskPtr& task : facade_.GetAllOperationTaskProgressItems(facade_.PlayerCountryType())) {
            if (task->TaskListViewItemProgress->RemainingProgressValue() > 0) continue;
            facade_.CollectOperation(*task);
            NoteLevel();
            hasCollected = true;
        }
        if (std::erase_if(wishes_, [](const Wish& wish) { return wish.IsRequested && wish.IsGranted(); }) > 0) {
            lastGrant_ = stay_.Seconds;
        }
        return hasCollected;
    }

    // In the game it is the status bar that tells of a new level.
    void NoteLevel() {
        if (facade_.Player.Level == std::ssize(stay_.LevelSeconds)) return;
        stay_.LevelSeconds.push_back(stay_.Seconds);
        game_.Hub.PlayerLevelUp(facade_.Player.Level);
    }

    // Buys in the order of the wishes, and saves up for the first one that cash alone keeps out of reach.
    bool Spend() {
        const DataObject::Player& player = facade_.Player;
        const std::int64_t capacity = player.TotalKorvelSafeCapacity();
        bool hasSpent = false;
        for (Wish& wish : wishes_) {
            if (wish.IsRequested || wish.Level > player.Level || wish.Price > capacity || !wish.IsAllowed()) continue;
            if (wish.Price > player.Cash) return Train(capacity / PocketMoneyDivisor) || hasSpent;
            wish.Request();
            wish.IsRequested = true;
            hasSpent = true;
        }
        return Train(capacity) || hasSpent;
    }

    // Raises the experience of the jobs that earn day and night.
    bool Train(std::int64_t highestPrice) {
        bool hasTrained = false;
        for (const JobPtr& job : Jobs()) {
            while (job->IsAutoCalculateIncome && job->Experience < HighestExperience) {
                const std::int64_t price = job->ExperienceLevelUpPrice();
                if (price > highestPrice || !facade_.SetPlayerCost(price)) break;
                ++job->Experience;
                facade_.UpdatePlayerJob(*job, {.experience = job->Experience});
                hasTrained = true;
            }
        }
        return hasTrained;
    }

    // Before leaving, when they begin to pay.
    void HireAccountants() {
        const CountryType here = facade_.PlayerCountryType();
        auto jobs = Jobs();
        std::ranges::stable_sort(jobs, {}, &DataObject::JobBase::RawIncome);
        jobs.resize(std::min(jobs.size(), here == CountryType::Iran ? HomeAccountantCount : AbroadAccountantCount));
        for (const JobPtr& job : jobs) {
            if (job->IsAutoCalculateIncome) continue;
            const int gold = facade_.GetJobAutoCalculateIncomeGoldCount(here, job->JobType(), job->Id);
            if (gold > facade_.Player.GoldCount) return;
            facade_.AddPlayerGold(-gold);
            facade_.UpdatePlayerJob(*job, {.isAutoCalculateIncome = true});
            game_.Hub.AutoCalculateIncome(job->JobType(), job->Id);
        }
    }

    std::vector<JobPtr> Jobs() const { return facade_.GetAllPlayerJobs(facade_.PlayerCountryType(), true); }

    Game& game_;
    Facade& facade_;
    DataObject::AchievementWatcher watcher_{facade_, game_.Hub, game_.Catalogue.AchievementLevelValue};
    Platform::ManualClock& clock_;
    Platform::DateTime arrival_;
    std::vector<Wish> wishes_;
    std::int64_t lastGrant_ = 0;
    Stay stay_;
};

bool MayTravelTo(const DataObject::Player& player, const DataObject::Country& country) {
    return country.IsBuy && player.HasPassport && (country.HasVisa || !country.IsVisaRequirement);
}

}  // namespace

Report PlayEverything(Game& game, Platform::ManualClock& clock) {
    Report report;
    const auto play = [&](std::string name) { report.Stays.push_back(Visitor(game, clock, std::move(name)).Play()); };

    play(EnumHelper::GetEnumName(game->PlayerCountryType()));
    // A country that stays shut is among what is missing at home.
    for (const CountryPtr& country : game->GetAllCountries()) {
        if (!MayTravelTo(game->Player, *country) || country->Id == PlayerDefaults().DefaultPlayerCountryId) continue;
        game.TravelTo(country->Id);
        play(EnumHelper::GetEnumName(country->Type));
    }
    // Events come and go, so no achievement may depend on one.
    report.MissingAchievements = OpenGoals(*game);
    for (const auto& event : BuiltEvents()) {
        game.EnterEvent(event);
        play(event.filename());
    }
    return report;
}

}  // namespace Bot
