// The real server and a scripted one, each on a free loopback port inside the test's process. Link velmora_server.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "server/game_server.h"
#include "server/loopback_server.h"

namespace Testing {

// Where the build puts the events of assets/events.
inline std::filesystem::path BuiltEvents() {
    return Platform::ExecutableFolder() / "events";
}

// The server's threads read it while the test sets it.
class ServerClock final : public Platform::Clock {
public:
    explicit ServerClock(Platform::DateTime now) : ticks_(now.Ticks()) {}

    Platform::DateTime UtcNow() const override { return Platform::DateTime::FromUtcTicks(ticks_); }
    void Set(Platform::DateTime now) { ticks_ = now.Ticks(); }

private:
    std::atomic<std::int64_t> ticks_;
};

// Starts with no players. Its clock stands still: set it when the game's has moved by an hour or more.
class RealServer {
    Platform::TemporaryFolder folder_;

public:
    explicit RealServer(Platform::DateTime now, const std::filesystem::path& events = BuiltEvents())
        : Clock(now), Game(folder_.Path(), events, Clock) {}

    const std::string& Address() const { return listener_.Address(); }

    ServerClock Clock;
    LocalServer::GameServer Game;

private:
    LocalServer::LoopbackServer listener_{0, std::bind_front(&LocalServer::GameServer::Answer, &Game)};
};

// Misbehaves on the paths that it is told to. Others go to the real server behind it, or without one get a 404.
class FakeServer {
public:
    explicit FakeServer(RealServer* behind = nullptr) : behind_(behind) {}
    ~FakeServer() {
        Locked([this] { isEnding_ = true; });
        ending_.notify_all();
    }
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    const std::string& Address() const { return listener_.Address(); }

    // Each of these applies to the paths that end in the given text, such as "/init" or "/Data.db"; "" is all.
    void Reply(const std::string& ending, int status, const std::string& body) {
        Locked([&] { script_[ending] = LocalServer::Response{status, body}; });
    }
    // Takes the request and never answers.
    void Stall(const std::string& ending) {
        Locked([&] { script_[ending] = std::nullopt; });
    }
    void Mend(const std::string& ending) {
        Locked([&] { script_.erase(ending); });
    }

    std::vector<LocalServer::Request> Requests() {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Locked(const std::function<void()>& action) {
        const std::lock_guard lock(mutex_);
        action();
    }

    LocalServer::Response Answer(const LocalServer::Request& request) {
        std::unique_lock lock(mutex_);
        requests_.push_back(request);
        for (const auto& [ending, response] : script_) {
            if (!request.Path.ends_with(ending)) continue;
            if (response) return *response;
            ending_.wait(lock, [this] { return isEnding_; });
            return {.Status = 503};
        }
        return behind_ ? behind_->Game.Answer(request) : LocalServer::Response{.Status = 404};
    }

    RealServer* behind_;
    std::mutex mutex_;
    std::condition_variable ending_;
    bool isEnding_ = false;
    std::map<std::string, std::optional<LocalServer::Response>> script_;
    std::vector<LocalServer::Request> requests_;
    LocalServer::LoopbackServer listener_{0, std::bind_front(&FakeServer::Answer, this)};
};

}  // namespace Testing
