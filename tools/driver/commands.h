// The driver's text protocol: a command a line, each answered by a line of JSON.
#pragma once

#include <iosfwd>

#include "driver/driver.h"

namespace Korvel::Drive {

// Returns once the game has quit, which the end of the input also makes it do.
void Serve(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace Korvel::Drive
