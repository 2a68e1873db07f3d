// The queue of in-game notifications that the ticker shows. An entry's number is its position, from 1.
#include "model/facade/data_object_controller.h"
#include "model/facade/helpers.h"

namespace Korvel::DataObject {
namespace {

// Without a source id, every entry of the type matches. The result is a new list of pointers to
// the same entries.
std::vector<InternalNotificationPtr> Matching(const std::vector<InternalNotificationPtr>& queue,
                                              InternalNotificationType type, std::optional<int> sourceId) {
    return Where(queue, [&](const InternalNotificationPtr& entry) {
        return entry->Type == type && (!sourceId || entry->SourceId == *sourceId);
    });
}

}  // namespace

// A second notification with the same type and source is dropped without a call to the listeners.
void DataObjectController::AddNotification(const InternalNotification& notification) {
    if (!Matching(InternalNotifications, notification.Type, notification.SourceId).empty()) return;
    InternalNotifications.push_back(std::make_shared<InternalNotification>(notification));
    // Numbered after the push, so the size is already the entry's position: the first gets 1.
    InternalNotifications.back()->InternalNotificationId = static_cast<int>(InternalNotifications.size());
    OnAddInternalNotification();
}

void DataObjectController::RemoveNotification(InternalNotificationType type, std::optional<int> sourceId) {
    // Walks a separate list of matches, because a listener called below may change the queue
    // itself.
    for (const auto& removed : Matching(InternalNotifications, type, sourceId)) {
        // A listener may have been quicker.
        if (std::erase(InternalNotifications, removed) == 0) continue;
        int number = 0;
        // Renumbers before the listeners are told: when the second of three goes, the third
        // becomes 2.
        for (const auto& entry : InternalNotifications) entry->InternalNotificationId = ++number;
        OnRemoveInternalNotification();
    }
}

}  // namespace Korvel::DataObject
