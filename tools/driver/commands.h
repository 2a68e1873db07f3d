// The driver's text protocol: a command a line, each answered by a line of JSON.
#pragma once

#include <iosfwd>
#include <string>

#include "driver/driver.h"

namespace Korvel::Drive {

// Carries out one command and answers it with one line of JSON, without its line break.
std::string Answer(Driver& driver, const std::string& command);

// Returns once the game has quit, which the end of the input also makes it do.
void Serve(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace Korvel::Drive
