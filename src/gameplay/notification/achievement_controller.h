// Watches the game's events for the goals of the achievements.
#pragma once

#include <functional>

#include "core/kit/behaviour_base.h"
#include "model/enums/tasks.h"
#include "model/records/achievement.h"
#include "model/records/pointers.h"

namespace Korvel::GamePlay::InternalNotification {

class AchievementController final : public BehaviourBase {
public:
    using LevelTest = std::function<bool(const DataObject::AchievementLevel&)>;

    static inline Handle<AchievementController> Instance;

    void Init() override;

    // Stores and announces every level of the achievement that is not done yet and passes the test.
    static void CheckCompletedAchievement(AchievementType type, const LevelTest& test);
};

}  // namespace Korvel::GamePlay::InternalNotification
