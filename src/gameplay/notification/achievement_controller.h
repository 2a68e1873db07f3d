// Tells the player of each achievement level as it is reached.
#pragma once

#include <optional>

#include "kit/behaviour_base.h"
#include "model/facade/achievement_watcher.h"

namespace Korvel::GamePlay::InternalNotification {

class AchievementController final : public BehaviourBase {
public:
    static inline Handle<AchievementController> Instance;

    void Init() override;

    // Stores and announces every level of the achievement that is not done yet and passes the test.
    void CheckCompletedAchievement(AchievementType type, const DataObject::AchievementWatcher::LevelTest& test) {
        if (watcher_) watcher_->CheckCompletedAchievement(type, test);
    }

private:
    std::optional<DataObject::AchievementWatcher> watcher_;
};

}  // namespace Korvel::GamePlay::InternalNotification
