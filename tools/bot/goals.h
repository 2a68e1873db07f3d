// The achievements, for a game that has no screens to watch over them.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bot/game.h"
#include "engine/handle.h"

namespace Bot {

// Marks an achievement's level as done when the hub tells of its goal.
class GoalWatcher final : public Engine::Tracked {
public:
    explicit GoalWatcher(Game& game);

private:
    template <class Goal, class Test>
    void Check(Korvel::AchievementType type, const std::vector<Goal>& goals, Test isMet);

    Game& game_;
    // The levels marked so far, as pairs of type and index.
    std::set<std::pair<Korvel::AchievementType, std::size_t>> done_;
};

// Takes the gold of every level that is done and next in its achievement.
void CollectRewards(Facade& facade);

// The names of the levels that are not done.
std::vector<std::string> OpenGoals(const Facade& facade);

}  // namespace Bot
