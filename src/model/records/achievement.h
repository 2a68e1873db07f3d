// Achievements and their levels.
#pragma once

#include <string>
#include <vector>

#include "model/enums/tasks.h"
#include "model/records/data_object.h"

namespace Korvel::DataObject {

struct AchievementLevel : DataObjectBase {
    int AchievementId = 0;
    int Level = 1;
    // The reward.
    int GoldCount = 0;
    std::string Description;
    // The goal has been reached; the reward has been collected.
    bool IsDone = false;
    bool IsTakeGold = false;
};

struct Achievement : DataObjectBase {
    int AchievementId = 0;
    AchievementType Type{};
    std::string Name;
    std::string Picture = "emoji/trophy";
    std::vector<AchievementLevelPtr> AchievementLevels;

    // The lowest level whose reward is still to be collected, or a closing level that says that all is done.
    AchievementLevelPtr CurrentAchievementLevel() const;
};

}  // namespace Korvel::DataObject
