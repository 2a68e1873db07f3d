// Starts the desktop's helper programs.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform {

// A program, found on the PATH, and its arguments. No shell ever reads them.
using Command = std::vector<std::string>;
using Launcher = std::function<void(const Command&)>;

// Does not wait for the program. Throws when it cannot be started, and reports nothing of how it ends.
void Launch(const Command& command);

}  // namespace Platform
