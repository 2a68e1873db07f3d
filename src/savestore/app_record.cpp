// The app record's keys for each country and event.
#include "savestore/app_record.h"

#include <fmt/format.h>

#include <string>

#include "kit/resources.h"
#include "model/records/tuning.h"

namespace Korvel::Data {
namespace {

// Reads and writes the app's own saved values, and the time and cash with which each country and
// event was last left. The values that depend on a country or event have no fixed member: their
// key is put together on each call from a name, the country's number and the event's id. Reading
// and writing must go through the same key builder, or a saved value would no longer be found.
std::string ExitTimeKey(int countryId, std::string_view eventId) {
    return fmt::format("ExitTime{}{}", countryId, eventId);
}

}  // namespace

std::string_view Korvel::PropertyFormatValueName() const {
    return Resources::Korvel::AppCode;
}

// Only these two values go back to their defaults; the sound choices, the counts and the exit
// records stay.
void Korvel::ResetData() {
    IsReset.Reset();
    LastKorvelNotificationId.Reset();
}

std::optional<Platform::DateTime> Korvel::GetExitTime(int countryId, std::string_view eventId) const {
    std::optional<Platform::DateTime> time;
    ReadText(GetCipherString(ExitTimeKey(countryId, eventId)), time);
    return time;
}

void Korvel::SetExitTime(Platform::DateTime value, int countryId, std::string_view eventId) {
    SetCipherString(ExitTimeKey(countryId, eventId), ToText(value));
}

std::int64_t Korvel::GetExitCash(int countryId, std::string_view eventId) {
    return ExitCash(countryId, eventId).Get();
}

void Korvel::SetExitCash(std::int64_t value, int countryId, std::string_view eventId) {
    ExitCash(countryId, eventId).Set(value);
}

// Country 3 with the event "Spring" uses the key "ExitCash3Spring". Where nothing is saved, the
// player's default cash is the answer.
Property<std::int64_t> Korvel::ExitCash(int countryId, std::string_view eventId) {
    return {this, fmt::format("ExitCash{}{}", countryId, eventId), PlayerDefaults().DefaultCash};
}

Property<bool> Korvel::EventTermsDue(std::string_view eventId) {
    return {this, fmt::format("EventTermsDue{}", eventId)};
}

}  // namespace Korvel::Data
