// The events that this device knows of, and the winners of those that have ended, as the facade sees them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/records/event.h"
#include "model/records/pointers.h"
#include "model/updates.h"

namespace Korvel {

// Every read builds new records, in the order of insertion. Failures of the store are thrown.
class EventRegistry {
public:
    virtual ~EventRegistry() = default;

    virtual std::vector<EventPtr> GetAllEvents(std::optional<bool> isEnable = {}) const = 0;
    virtual void InsertPlayerEvent(const DataObject::Event& event) = 0;
    // Changes nothing for an id that is not known.
    virtual void UpdatePlayerEvent(const std::string& eventId, const EventUpdate& update) = 0;

    // No id stands for every event.
    virtual std::vector<DataObject::EventPlayerWinner> GetAllEventPlayerWinners(
        const std::optional<std::string>& eventId) const = 0;
    // The store gives each winner an id of its own.
    virtual void InsertEventPlayerWinner(const std::vector<DataObject::EventPlayerWinner>& winners) = 0;

    // Forgets all events and winners.
    virtual void DeleteAll() = 0;
};

}  // namespace Korvel
