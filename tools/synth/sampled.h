// Notes of the sampled instruments of a General MIDI sound font.
#pragma once

#include "synth/voice.h"

namespace Synth {

// One note of a voice that names an instrument, from its attack to silence, at exactly that pitch: the nearest key
// of the font is tuned to it, so koron and sori keep their quarter tones. Throws std::runtime_error when the sound
// font cannot be read.
Samples PlaySampledNote(const Voice& voice, double hertz, double seconds);

}  // namespace Synth
