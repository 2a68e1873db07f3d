// The one file to which the build gives the version.
#include "core/kit/version.h"

namespace Korvel {

const char* AppVersion() {
    return VELMORA_VERSION;
}

}  // namespace Korvel
