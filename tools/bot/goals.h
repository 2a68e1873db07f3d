// The bot's rewards, and the achievements that it has missed.
#pragma once

#include <string>
#include <vector>

#include "bot/game.h"

namespace Bot {

// Takes the gold of every level that is done and next in its achievement.
void CollectRewards(Facade& facade);

// The names of the levels that are not done.
std::vector<std::string> OpenGoals(const Facade& facade);

}  // namespace Bot
