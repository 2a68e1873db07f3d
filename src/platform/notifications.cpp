// Shows notifications through the desktop's notify-send.
#include "platform/notifications.h"

#include <stdexcept>
#include <utility>

#include "platform/failures.h"

namespace Platform {

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Registering an id again replaces its channel, and notifications already waiting under that
    // id are then shown with the new importance.
    channels_[channel.Id] = channel;
}

void DesktopNotifications::DeleteChannel(const std::string& id) {
    channels_.erase(id);
    // Waiting notifications go with their channel, because `ShowDue` finds the channel with `at`,
    // which throws for a missing id.
    std::erase_if(pending_, [&](const Notification& notification) { return notification.ChannelId == id; });
}

void DesktopNotifications::Send(const Notification& notification) {
    if (!channels_.contains(notification.ChannelId)) {
        throw std::invalid_argument("there is no notification channel " + notification.ChannelId);
    }
    pending_.push_back(notification);
}

void DesktopNotifications::ShowDue(DateTime now) {
    // The exchange empties `pending_` before the loop, so putting back what is not yet due never
    // grows the vector being walked. Those kept stay in their order.
    for (const Notification& notification : std::exchange(pending_, {})) {
        if (notification.FireTime > now) {
            pending_.push_back(notification);
            continue;
        }
        const bool isLow = channels_.at(notification.ChannelId).Importance == NotificationImportance::Low;
        Guarded([&] {
            // The "--" ends the options, so a title that begins with a dash is still read as text.
            launch_({"notify-send", "--app-name=Velmora", isLow ? "--urgency=low" : "--urgency=normal", "--",
                     notification.Title, notification.Text});
        });
    }
}

}  // namespace Platform
