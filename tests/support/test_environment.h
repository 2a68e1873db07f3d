// A whole environment for one test: its own data folder, a clock moved by hand, and services that only record.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/environment.h"
#include "platform/failures.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/notifications.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/recording_audio.h"
#include "support/fake_services.h"

namespace Testing {

// The path of a file or folder under tests/fixtures.
inline std::filesystem::path Fixture(const std::filesystem::path& name) {
    return Platform::ExecutableFolder() / "fixtures" / name;
}

enum class Storage { InMemory, OnDisk };

// It is the current environment for as long as it lives. Hold one, or derive a fixture from it.
class TestEnvironment {
    Platform::TemporaryFolder folder_;

public:
    explicit TestEnvironment(Storage storage = Storage::InMemory) : storage_(storage) { OpenPreferences(); }

    Platform::Preferences& Preferences() { return *preferences_; }

    // As at a restart: ends the frame, then finds only what was stored. Old references to the store are void.
    void ReopenPreferences() {
        preferences_->Commit();
        const auto inMemory = storage_ == Storage::InMemory ? preferences_->All() : Platform::Preferences::Map{};
        OpenPreferences();
        for (const auto& [key, value] : inMemory) preferences_->Set(key, value);
    }

    // The failures reported since the last call.
    std::vector<std::string> TakeFailures() { return std::exchange(Failures, {}); }

    const std::filesystem::path DataFolder = folder_.Path();
    // Starts at the first moment of 2025.
    Platform::ManualClock Clock{Platform::DateTime::FromUnixSeconds(1'735'689'600)};
    Platform::Random Random{1};
    Platform::HttpClient Http;
    Platform::RecordingAudio Audio;
    FakeLinks Links;
    Platform::DesktopNotifications Notifications{[](const Platform::Command&) {}};
    FakePush Push;
    FakeRewardedVideo RewardedVideo;
    std::vector<std::string> Failures;

    Platform::Environment Environment{.DataFolder = DataFolder,
                                      .AssetFolder = Platform::ExecutableFolder() / "assets",
                                      .Clock = &Clock,
                                      .Random = &Random,
                                      .Http = &Http,
                                      .Audio = &Audio,
                                      .Links = &Links,
                                      .Notifications = &Notifications,
                                      .Push = &Push,
                                      .RewardedVideo = &RewardedVideo};

private:
    void OpenPreferences() {
        preferences_.reset();
        preferences_ = storage_ == Storage::OnDisk
                           ? std::make_unique<Platform::Preferences>(DataFolder / Platform::Preferences::FileName)
                           : std::make_unique<Platform::Preferences>();
        Environment.Preferences = preferences_.get();
    }

    Storage storage_;
    std::unique_ptr<Platform::Preferences> preferences_;
    Platform::FailureListener listener_{[this](std::string_view message) { Failures.emplace_back(message); }};
    Platform::EnvironmentScope scope_{Environment};
};

}  // namespace Testing
