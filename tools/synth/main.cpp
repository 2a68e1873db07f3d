// velmora_synth: renders one score as a sound file.
#include <exception>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "synth/audio_file.h"
#include "synth/mixer.h"
#include "synth/score.h"

// Exits with 2 for a wrong call, 1 for a failure and 0 once the sound is written.
int main(int argumentCount, char** arguments) {
    if (argumentCount != 3) {
        fmt::print(stderr, "Usage: velmora_synth SCORE OUTPUT.wav|OUTPUT.mp3\n");
        return 2;
    }
    try {
        std::ifstream text(arguments[1]);
        if (!text) throw std::runtime_error(fmt::format("cannot read {}", arguments[1]));
        // The output is opened only after the whole score is read and mixed, so a faulty score
        // leaves an earlier output as it was.
        Synth::WriteAudioFile(arguments[2], Synth::Mix(Synth::ReadScore(text, arguments[1])));
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
