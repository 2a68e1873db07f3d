// Phone services that only record what they are asked.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/links.h"
#include "platform/push.h"
#include "platform/rewarded_video.h"

namespace Testing {

// Keeps the opened links in order. With IsBroken set, Open throws before recording, so Opened
// holds successful calls alone.
struct FakeLinks final : Platform::LinkOpener {
    std::vector<Platform::Link> Opened;
    bool IsBroken = false;

    void Open(const Platform::Link& link) override {
        if (IsBroken) throw std::runtime_error("there is no browser");
        Opened.push_back(link);
    }
};

// Start keeps the callbacks so that a test can play the provider's part by calling them. When
// IsBroken is set it throws first and Callbacks stays as it was.
struct FakePush final : Platform::PushService {
    Platform::PushCallbacks Callbacks;
    std::vector<Platform::NotificationChannel> Channels;
    std::vector<std::string> Lines;
    bool IsBroken = false;

    void Start(Platform::PushCallbacks callbacks) override {
        if (IsBroken) throw std::runtime_error("there is no push provider");
        Callbacks = std::move(callbacks);
    }
    bool IsRegistered() const override { return false; }
    void CreateChannel(const Platform::NotificationChannel& channel) override { Channels.push_back(channel); }
    void Log(std::string_view line) override { Lines.emplace_back(line); }
};

// Answers nothing by itself: the test calls the recorded callbacks.
struct FakeRewardedVideo final : Platform::RewardedVideoService {
    // One recorded request or show. Entries are appended and not removed when answered, so a test
    // picks them by position.
    struct Call {
        std::string Zone;
        Callback Succeed;
        Callback Fail;
    };

    std::string ApplicationKey;
    std::vector<Call> Requests;
    std::vector<Call> Shows;

    void Initialize(const std::string& applicationKey) override { ApplicationKey = applicationKey; }
    void Request(const std::string& zone, Callback onReady, Callback onError) override {
        Requests.push_back({zone, std::move(onReady), std::move(onError)});
    }
    // Show takes no error callback, so Fail is left default-initialised in these entries and just
    // Succeed, the reward, is meant to be called.
    void Show(const std::string& zone, Callback onReward) override { Shows.push_back({zone, std::move(onReward)}); }
};

}  // namespace Testing
