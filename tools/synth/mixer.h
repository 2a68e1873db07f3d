// Turns a score into sound.
#pragma once

#include "synth/score.h"
#include "synth/voice.h"

namespace Synth {

// Plays the score in its room and at its loudness, or more quietly if that would clip. What still rings at the end of
// a loop is heard at its start, so the seam is like any other moment; any other sound fades to silence.
Samples Mix(const Score& score);

}  // namespace Synth
