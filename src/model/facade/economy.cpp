// The rules of cash, gold, levels, incomes, accountants and charity.
#include <algorithm>

#include "kit/fa.h"
#include "kit/farsi_text.h"
#include "model/facade/data_object_controller.h"
#include "model/facade/helpers.h"
#include "model/korvel_event_controller.h"
#include "model/saturating.h"
#include "platform/environment.h"

namespace Korvel::DataObject {
namespace {

// Moves the player's cash, gold, paper cash and level progress, and settles what jobs pay.
// UpdatePlayerCash is the gate for cash: SetPlayerCost and SetPlayerIncome go through it, and its
// result tells them whether the change was taken. CalculateIncomeByType restarts a job's period
// before paying through SetPlayerIncome. New values are stored with UpdatePlayer, while the hub
// tells the rest of the game. Sums go through Saturating, so huge amounts do not wrap round. The
// notice built here can be raised repeatedly, since AddNotification drops one that is already
// queued.
InternalNotification SafeIsFullNotification() {
    InternalNotification notification;
    notification.Type = InternalNotificationType::KorvelSafeCapacityIsFull;
    notification.RemoveType = TaskItemRemoveType::Auto;
    notification.Text = Fa::ToFaString(Resources::FarsiText::ZarfiatePooleNaghdPorShodehAst);
    return notification;
}

// The id is passed separately because an estate is known by Id and an account by BankAccountId;
// the other fields have the same names in both records.
template <class Record>
KorvelSafeCapacityPlace PlaceOf(const Record& record, int id, KorvelSafeCapacityPlaceType type) {
    KorvelSafeCapacityPlace place;
    place.Id = id;
    place.Type = type;
    place.Level = record.Level;
    place.KorvelSafeCapacity = record.KorvelSafeCapacity;
    return place;
}

}  // namespace

// With a safe of 1000 and cash of 900, a gain of 300 stores 1000, drops the other 200 and returns
// true. The same gain at 1000 returns false. A loss of 950 from 900 returns false and changes
// nothing.
bool DataObjectController::UpdatePlayerCash(std::int64_t cashValue) {
    const std::int64_t cash = Saturating::Add(Player.Cash, cashValue);
    // Zero takes this path too, so an income of 0 succeeds even when the safe is full.
    if (cashValue <= 0) {
        if (cash < 0) return false;
        UpdatePlayer({.cash = cash});
        return true;
    }

    const std::int64_t capacity = Player.TotalKorvelSafeCapacity();
    // Must be read before UpdatePlayer changes Player.Cash, since the return value tells whether
    // there was room beforehand.
    const bool hadRoom = Player.Cash < capacity;
    // Filling the safe exactly tells only the hub; the notice needs an excess. With 1000 of room
    // in all, 900 plus 100 raises the hub event alone, 900 plus 150 raises both.
    if (cash > capacity) AddNotification(SafeIsFullNotification());
    if (cash >= capacity) hub_.PlayerCashSafeCapacityIsFull(capacity);
    // Accountants keep knocking on a full safe; that need not cost a write each time.
    if (Player.Cash != capacity) UpdatePlayer({.cash = std::min(cash, capacity)});
    return hadRoom;
}

// Takes the cost as a positive number. Whatever was bought may be handed over only when this
// returns true.
bool DataObjectController::SetPlayerCost(std::int64_t costValue) {
    services_.PlayCashSound();
    return UpdatePlayerCash(Saturating::Subtract(0, costValue));
}

// A gain that was cut to fit still counts as income; one refused by a full safe does not reach the
// hub.
bool DataObjectController::SetPlayerIncome(std::int64_t incomeValue) {
    if (!UpdatePlayerCash(incomeValue)) return false;
    hub_.SetPlayerIncome();
    return true;
}

void DataObjectController::AddPlayerGold(int goldCount) {
    // The hub is given the amount spent as a positive number: -5 is reported as 5.
    if (goldCount < 0) hub_.PayGold(Saturating::MultiplyInt(goldCount, -1));
    UpdatePlayer({.goldCount = Saturating::AddInt(Player.GoldCount, goldCount)});
}

int DataObjectController::AdVideoGiftGoldCount() const {
    return Saturating::MultiplyInt(Player.Level, Tuning().AdVideoGiftFactor);
}

void DataObjectController::AddPlayerLevelProgressValue(std::int64_t levelProgressValue) {
    const std::int64_t progress = Saturating::Add(Player.LevelProgressValue, levelProgressValue);
    // One call raises the level by one at most, and the surplus is not carried over: with a
    // maximum of 100, progress of 80 plus 50 gives the next level at 0.
    if (progress >= Player.MaxLevelProgressValue()) {
        UpdatePlayer({.level = Saturating::AddInt(Player.Level, 1), .levelProgressValue = 0});
    } else {
        UpdatePlayer({.level = Player.Level, .levelProgressValue = progress});
    }
    if (levelProgressValue > 0) hub_.AddPlayerLevelProgressValue();
}

int DataObjectController::GetLevelPercentBaseOnPlayerLevel(std::int64_t price) const {
    return Saturating::Percent(price, Player.MaxLevelProgressValue());
}

void DataObjectController::SetPlayerPaperKorvel(int paperKorvelCount) {
    // Payment comes first, so a refused cost leaves the paper count as it was.
    if (!SetPlayerCost(Saturating::Multiply(paperKorvelCount, Tuning().PaperKorvelUnitPrice))) return;
    UpdatePlayer({.paperKorvelCount = Saturating::AddInt(Player.PaperKorvelCount, paperKorvelCount)});
}

void DataObjectController::SpendPlayerPaperKorvel(int paperKorvelCount) {
    // Widened to 64 bits before the minus sign, so that negating even the lowest int cannot
    // overflow.
    UpdatePlayer({.paperKorvelCount = Saturating::AddInt(Player.PaperKorvelCount, -std::int64_t{paperKorvelCount})});
}

// Expects the player to hold the charity's paper cash already. The hub hears last, when the
// pending request, the spent paper and the dismissed accountants are all in place.
void DataObjectController::AddGoodGradeSupport(const Charity& charity) {
    InsertPlayerGoodGrade(charity.Id, Platform::UtcNow());
    SpendPlayerPaperKorvel(charity.PaperKorvelCount);
    RemovePlayerJobAccountants(charity.AccountantJobs);
    hub_.AddTaskItem(TaskCategory::Operation);
}

void DataObjectController::TakeGoodGrade(int goodGradeCount) {
    UpdatePlayer({.goodGradeCount = Saturating::AddInt(Player.GoodGradeCount, goodGradeCount)});
}

bool DataObjectController::CalculateIncomeByType(const JobPtr& job, int count) {
    if (!job) return false;
    const std::int64_t periodIncome = job->Income();
    const std::int64_t income = Saturating::Multiply(count, periodIncome);
    // Foretells the refusal in UpdatePlayerCash, so the two tests must stay in step. It has to be
    // worked out before the payment below.
    const bool isRefused = income > 0 && Player.Cash >= Player.TotalKorvelSafeCapacity();
    // Without an accountant a refused income leaves the collection time alone, so it can be
    // collected later. With one the time restarts and the refused periods are gone.
    if (!isRefused || job->IsAutoCalculateIncome) {
        UpdatePlayerJob(*job, {.lastCalculateIncomeTime = Platform::UtcNow()});
        hub_.PlayerTakeIncome(periodIncome);
    }
    // Called even when a refusal is certain, because that is what raises the notice and the hub
    // event for a full safe.
    return SetPlayerIncome(income);
}

// The price rises with the job's rank by raw income. With a maximum of 100 and 8 jobs the step is
// 12 after integer division, so the third lowest costs 36 and the highest 96.
int DataObjectController::GetJobAutoCalculateIncomeGoldCount(CountryFilter country, JobType jobType, int jobId) const {
    auto jobs = GetAllJobs(country);
    // Stable, so jobs of equal income keep their listed order and thus their price from call to
    // call.
    std::ranges::stable_sort(jobs, {}, &JobBase::RawIncome);
    const auto job =
        std::ranges::find_if(jobs, [&](const JobPtr& each) { return each->JobType() == jobType && each->Id == jobId; });
    // Also catches an empty list, which would otherwise divide by zero below.
    if (job == jobs.end()) return 0;

    const auto step = Tuning().MaxAutoCalculateIncomeGoldCount / std::ssize(jobs);
    return static_cast<int>(step * (job - jobs.begin() + 1));
}

void DataObjectController::RemovePlayerJobAccountants(const std::vector<JobPtr>& accountantJobs) {
    for (const auto& job : accountantJobs) UpdatePlayerJob(*job, {.isAutoCalculateIncome = false});
}

JobPtr DataObjectController::GetNextJob(CountryFilter country, std::optional<std::int64_t> rawIncome,
                                        bool isNext) const {
    const auto owned = GetAllPlayerJobs(country);
    // A player without jobs starts from 0, so the next job is the lowest paid one above that.
    if (!rawIncome) rawIncome = owned.empty() ? 0 : std::ranges::max(owned, {}, &JobBase::RawIncome)->RawIncome;

    const auto liesBeyond = [&](std::int64_t income, std::int64_t mark) {
        return isNext ? income > mark : income < mark;
    };
    JobPtr nearest;
    for (const auto& job : GetAllJobs(country)) {
        if (!liesBeyond(job->RawIncome, *rawIncome) || FindSameJob(owned, *job)) continue;
        // Keeps the candidate closest to the mark. From 100 upwards, 150 is taken first and then
        // replaced by 120; of two equal incomes the one listed first stays.
        if (!nearest || liesBeyond(nearest->RawIncome, job->RawIncome)) nearest = job;
    }
    return nearest;
}

void DataObjectController::CheckPlayerGoldCountForNextJob(CountryType country) {
    const JobPtr next = GetNextJob(country);
    if (!next || next->Price <= Player.Cash) return;
    const std::int64_t missingCash = Saturating::Subtract(next->Price, Player.Cash);
    // Rounds up without a remainder test: at a gold price of 100, missing 200 needs 2 and missing
    // 201 needs 3. The early return above guarantees that at least 1 is missing.
    const int needed = Saturating::AddInt((missingCash - 1) / Tuning().GoldPrice, 1);
    if (Player.GoldCount < needed) AddPlayerGold(Saturating::AddInt(needed, -std::int64_t{Player.GoldCount}));
}

// Lists every residence and account on offer, not just the player's own, with residences first.
std::vector<KorvelSafeCapacityPlace> DataObjectController::GetPlayerKorvelSafeCapacityPlaces(
    CountryFilter country) const {
    std::vector<KorvelSafeCapacityPlace> places;
    for (const auto& estate : GetAllResidenceEstates(country)) {
        places.push_back(PlaceOf(*estate, estate->Id, KorvelSafeCapacityPlaceType::Estate));
    }
    for (const auto& account : GetAllBankAccounts(country)) {
        places.push_back(PlaceOf(*account, account->BankAccountId, KorvelSafeCapacityPlaceType::Bank));
    }
    return places;
}

// Looks at bank accounts alone and gives 0 when there are none.
std::int64_t DataObjectController::GetMaxKorvelSafeCapacity(CountryType country) const {
    std::int64_t largest = 0;
    for (const auto& account : GetAllBankAccounts(country)) largest = std::max(largest, account->KorvelSafeCapacity);
    return largest;
}

int DataObjectController::GetFinishOperationGoldCountByMonthCount(int monthCount) const {
    return Saturating::MultiplyInt(monthCount, Tuning().FinishOperationMonthCountFactor);
}

}  // namespace Korvel::DataObject
