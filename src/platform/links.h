// Opens pages outside the game.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/process.h"

namespace Platform {

// A phone hands the link to the app that it names. The desktop has no such apps and opens the web address.
struct Link {
    std::string WebAddress;
    std::string AppPackage;
    // What the app is given, where that is not the web address.
    std::string AppAddress;
    // Asks the app to edit the page rather than show it, as for writing a review.
    bool IsEdit = false;
};

inline bool IsWebAddress(std::string_view address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Throws when the link cannot be opened.
    virtual void Open(const Link& link) = 0;
};

// Opens http and https addresses, and no others, in the user's browser.
class DesktopLinkOpener final : public LinkOpener {
public:
    explicit DesktopLinkOpener(Launcher launch = Launch) : launch_(std::move(launch)) {}

    void Open(const Link& link) override;

private:
    Launcher launch_;
};

}  // namespace Platform
