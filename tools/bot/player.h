// A plain, patient player, who plays the whole game through the facade on a clock moved by hand.
#pragma once

#include "bot/game.h"
#include "bot/report.h"
#include "platform/clock.h"

namespace Bot {

// Plays Iran, then each other ready country, then each built event, every one until nothing is left to get there.
//
// It stays twenty minutes on arriving, and from then on looks in five times a day for three minutes. Its only gold
// is that of the start and of achievements, and it goes to accountants and journeys. It watches no video, spins no
// wheel, plays no mini-game and hurries no operation, so a keen player is faster.
//
// The clock must be the current environment's.
Report PlayEverything(Game& game, Platform::ManualClock& clock);

}  // namespace Bot
