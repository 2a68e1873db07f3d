// Which event counts for which achievement, and how.
#include "gameplay/notification/achievement_controller.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "core/app/main.h"
#include "core/kit/fa.h"
#include "core/kit/farsi_text.h"
#include "gameplay/game_play_controller.h"
#include "gameplay/view_controller.h"

namespace Korvel::GamePlay::InternalNotification {
namespace {

using DataObject::AchievementLevel;

const EditorDataObject::AchievementLevelValue& Goals() {
    return Catalogue().AchievementLevelValue;
}

// A level without a goal is never reached.
template <class Goal, class Test>
void Check(AchievementType type, const std::vector<Goal>& goals, Test isReached) {
    AchievementController::CheckCompletedAchievement(type, [&](const AchievementLevel& level) {
        return level.Level >= 1 && level.Level <= std::ssize(goals) && isReached(goals[level.Level - 1]);
    });
}

void CheckAtLeast(AchievementType type, const std::vector<std::int64_t>& goals, std::int64_t value) {
    Check(type, goals, [value](std::int64_t goal) { return value >= goal; });
}

template <class Goal>
void CheckEqual(AchievementType type, const std::vector<Goal>& goals, Goal value) {
    Check(type, goals, [value](Goal goal) { return value == goal; });
}

void CompleteLevel(AchievementType type, int number) {
    AchievementController::CheckCompletedAchievement(
        type, [number](const AchievementLevel& level) { return level.Level == number; });
}

void CheckEducation(const EducationPtr& taken) {
    // The driving licence is a degree, but counts as the third of the documents.
    constexpr int drivingLicenceLevel = 3;
    const EducationPtr education = Game().GetEducationById(Game().PlayerCountryType(), taken->EducationId);
    if (education && education->Field == EducationField::RanandegiMashin && education->HasQuestion &&
        education->QuestionCategory == EducationQuestionCategory::AieenNamehMashin) {
        CompleteLevel(AchievementType::RequestNationalCard, drivingLicenceLevel);
    }
    CheckEqual(AchievementType::TakeEducationDegree, Goals().EducationIdLevels, taken->EducationId);
}

}  // namespace

void AchievementController::Init() {
    Instance = this;
    KorvelEventController& hub = Hub();
    hub.OnPlayerTakeJob.Subscribe(this, [] {
        CheckAtLeast(AchievementType::TakeJob, Goals().TakeJobLevels, std::ssize(Game().GetAllPlayerJobs({})));
    });
    hub.OnPlayerTakeIncome.Subscribe(
        this, [](std::int64_t income) { CheckAtLeast(AchievementType::TakeIncome, Goals().TakeIncomeLevels, income); });
    hub.OnPlayerLevelUp.Subscribe(
        this, [](int level) { CheckAtLeast(AchievementType::LevelUp, Goals().PlayerLevelLevels, level); });
    hub.OnPlayerCashSafeCapacityIsFull.Subscribe(this, [](std::int64_t capacity) {
        CheckAtLeast(AchievementType::CashSafeCapacityIsFull, Goals().CashSafeCapacityLevels, capacity);
    });
    hub.OnPayGold.Subscribe(this,
                            [](int gold) { CheckAtLeast(AchievementType::PayGold, Goals().PayGoldLevels, gold); });
    hub.OnAutoCalculateIncome.Subscribe(this, [] {
        const auto count =
            std::ranges::count_if(Game().GetAllPlayerJobs({}), &DataObject::JobBase::IsAutoCalculateIncome);
        CheckAtLeast(AchievementType::AutoCalculateIncome, Goals().JobHasAutoCalculateIncomeCountLevels, count);
    });
    hub.OnTakePlayerResidence.Subscribe(this, [](PlayerResidenceType residence) {
        CheckEqual(AchievementType::TakePlayerResidence, Goals().TakeResidenceEstateTypeLevels, residence);
    });
    hub.OnRequestPlayerCard.Subscribe(this, [](PlayerCardType card) {
        CheckEqual(AchievementType::RequestNationalCard, Goals().RequestPlayerCardLevels, card);
    });
    hub.OnTakeEducationDegree.Subscribe(this, &CheckEducation);
    hub.OnBuyAssets.Subscribe(this, [](AssetType type, int id) {
        Check(AchievementType::BuyAssets, Goals().BuyAssetsLevels,
              [&](const auto& goal) { return goal.Type == type && goal.Id == id; });
    });
    Game().OnAchievementLevelReached.Subscribe(this, &CompleteLevel);
}

void AchievementController::CheckCompletedAchievement(AchievementType type, const LevelTest& test) {
    const AchievementPtr achievement = Game().GetAchievementByType(type);
    if (!achievement) return;
    for (const AchievementLevelPtr& level : achievement->AchievementLevels) {
        if (level->IsDone || !test(*level)) continue;
        Game().SavePlayerAchievementLevel(level->AchievementId, level->Level, {.isDone = true});
        GamePlayController::Instance->IsCompletedNewAchievement = true;

        DataObject::InternalNotification notification;
        notification.Type = InternalNotificationType::AchievementPassed;
        notification.RemoveType = TaskItemRemoveType::Manual;
        notification.SourceId = level->AchievementId;
        notification.Text = Fa::ToFaString(fmt::format(Resources::FarsiText::MamooriatXAnjamShod, level->Description));
        notification.Action = [] { Views().ShowGamePlayAchievement(); };
        Game().AddNotification(notification);
    }
}

}  // namespace Korvel::GamePlay::InternalNotification
