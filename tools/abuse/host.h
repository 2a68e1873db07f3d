// The real local server, with a clock that follows the game's and a way to spoil its replies.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include "platform/clock.h"
#include "server/game_server.h"
#include "server/loopback_server.h"

namespace Abuse {

class Host {
public:
    // Runs on the server's threads, one call at a time.
    using Spoiler = std::function<void(const LocalServer::Request&, LocalServer::Response&)>;

    explicit Host(const std::filesystem::path& dataFolder);

    // While it is down, its address is one where connections are refused.
    bool IsUp = true;
    std::string Address() const { return IsUp ? listener_.Address() : "http://127.0.0.1:1"; }

    void SetTime(Platform::DateTime now);
    void SetSpoiler(Spoiler spoiler);
    void AnnounceBuild(int build) { server_.SetVersion({.version = build}); }

private:
    LocalServer::Response Answer(const LocalServer::Request& request);

    std::mutex mutex_;
    Spoiler spoiler_;
    Platform::ManualClock clock_{{}};
    LocalServer::GameServer server_;
    LocalServer::LoopbackServer listener_{0, std::bind_front(&Host::Answer, this)};
};

}  // namespace Abuse
