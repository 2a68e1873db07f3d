// A piece of music or a sound effect, read from the text form that assets/scores/README.md describes.
#pragma once

#include <istream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "synth/voice.h"

namespace Synth {

// Times are in seconds.
struct Note {
    const Synth::Voice* Voice = nullptr;
    double Start = 0;
    double Length = 0;
    double Hertz = 0;
    double Gain = 1;
    bool IsTremolo = false;
};

struct Score {
    std::vector<Note> Notes;
    // Zero for a sound that plays once.
    double LoopSeconds = 0;
    // How much of the room's echo is heard, from 0 to 1.
    double Room = 0;
    // The level to mix to, in dB below full scale: the mean of a loop, or the loudest moment of any other sound.
    double Loudness = -20;
    // The highest that the wave may reach, in dB below full scale. Louder moments are held under it by a limiter, so
    // that the game's mix has room for a sound over the music.
    double Peak = -3;
};

// Its text is "file:line: what is wrong".
class ScoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ScoreError. The file name is only for its text.
Score ReadScore(std::istream& text, std::string_view fileName);

}  // namespace Synth
