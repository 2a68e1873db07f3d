// What the game is given by whoever runs it: the real program, the driver or a test.
#pragma once

#include <filesystem>

#include "platform/clock.h"

namespace Platform {

class AudioDevice;
class HttpClient;
class LinkOpener;
class LocalNotifications;
class Preferences;
class PushService;
class Random;
class RewardedVideoService;

// The services belong to the runner. A test sets only those that its subject uses.
struct Environment {
    // Where the player's files are written, and where the packaged read-only files lie.
    std::filesystem::path DataFolder;
    std::filesystem::path AssetFolder;

    Platform::Clock* Clock = nullptr;
    Platform::Random* Random = nullptr;
    Platform::Preferences* Preferences = nullptr;
    HttpClient* Http = nullptr;
    AudioDevice* Audio = nullptr;
    LinkOpener* Links = nullptr;
    LocalNotifications* Notifications = nullptr;
    PushService* Push = nullptr;
    RewardedVideoService* RewardedVideo = nullptr;
};

// Makes an environment the current one for as long as the scope lives.
class EnvironmentScope {
public:
    explicit EnvironmentScope(Environment& environment);
    ~EnvironmentScope();
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    Environment* previous_;
};

// The current environment. Throws when there is none.
Environment& Env();

inline DateTime UtcNow() {
    return Env().Clock->UtcNow();
}

}  // namespace Platform
