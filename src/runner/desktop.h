// Plays the game in a window, in real time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "runner/runner.h"

namespace Korvel {

// Returns when the game has quit. Throws, with one line for the player, when it cannot start.
void PlayOnDesktop(const RunnerOptions& options, std::optional<Platform::PixelSize> windowSize);

// For a player who started the game from the desktop's menu, and has no terminal to read the cause in.
void NotifyOfFailedStart(const std::string& cause);

// Reads a size such as "540x960" from the command line. Throws for anything else.
Platform::PixelSize ParseWindowSize(std::string_view text);

}  // namespace Korvel
