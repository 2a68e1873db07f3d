// The revolver game: the cylinder spins, and some of its six chambers win.
#pragma once

#include <set>

#include "screens/mini_games/mini_game_play_base.h"

namespace Korvel::GamePlay::Dialog {

class GamePlayRussianRoulette final : public MiniGameOfChance {
public:
    std::set<int> WinIds;

    bool IsWin(int number) const override { return WinIds.contains(number); }
};

}  // namespace Korvel::GamePlay::Dialog
