// Reads a packaged sound as the game's mixer does.
#pragma once

#include <filesystem>

#include "sound_meter/meter.h"

namespace SoundMeter {

// A .wav or an .mp3 file, at its own rate. Throws std::runtime_error.
Sound ReadSound(const std::filesystem::path& path, bool isLoop);

}  // namespace SoundMeter
