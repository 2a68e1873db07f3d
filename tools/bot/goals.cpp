// Walks the levels of the achievements.
#include "bot/goals.h"

#include <fmt/format.h>

#include "model/records.h"

namespace Bot {

using namespace Korvel;

// Both functions walk the levels of all achievements in the order the facade gives them, one to
// pay out rewards and the other to name what is still open.
void CollectRewards(Facade& facade) {
    for (const AchievementPtr& achievement : facade.GetAllAchievements()) {
        for (const AchievementLevelPtr& level : achievement->AchievementLevels) {
            // An open level holds back those behind it: with levels done, open, done, only the
            // first pays.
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
