// Hands web addresses to the desktop.
#include "platform/links.h"

#include <stdexcept>

namespace Platform {

void DesktopLinkOpener::Open(const Link& link) {
    const std::string& address = link.WebAddress;
    // The desktop would as readily run a local file or take the text for an option.
    if (!IsWebAddress(address)) {
        throw std::invalid_argument("cannot open \"" + address + "\": it is not a web address");
    }
    launch_({"xdg-open", address});
}

}  // namespace Platform
