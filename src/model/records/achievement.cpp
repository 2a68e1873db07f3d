// Achievements and their levels.
#include "model/records/achievement.h"

#include "kit/farsi_text.h"

namespace Korvel::DataObject {

// Picks the uncollected level in one pass over a list in any order, or builds a fresh closing
// record that never joins the list.
AchievementLevelPtr Achievement::CurrentAchievementLevel() const {
    AchievementLevelPtr current;
    for (const auto& level : AchievementLevels) {
        // IsDone plays no part; of equal levels the first stays.
        if (!level->IsTakeGold && (!current || level->Level < current->Level)) current = level;
    }
    if (current) return current;

    auto closing = std::make_shared<AchievementLevel>();
    closing->AchievementId = AchievementId;
    closing->Level = 4;
    closing->Description = Resources::FarsiText::MamooriatAnjamShod;
    closing->IsDone = true;
    closing->IsTakeGold = true;
    return closing;
}

}  // namespace Korvel::DataObject
