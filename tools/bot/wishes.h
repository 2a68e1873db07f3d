// Everything that the bot wants where it is, each with the conditions and the effect of its dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bot/game.h"

namespace Bot {

struct Wish {
    // Names the catalogue's row, such as "job 12".
    std::string Name;
    int Level = 0;
    // The cash that must be at hand.
    std::int64_t Price = 0;
    // Whether the dialog's button is enabled, level and cash apart.
    std::function<bool()> IsAllowed = [] { return true; };
    // Presses that button.
    std::function<void()> Request;
    // Asked only after the request. True once the operation has been collected.
    std::function<bool()> IsGranted;
    bool IsRequested = false;
};

// The most urgent first: papers, room for cash, then level by level jobs, assets and degrees, and at last journeys
// and charities. The wishes are void once the player has travelled.
std::vector<Wish> WishesOf(Game& game);

}  // namespace Bot
