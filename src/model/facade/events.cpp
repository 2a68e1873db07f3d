// The timed events that this device knows of, kept in step with the registry and the server.
#include <algorithm>

#include "model/facade/data_object_controller.h"
#include "model/facade/helpers.h"
#include "model/stores/event_registry.h"
#include "model/stores/event_world.h"
#include "model/stores/save_store.h"

namespace Korvel::DataObject {

// Scans the list from the front and returns the first match, as the very object that the list
// holds, so a change made through it shows wherever that event is in use. An empty or unknown id
// gives null, which callers must test for.
EventPtr DataObjectController::FindPlayerEvent(const std::string& eventId) const {
    if (eventId.empty()) return nullptr;
    return FirstWhere(PlayerEvents, [&](const EventPtr& event) { return event->EventId == eventId; });
}

int DataObjectController::GetUnreadEventCount() const {
    return static_cast<int>(std::ranges::count_if(PlayerEvents, &Event::IsNew));
}

// Opening an unread event without its terms stores a mark that they are still due, and opening it
// with them clears such a mark. An event that was already read never gets a new mark.
void DataObjectController::ReadPlayerEvent(const std::string& eventId, bool isTermsShown) {
    const EventPtr event = FindPlayerEvent(eventId);
    if (!event) return;
    // This test needs the old value of IsRead, so it must come before the update below. In the
    // other order, a first opening without the terms would find the event already read and leave
    // no mark.
    if (isTermsShown ? saveStore_->IsEventTermsDue(eventId) : !event->IsRead) {
        saveStore_->SetEventTermsDue(eventId, !isTermsShown);
    }
    if (!event->IsRead) UpdatePlayerEvent(eventId, {.isRead = true});
}

// An unread event counts as due even without a mark in the save store, because the mark is first
// written when the event is opened.
bool DataObjectController::IsEventTermsDue(const Event& event) const {
    return !event.IsRead || saveStore_->IsEventTermsDue(event.EventId);
}

// The list gets its own copy, so later changes to the caller's object do not reach it. Nothing
// here looks for a duplicate id; SyncEvents checks that before it calls.
void DataObjectController::InsertPlayerEvent(const Event& event) {
    PlayerEvents.push_back(std::make_shared<Event>(event));
    eventRegistry_->InsertPlayerEvent(event);
}

// Fields left unset in the update keep their value. An unknown id returns before the registry is
// touched, so the list and the registry change together or not at all.
void DataObjectController::UpdatePlayerEvent(const std::string& eventId, const EventUpdate& update) {
    const EventPtr event = FindPlayerEvent(eventId);
    if (!event) return;
    Assign(event->PlayerId, update.playerId);
    if (HasText(update.name)) event->Name = *update.name;
    if (HasText(update.description)) event->Description = *update.description;
    if (HasText(update.helpText)) event->HelpText = *update.helpText;
    Assign(event->StartDate, update.startDate);
    Assign(event->EndDate, update.endDate);
    Assign(event->IsEnable, update.isEnable);
    Assign(event->IsRead, update.isRead);
    Assign(event->IsThumbnailImageDownloaded, update.isImageDownloaded);
    Assign(event->IsBackgroundMusicDownloaded, update.isBackgroundMusicDownloaded);
    Assign(event->IsDataDownloaded, update.isDataDownloaded);
    Assign(event->IsFlagDownloaded, update.isFlagDownloaded);
    Assign(event->IsDisable, update.isDisable);
    eventRegistry_->UpdatePlayerEvent(eventId, update);
}

void DataObjectController::SyncEvents() {
    for (const auto& event : ServerEvents) {
        if (!FindPlayerEvent(event->EventId)) {
            InsertPlayerEvent(*event);
            continue;
        }
        // Only what the server decides is passed on. The read mark, the download marks and
        // PlayerId stay as this device has them. Events that the server no longer lists are left
        // alone.
        UpdatePlayerEvent(event->EventId, {.name = event->Name,
                                           .description = event->Description,
                                           .helpText = event->HelpText,
                                           .startDate = event->StartDate,
                                           .endDate = event->EndDate,
                                           .isEnable = event->IsEnable});
    }
}

void DataObjectController::InsertEventPlayerWinners(const std::vector<EventPlayerWinner>& winners) {
    eventRegistry_->InsertEventPlayerWinner(winners);
}

std::vector<EventPlayerWinner> DataObjectController::GetEventPlayerWinners(const std::string& eventId) const {
    return eventRegistry_->GetAllEventPlayerWinners(eventId);
}

std::int64_t DataObjectController::GetEventTotalAssetsPrice() const {
    return World() ? World()->GetTotalAssetsPrice() : 0;
}

int DataObjectController::GetEventGoodGradeCount() const {
    return World() ? World()->GetGoodGradeCount() : 0;
}

}  // namespace Korvel::DataObject
