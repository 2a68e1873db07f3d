// Which event counts for which achievement, and how.
#include "model/facade/achievement_watcher.h"

#include <algorithm>

#include "model/facade/helpers.h"

namespace Korvel::DataObject {

// A level without a goal is never reached.
template <class Goal, class Test>
void AchievementWatcher::Check(AchievementType type, const std::vector<Goal>& goals, Test isReached) {
    // Level numbers start at 1, so goals[0] belongs to level 1. The loop does not stop at the
    // first match, as one event can reach several levels.
    for (int number = 1; number <= std::ssize(goals); ++number) {
        // The goal is tested first, so an unmet level never enters the set. The emplace then fails
        // for a level already in it, which keeps CompleteLevel to one call per level from here.
        if (isReached(goals[number - 1]) && reached_.emplace(type, number).second) CompleteLevel(type, number);
    }
}

// For goals that name a kind, not an amount: with goals {A, B}, the value B reaches level 2 and
// leaves level 1 open.
template <class Goal>
void AchievementWatcher::CheckEqual(AchievementType type, const std::vector<Goal>& goals, Goal value) {
    Check(type, goals, [value](Goal goal) { return value == goal; });
}

// With goals 10, 50 and 100, a value of 60 reaches levels 1 and 2 at once.
void AchievementWatcher::CheckAtLeast(AchievementType type, const std::vector<std::int64_t>& goals,
                                      std::int64_t value) {
    Check(type, goals, [value](std::int64_t goal) { return value >= goal; });
}

AchievementWatcher::AchievementWatcher(DataObjectController& game, KorvelEventController& hub,
                                       const EditorDataObject::AchievementLevelValue& goals)
    : game_(&game) {
    using enum AchievementType;
    hub.OnPlayerTakeJob.Subscribe(this,
                                  [this, &goals] { CheckAtLeast(TakeJob, goals.TakeJobLevels, std::ssize(Jobs())); });
    // The amount is compared as the event brings it. No sum is kept here, so two events of 600 do
    // not reach a goal of 1000.
    hub.OnPlayerTakeIncome.Subscribe(
        this, [this, &goals](std::int64_t income) { CheckAtLeast(TakeIncome, goals.TakeIncomeLevels, income); });
    hub.OnPlayerLevelUp.Subscribe(this,
                                  [this, &goals](int level) { CheckAtLeast(LevelUp, goals.PlayerLevelLevels, level); });
    hub.OnPlayerCashSafeCapacityIsFull.Subscribe(this, [this, &goals](std::int64_t capacity) {
        CheckAtLeast(CashSafeCapacityIsFull, goals.CashSafeCapacityLevels, capacity);
    });
    hub.OnPayGold.Subscribe(this, [this, &goals](int gold) { CheckAtLeast(PayGold, goals.PayGoldLevels, gold); });
    // The event carries no number, so the jobs are counted afresh each time.
    hub.OnAutoCalculateIncome.Subscribe(this, [this, &goals] {
        CheckAtLeast(AutoCalculateIncome, goals.JobHasAutoCalculateIncomeCountLevels,
                     std::ranges::count_if(Jobs(), &JobBase::IsAutoCalculateIncome));
    });
    hub.OnTakePlayerResidence.Subscribe(this, [this, &goals](PlayerResidenceType residence) {
        CheckEqual(TakePlayerResidence, goals.TakeResidenceEstateTypeLevels, residence);
    });
    hub.OnRequestPlayerCard.Subscribe(this, [this, &goals](PlayerCardType card) {
        CheckEqual(RequestNationalCard, goals.RequestPlayerCardLevels, card);
    });
    hub.OnTakeEducationDegree.Subscribe(this, [this, &goals](const EducationPtr& education) {
        // A degree can also complete a level of RequestNationalCard, so the licence is checked
        // beside the education's own goals.
        CheckDrivingLicence(education->EducationId);
        CheckEqual(TakeEducationDegree, goals.EducationIdLevels, education->EducationId);
    });
    hub.OnBuyAssets.Subscribe(this, [this, &goals](AssetType type, int id) {
        Check(BuyAssets, goals.BuyAssetsLevels, [&](const auto& goal) { return goal.Type == type && goal.Id == id; });
    });
    // This path skips reached_, so the facade may raise the signal repeatedly; the IsDone test in
    // CheckCompletedAchievement absorbs the repeats.
    game.OnAchievementLevelReached.Subscribe(this, &AchievementWatcher::CompleteLevel);
}

void AchievementWatcher::CheckCompletedAchievement(AchievementType type, const LevelTest& test) {
    const AchievementPtr achievement = game_ ? game_->GetAchievementByType(type) : nullptr;
    if (!achievement) return;
    for (const AchievementLevelPtr& level : achievement->AchievementLevels) {
        // Skipping done levels first avoids a second save and a second OnLevelCompleted.
        if (level->IsDone || !test(*level)) continue;
        game_->SavePlayerAchievementLevel(level->AchievementId, level->Level, {.isDone = true});
        OnLevelCompleted(level);
    }
}

void AchievementWatcher::CompleteLevel(AchievementType type, int number) {
    // The number is matched against the level's own Level field, not its position in the list. If
    // no level has it, nothing happens.
    CheckCompletedAchievement(type, [number](const AchievementLevel& level) { return level.Level == number; });
}

void AchievementWatcher::CheckDrivingLicence(int educationId) {
    // The education is looked up in the player's current country, whereas the facade's own licence
    // check reads Iran.
    const EducationPtr education = game_ ? game_->GetEducationById(game_->PlayerCountryType(), educationId) : nullptr;
    if (education && education->HasQuestion && IsCarDrivingLicence(education)) {
        CompleteLevel(AchievementType::RequestNationalCard, DrivingLicenceLevel);
    }
}

std::vector<JobPtr> AchievementWatcher::Jobs() const {
    return game_ ? game_->GetAllPlayerJobs(std::nullopt) : std::vector<JobPtr>();
}

}  // namespace Korvel::DataObject
