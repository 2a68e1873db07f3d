// Turns a completed level into the ticker's entry and the menu's mark.
#include "gameplay/notification/achievement_controller.h"

#include <fmt/format.h>

#include "app/main.h"
#include "gameplay/game_play_controller.h"
#include "gameplay/view_controller.h"
#include "kit/fa.h"
#include "kit/farsi_text.h"

namespace Korvel::GamePlay::InternalNotification {
namespace {

// Announce hangs on the watcher's signal, so each level it reports sets the new-achievement flag
// and queues a notification whose action opens the achievement view.
void Announce(const AchievementLevelPtr& level) {
    GamePlayController::Instance->IsCompletedNewAchievement = true;

    DataObject::InternalNotification notification;
    notification.Type = InternalNotificationType::AchievementPassed;
    notification.RemoveType = TaskItemRemoveType::Manual;
    // The id is the achievement's, not the level's, so levels of one achievement share it.
    notification.SourceId = level->AchievementId;
    notification.Text = Fa::ToFaString(fmt::format(Resources::FarsiText::MamooriatXAnjamShod, level->Description));
    notification.Action = [] { Views().ShowGamePlayAchievement(); };
    Game().AddNotification(notification);
}

}  // namespace

void AchievementController::Init() {
    Instance = this;
    // Until this runs watcher_ is empty and CheckCompletedAchievement does nothing. The
    // subscription is made on the watcher that emplace returns.
    watcher_.emplace(Game(), Hub(), Catalogue().AchievementLevelValue).OnLevelCompleted.Subscribe(this, &Announce);
}

}  // namespace Korvel::GamePlay::InternalNotification
