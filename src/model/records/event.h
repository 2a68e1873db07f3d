// Timed events: separate worlds that the server runs for a while.
#pragma once

#include <cstdint>
#include <string>

#include "model/enums/services.h"
#include "model/records/data_object.h"

namespace Korvel::DataObject {

struct Event {
    // Given by the server; also the name of the event's downloaded files.
    std::string EventId;
    // The player's id on this event's leaderboard, empty until the server gives one.
    std::string PlayerId;
    std::string Name;
    std::string Description;
    std::string HelpText;
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
    // The server lists the event as enabled.
    bool IsEnable = false;
    // The player has seen it in the list.
    bool IsRead = false;
    bool IsThumbnailImageDownloaded = false;
    bool IsBackgroundMusicDownloaded = false;
    bool IsDataDownloaded = false;
    bool IsFlagDownloaded = false;
    // The server has disabled this player's entry.
    bool IsDisable = false;

    bool IsStarted() const;
    bool IsEnded() const;
    // Unread, and still open to the player: coming or running, and enabled. Every badge of events counts these.
    bool IsNew() const;
    int RemainingToStartSecond() const;
    int RemainingToEndSecond() const;
    bool IsDownloaded() const;
};

struct EventPlayerWinner {
    int Id = 0;
    std::string EventId;
    std::string PlayerId;
    std::string PlayerName;
    // The winner's cash.
    std::int64_t Korvel = 0;
};

// One setting of an event's world.
struct BasicInformation : DataObjectBase {
    using DataObjectBase::DataObjectBase;

    int Id = 0;
    BasicInformationType Type{};
    std::string Text;
    std::int64_t Value = 0;
};

}  // namespace Korvel::DataObject
