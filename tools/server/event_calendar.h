// Which events the server offers, and when each runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/web/json_records.h"
#include "platform/date_time.h"

namespace LocalServer {

// One run of an event. To the game each is an event of its own, with its own id, progress and leaderboard.
struct Round {
    Korvel::JSONDataObject::Event Event;
    std::filesystem::path Folder;

    bool HasStarted(Platform::DateTime now) const { return now.ToUnixMilliseconds() >= Event.startDate; }
    bool HasEnded(Platform::DateTime now) const { return now.ToUnixMilliseconds() > Event.endDate; }
};

class EventCalendar {
public:
    // Reads the event.json of each folder inside this one. Throws, naming the file, when one is faulty.
    explicit EventCalendar(const std::filesystem::path& folder);

    // Every single event, and of a repeating one the last round, the running one and the next.
    std::vector<Round> Announced(Platform::DateTime now) const;
    // Also finds the rounds that are announced no longer, since a device may still be in one.
    std::optional<Round> Find(std::string_view eventId) const;

private:
    struct Schedule {
        std::filesystem::path Folder;
        std::vector<std::string> Names;
        std::string Description;
        std::string HelpText;
        // In milliseconds, as on the wire.
        std::int64_t Start = 0;
        std::int64_t Length = 0;
        bool Repeats = false;

        static Schedule Read(const std::filesystem::path& file);
        std::int64_t NumberAt(std::int64_t time) const;
        Round RoundOf(std::int64_t number) const;
    };

    std::vector<Schedule> schedules_;
};

}  // namespace LocalServer
