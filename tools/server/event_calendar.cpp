// Reads the events' schedules and works out their rounds.
#include "server/event_calendar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "online/db/event_files.h"

namespace LocalServer {
namespace {

using Korvel::JSONDataObject::UTCDateTime;

constexpr std::int64_t MillisecondsPerDay = 86'400'000;
constexpr int MaxDays = 3650;

// Reads "2024-01-06" or "2024-01-06T18:30:00Z".
std::optional<std::int64_t> ParseTime(const std::string& text) {
    // A bare date fills three fields and leaves the time of day at its defaults; a full time fills
    // six. Other counts are refused, so "2024-01-06T18:30", with five, gives nothing. So does a
    // time equal to a default DateTime.
    UTCDateTime time;
    const int count = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &time.year, &time.mon, &time.mday,
                                  &time.hours, &time.minutes, &time.seconds);
    if ((count != 3 && count != 6) || time.DateTime() == Platform::DateTime()) return std::nullopt;
    return time.DateTime().ToUnixMilliseconds();
}

// The zero padding gives the ten-character form that Find cuts from the end of an id and ParseTime
// reads back.
std::string DayOf(std::int64_t time) {
    const auto day = UTCDateTime::From(Platform::DateTime::FromUnixSeconds(static_cast<double>(time) / 1000));
    return fmt::format("{:04}-{:02}-{:02}", day.year, day.mon, day.mday);
}

}  // namespace

EventCalendar::Schedule EventCalendar::Schedule::Read(const std::filesystem::path& file) {
    try {
        // Everything is read inside the try, so a parse error, a missing key and a failed check
        // all leave with the file's path in front.
        const auto json = nlohmann::json::parse(std::ifstream(file));
        const auto start = ParseTime(json.at("start").get<std::string>());
        const int days = json.at("days").get<int>();
        if (!start) throw std::runtime_error("start is not a time such as 2024-01-06T00:00:00Z");
        // A length of at least one day means that no two rounds start on the same day, so the day
        // in a repeating event's id tells its rounds apart. It also keeps NumberAt from dividing
        // by zero.
        if (days < 1 || days > MaxDays) throw std::runtime_error(fmt::format("days is not from 1 to {}", MaxDays));

        Schedule schedule{.Folder = file.parent_path(),
                          .Names = json.at("names").get<std::vector<std::string>>(),
                          .Description = json.value("description", ""),
                          .HelpText = json.value("helpText", ""),
                          .Start = *start,
                          .Length = days * MillisecondsPerDay,
                          .Repeats = json.value("repeats", false)};
        if (schedule.Names.empty()) throw std::runtime_error("names is empty");
        // Round 0 stands for the others here, since their ids differ only in the date.
        if (!Korvel::IsPlainEventId(schedule.RoundOf(0).Event.eventID)) {
            throw std::runtime_error("the folder's name cannot be an event id");
        }
        return schedule;
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), failure.what()));
    }
}

// Rounds down, also before Start, where plain division would round towards zero. One millisecond
// before Start, the quotient is 0 and the remainder -1, which gives round -1. Exactly one Length
// before, the quotient is already -1 and the remainder 0, so nothing is taken off.
std::int64_t EventCalendar::Schedule::NumberAt(std::int64_t time) const {
    const std::int64_t since = time - Start;
    return since / Length - (since % Length < 0 ? 1 : 0);
}

Round EventCalendar::Schedule::RoundOf(std::int64_t number) const {
    const std::int64_t start = Start + number * Length;
    const std::int64_t count = std::ssize(Names);
    // Only a repeating event has the start day in its id. The names take turns, and the added
    // count keeps the index from being negative: with three names, round -1 gives (-1 + 3) % 3 =
    // 2, the last name.
    return {.Event = {.eventID = Folder.filename().string() + (Repeats ? "-" + DayOf(start) : ""),
                      .name = Names[(number % count + count) % count],
                      .description = Description,
                      .helpText = HelpText,
                      .startDate = start,
                      .endDate = start + Length - 1},
            .Folder = Folder};
}

EventCalendar::EventCalendar(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto file = entry.path() / "event.json";
        if (entry.is_directory() && exists(file)) schedules_.push_back(Schedule::Read(file));
    }
    // The order of a directory listing is unspecified. Sorting keeps the announced order the same
    // from run to run.
    std::ranges::sort(schedules_, {}, &Schedule::Folder);
}

std::vector<Round> EventCalendar::Announced(Platform::DateTime now) const {
    std::vector<Round> rounds;
    for (const Schedule& schedule : schedules_) {
        if (!schedule.Repeats) {
            rounds.push_back(schedule.RoundOf(0));
            continue;
        }
        // Before Start the number is negative, and there are still three rounds: for -1 they are
        // -2, -1 and 0.
        const std::int64_t running = schedule.NumberAt(now.ToUnixMilliseconds());
        for (const int offset : {-1, 0, 1}) rounds.push_back(schedule.RoundOf(running + offset));
    }
    return rounds;
}

std::optional<Round> EventCalendar::Find(std::string_view eventId) const {
    constexpr std::size_t DayLength = std::string_view("2024-01-06").size();
    const auto day = ParseTime(std::string(eventId.substr(eventId.size() - std::min(DayLength, eventId.size()))));
    for (const Schedule& schedule : schedules_) {
        // A round that starts on that day is the one running at the day's last moment.
        Round round = schedule.RoundOf(schedule.Repeats && day ? schedule.NumberAt(*day + MillisecondsPerDay - 1) : 0);
        // The whole id is compared, so a day on which no round starts finds nothing. With weekly
        // rounds from 2024-01-06, an id ending in 2024-01-14 leads to the round of 2024-01-13, and
        // the ids differ.
        if (round.Event.eventID == eventId) return round;
    }
    return std::nullopt;
}

}  // namespace LocalServer
