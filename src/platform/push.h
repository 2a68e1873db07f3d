// Notifications that the publisher sends to the device.
#pragma once

#include <functional>
#include <string_view>

#include "platform/notifications.h"

namespace Platform {

enum class PushEvent { Received, CustomContentReceived, Clicked, Dismissed, ButtonClicked };

struct PushCallbacks {
    std::function<void()> OnRegistered;
    std::function<void(PushEvent, std::string_view data)> OnEvent;
};

class PushService {
public:
    virtual ~PushService() = default;

    virtual void Start(PushCallbacks callbacks) = 0;
    virtual bool IsRegistered() const = 0;
    virtual void CreateChannel(const NotificationChannel& channel) = 0;
    // Writes to the provider's own log.
    virtual void Log(std::string_view line) = 0;
};

// The desktop has no provider, so the device is never registered and nothing arrives.
class NoPushService final : public PushService {
public:
    void Start(PushCallbacks) override {}
    bool IsRegistered() const override { return false; }
    void CreateChannel(const NotificationChannel&) override {}
    void Log(std::string_view) override {}
};

}  // namespace Platform
