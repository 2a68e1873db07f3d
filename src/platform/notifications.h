// Notifications that the game leaves for the player while it is in the background.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/date_time.h"
#include "platform/process.h"

namespace Platform {

enum class NotificationImportance { Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
    bool HasLights = false;
    bool HasVibration = false;
    bool HasBadge = false;
};

// The system lays the texts out, so they are in logical order and not shaped.
struct Notification {
    std::string Title;
    std::string Text;
    DateTime FireTime;
    std::string ChannelId;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void DeleteChannel(const std::string& id) = 0;
    // Throws when the channel is not registered.
    virtual void Send(const Notification& notification) = 0;
    virtual void CancelAll() = 0;
};

// Keeps notifications until they fall due, then has the desktop show them. Nothing is shown once the game has quit.
class DesktopNotifications : public LocalNotifications {
public:
    explicit DesktopNotifications(Launcher launch = Launch) : launch_(std::move(launch)) {}

    void RegisterChannel(const NotificationChannel& channel) override;
    void DeleteChannel(const std::string& id) override;
    void Send(const Notification& notification) override;
    void CancelAll() override { pending_.clear(); }

    const std::vector<Notification>& Pending() const { return pending_; }
    // For the main loop while the game is minimised. A failure is reported.
    void ShowDue(DateTime now);

private:
    Launcher launch_;
    std::map<std::string, NotificationChannel> channels_;
    std::vector<Notification> pending_;
};

}  // namespace Platform
