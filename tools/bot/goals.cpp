// Which event of the hub meets which goal.
#include "bot/goals.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "model/records.h"

namespace Bot {

using namespace Korvel;

template <class Goal, class Test>
void GoalWatcher::Check(AchievementType type, const std::vector<Goal>& goals, Test isMet) {
    for (std::size_t i = 0; i < goals.size(); ++i) {
        if (!isMet(goals[i]) || !done_.emplace(type, i).second) continue;
        game_->SavePlayerAchievementLevel(game_->GetAchievementByType(type)->AchievementId, static_cast<int>(i) + 1,
                                          {.isDone = true});
    }
}

GoalWatcher::GoalWatcher(Game& game) : game_(game) {
    using enum AchievementType;
    const auto& goals = game.Catalogue.AchievementLevelValue;
    KorvelEventController& hub = game.Hub;
    const auto reach = [this](AchievementType type, const std::vector<std::int64_t>& amounts) {
        return [this, type, &amounts](std::int64_t value) {
            Check(type, amounts, [&](std::int64_t goal) { return value >= goal; });
        };
    };
    const auto match = [this]<class Goal>(AchievementType type, const std::vector<Goal>& things) {
        return [this, type, &things](Goal value) { Check(type, things, [&](Goal goal) { return value == goal; }); };
    };

    hub.OnPlayerTakeIncome.Subscribe(this, reach(TakeIncome, goals.TakeIncomeLevels));
    hub.OnPlayerLevelUp.Subscribe(this, reach(LevelUp, goals.PlayerLevelLevels));
    hub.OnPlayerCashSafeCapacityIsFull.Subscribe(this, reach(CashSafeCapacityIsFull, goals.CashSafeCapacityLevels));
    hub.OnPayGold.Subscribe(this, reach(PayGold, goals.PayGoldLevels));
    hub.OnTakePlayerResidence.Subscribe(this, match(TakePlayerResidence, goals.TakeResidenceEstateTypeLevels));
    hub.OnRequestPlayerCard.Subscribe(this, match(RequestNationalCard, goals.RequestPlayerCardLevels));
    hub.OnPlayerTakeJob.Subscribe(
        this, [this, check = reach(TakeJob, goals.TakeJobLevels)] { check(std::ssize(game_->GetAllPlayerJobs({}))); });
    hub.OnAutoCalculateIncome.Subscribe(
        this, [this, check = reach(AutoCalculateIncome, goals.JobHasAutoCalculateIncomeCountLevels)] {
            check(std::ranges::count_if(game_->GetAllPlayerJobs({}), &DataObject::JobBase::IsAutoCalculateIncome));
        });
    hub.OnTakeEducationDegree.Subscribe(
        this, [&hub, check = match(TakeEducationDegree, goals.EducationIdLevels)](const EducationPtr& degree) {
            check(degree->EducationId);
            if (degree->Field == EducationField::RanandegiMashin && degree->HasQuestion &&
                degree->QuestionCategory == EducationQuestionCategory::AieenNamehMashin) {
                hub.RequestPlayerCard(PlayerCardType::DrivingLicence);
            }
        });
    hub.OnBuyAssets.Subscribe(this, [this, &goals](AssetType type, int id) {
        Check(BuyAssets, goals.BuyAssetsLevels, [&](const auto& goal) { return goal.Type == type && goal.Id == id; });
    });
}

void CollectRewards(Facade& facade) {
    for (const AchievementPtr& achievement : facade.GetAllAchievements()) {
        for (const AchievementLevelPtr& level : achievement->AchievementLevels) {
            if (!level->IsDone) break;
            if (level->IsTakeGold) continue;
            facade.UpdatePlayerAchievementLevel(level->AchievementId, level->Level,
                                                {.isDone = true, .isTakeGold = true});
            facade.AddPlayerGold(level->GoldCount);
        }
    }
}

std::vector<std::string> OpenGoals(const Facade& facade) {
    std::vector<std::string> names;
    for (const AchievementPtr& achievement : facade.GetAllAchievements()) {
        for (const AchievementLevelPtr& level : achievement->AchievementLevels) {
            if (!level->IsDone)
                names.push_back(fmt::format("achievement {}, level {}", level->AchievementId, level->Level));
        }
    }
    return names;
}

}  // namespace Bot
