// Answers the game's requests.
#include "abuse/host.h"

#include <utility>

#include "platform/files.h"

namespace Abuse {

// clock_ is declared before server_, so it is already built when passed here.
Host::Host(const std::filesystem::path& dataFolder)
    : server_(dataFolder, Platform::ExecutableFolder() / "events", clock_) {}

void Host::SetTime(Platform::DateTime now) {
    const std::lock_guard lock(mutex_);
    clock_.Set(now);
}

void Host::SetSpoiler(Spoiler spoiler) {
    const std::lock_guard lock(mutex_);
    spoiler_ = std::move(spoiler);
}

LocalServer::Response Host::Answer(const LocalServer::Request& request) {
    // Held across the answer and the spoiler, so a spoiler may keep state between calls, and a new
    // time or spoiler waits for the next request.
    const std::lock_guard lock(mutex_);
    LocalServer::Response response = server_.Answer(request);
    if (spoiler_) spoiler_(request, response);
    return response;
}

}  // namespace Abuse
