// Timed events: separate worlds that the server runs for a while.
#include "model/records/event.h"

#include <algorithm>

#include "model/records/periods.h"
#include "model/saturating.h"
#include "platform/environment.h"

namespace Korvel::DataObject {
namespace {

// Judges an event's dates against the UTC clock, read anew on each call, so the answers change
// with time alone. Countdowns drop fractions of a second and stay at 0 once the time has passed.
int SecondsUntil(Platform::DateTime time) {
    return std::max(0, Saturating::ToInt(Periods::SecondsBetween(Platform::UtcNow(), time)));
}

}  // namespace

bool Event::IsStarted() const {
    return Platform::UtcNow() >= StartDate;
}

// False up to and including EndDate itself, although RemainingToEndSecond already gives 0 during
// the last second.
bool Event::IsEnded() const {
    return Platform::UtcNow() > EndDate;
}

bool Event::IsNew() const {
    return IsEnable && !IsRead && !IsEnded();
}

int Event::RemainingToStartSecond() const {
    return SecondsUntil(StartDate);
}

int Event::RemainingToEndSecond() const {
    return SecondsUntil(EndDate);
}

bool Event::IsDownloaded() const {
    return IsThumbnailImageDownloaded && IsBackgroundMusicDownloaded && IsDataDownloaded && IsFlagDownloaded;
}

}  // namespace Korvel::DataObject
