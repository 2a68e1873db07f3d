// The game's version.
#pragma once

namespace Korvel {

// Such as "1.0.0".
const char* AppVersion();

}  // namespace Korvel
