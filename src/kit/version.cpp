// The one file to which the build gives the version.
#include "kit/version.h"

namespace Korvel {

const char* AppVersion() {
    return VELMORA_VERSION;
}

}  // namespace Korvel
