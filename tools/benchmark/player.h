// The player who is measured: thirty jobs, each with an accountant, and a safe with room for what they bring.
#pragma once

#include <filesystem>

#include "driver/driver.h"

namespace Bench {

// Turns a new game into that player's, and plays until the home view is up.
void BecomePlayer(Korvel::Drive::Driver& driver);
// Flies into the running event, which needs a server, and takes up to thirty jobs there too.
void EnterEvent(Korvel::Drive::Driver& driver);
// Writes the player as having quit a moment ago. Throws when the folder holds a saved game already.
void MakeSave(const std::filesystem::path& folder);

}  // namespace Bench
