// The three ways in which the game is abused. Each runs in a Child, counts what it did and throws on the first fault.
#pragma once

#include "abuse/child.h"
#include "abuse/session.h"

namespace Abuse {

// Plays at random. Any four seeds in a row cover a new and a rich player, each with the tutorial on and off.
void PlayAtRandom(const Plan& plan, Tally& counts);
// Kills one player's game again and again, and compares what was saved with the frames that it had finished.
void KillAtRandom(const Plan& plan, Tally& counts);
// Damages a saved game, its folder or the server's replies, in one way after another, and plays on.
void DamageAtRandom(const Plan& plan, Tally& counts);

// So many cases in a row hold every kind of damage.
int DamageKindCount();

using Trial = void (*)(const Plan&, Tally&);

inline Outcome Run(Trial trial, const Plan& plan) {
    return Child([&](Tally& counts) { trial(plan, counts); }).Wait();
}

}  // namespace Abuse
