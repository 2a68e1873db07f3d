// Turns the server's replies into the game's own records.
#include "online/web/json_records.h"

#include <chrono>

namespace Korvel::JSONDataObject {
namespace {

// Converts times and plain fields between the server's form and the game's. Event dates and the
// server's clock both pass through here and lose their milliseconds by integer division, so 1999
// becomes second 1. UTCDateTime splits a moment into calendar parts and joins them again, also to
// the whole second.
Platform::DateTime WholeSeconds(std::int64_t milliseconds) {
    const std::int64_t seconds = milliseconds / 1000;
    return Platform::DateTime::FromUnixSeconds(static_cast<double>(seconds));
}

}  // namespace

std::shared_ptr<DataObject::Event> Event::ToEventDataObject() const {
    auto event = std::make_shared<DataObject::Event>();
    event->EventId = eventID;
    event->Name = name;
    event->Description = description;
    event->HelpText = helpText;
    event->StartDate = WholeSeconds(startDate);
    event->EndDate = WholeSeconds(endDate);
    event->IsEnable = isEnable;
    return event;
}

Platform::DateTime ServerLoading::ServerDateTime() const {
    return WholeSeconds(serverTime);
}

UTCDateTime UTCDateTime::From(Platform::DateTime time) {
    namespace chrono = std::chrono;
    const chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(time.ToUnixMilliseconds())};
    // Rounds down rather than towards zero, so the clock part is never negative: one millisecond
    // before 1970 gives 31 December 1969, 23:59:59.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(moment - midnight);
    return {.year = static_cast<int>(date.year()),
            .mon = static_cast<int>(static_cast<unsigned>(date.month())),
            .mday = static_cast<int>(static_cast<unsigned>(date.day())),
            .hours = static_cast<int>(clock.hours().count()),
            .minutes = static_cast<int>(clock.minutes().count()),
            .seconds = static_cast<int>(clock.seconds().count())};
}

Platform::DateTime UTCDateTime::DateTime() const {
    // The ranges come first because chrono keeps months and days in small types, where a large
    // number could turn into a valid one. The ok() test then catches days such as 31 April.
    if (year < 1 || year > 9999 || mon < 1 || mon > 12 || mday < 1 || mday > 31) return {};
    const auto date = std::chrono::year(year) / mon / mday;
    if (!date.ok()) return {};
    // A double keeps the sum below out of int arithmetic, which would overflow from day 24856, in
    // 2038.
    const auto days = static_cast<double>(std::chrono::sys_days(date).time_since_epoch().count());
    return Platform::DateTime::FromUnixSeconds(((days * 24 + hours) * 60 + minutes) * 60 + seconds);
}

DataObject::EventPlayerWinner EventPlayerWinner::ToDataObject() const {
    return {.Id = Id, .EventId = eventID, .PlayerId = playerID, .PlayerName = name, .Korvel = korvel};
}

}  // namespace Korvel::JSONDataObject
