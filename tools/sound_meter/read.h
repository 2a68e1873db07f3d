// Reads a packaged sound as the game's mixer does.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sound_meter/meter.h"

namespace SoundMeter {

// A .wav or an .mp3 file, at its own rate, as one channel. Throws std::runtime_error.
Sound ReadSound(const std::filesystem::path& path, bool isLoop);

// What the mixer wrote in place of a sound card (SDL's disk audio driver): stereo in 32-bit floating point at the
// mixer's rate. A sound in the middle of both channels reads 3 LU louder than its own file does, as the ear hears two
// speakers.
Sound ReadRecording(const std::filesystem::path& path);

struct Packaged {
    std::filesystem::path Path;
    // Its folder and stem, such as "sounds/Cash" or "events/silk-road".
    std::string Name;
    const Group* Kind = nullptr;
};

// The effects and the loops in a build folder, in the order of their names. Throws std::runtime_error when the folder
// lacks the effects or the music, or holds a file that the game cannot play as one.
std::vector<Packaged> FindSounds(const std::filesystem::path& folder);

}  // namespace SoundMeter
