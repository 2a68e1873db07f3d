// Stores sound as a file.
#pragma once

#include <filesystem>

#include "synth/voice.h"

namespace Synth {

// Writes a .wav or an .mp3 file, by the path's extension, and makes its folder. Throws std::runtime_error.
void WriteAudioFile(const std::filesystem::path& path, const Samples& sound);

}  // namespace Synth
