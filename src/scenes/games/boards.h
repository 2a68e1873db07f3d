// The boards of the three mini-games. Each carries its game's script on its own object.
#pragma once

#include <string_view>

#include "scenes/widgets/node.h"
#include "screens/mini_games/mini_game_play_base.h"

namespace Korvel::Scenes {

Node DiceBoard();
Node RevolverBoard();
Node MemoryBoard();

// A table with the prop on it, over the status line, the game's own controls and its one button.
Node ChanceBoard(const Node& node, GamePlay::Dialog::MiniGameOfChance& game, const Node& table, const Nodes& controls,
                 std::string_view caption);

}  // namespace Korvel::Scenes
