// Lists the achievements and pays their rewards.
#include "screens/achievements/achievement.h"

#include <utility>
#include <vector>

#include "app/main.h"
#include "gameplay/game_play_controller.h"

namespace Korvel::GamePlay {

// Fills the list once at the start and listens for rows whose gold is taken. After that the list
// is rebuilt on two occasions: when the page is enabled after a new achievement was completed, and
// after a reward was paid. Each rebuild reads the achievements from the game again, so changes
// must be written there first.
void Achievement::Init() {
    FillAllAchievementsDataListView();
    AchievementsDataListViewObject->OnTakeGold.Subscribe(this, &Achievement::TakeGold);
}

void Achievement::Enabled() {
    // Reads and clears the flag in one step, so one completion causes one rebuild. Without it the
    // list and the notification are left as they are.
    if (!std::exchange(GamePlayController::Instance->IsCompletedNewAchievement, false)) return;
    FillAllAchievementsDataListView();
    Game().RemoveNotification(InternalNotificationType::AchievementPassed);
}

void Achievement::FillAllAchievementsDataListView() {
    std::vector<DataObject::AchievementDataListViewItem> items;
    for (const AchievementPtr& achievement : Game().GetAllAchievements()) {
        const AchievementLevelPtr level = achievement->CurrentAchievementLevel();
        auto& item = items.emplace_back();
        // Keeps the level record with the row, so that TakeGold can get it back by a cast.
        item.Source = level;
        item.Id = achievement->AchievementId;
        // The item is already in the vector, so the size counts it and the first row gets 1.
        item.RowNumber = static_cast<int>(items.size());
        item.Title = Fa::ToFaString(achievement->Name);
        item.Description = Fa::ToFaString(level->Description);
        item.Picture = achievement->Picture;
        item.Level = level->Level;
        item.GoldCount = level->GoldCount;
        item.IsDone = level->IsDone;
    }
    AchievementsDataListViewObject->Fill(items);
}

void Achievement::TakeGold(const AchievementDataListViewRow& row) {
    const auto level = As<DataObject::AchievementLevel>(row.AchievementDataListViewItem.Source);
    Game().UpdatePlayerAchievementLevel(level->AchievementId, level->Level, {.isDone = true, .isTakeGold = true});
    Game().AddPlayerGold(level->GoldCount);

    // The row stays under the finger, as its next level may be waiting too.
    const float position = AchievementsDataListViewObject->ScrollPosition();
    // Clears the rows, including the one passed in, so row must not be used from here on. The
    // level and the position were read beforehand for that reason.
    FillAllAchievementsDataListView();
    AchievementsDataListViewObject->ScrollTo(position);
}

}  // namespace Korvel::GamePlay
