// Turns prices into game months and months into real seconds.
#include "model/records/periods.h"

#include <algorithm>

#include "model/records/tuning.h"
#include "model/saturating.h"
#include "platform/environment.h"

namespace Korvel::Periods {

// Converts prices to months and months to seconds at the rates held in Tuning(), so a change there
// shifts the periods computed from then on. Integer division drops remainders.
std::int64_t FromPrice(std::int64_t price) {
    return price / Tuning().GoldPrice;
}

int Scale(std::int64_t months, float operationFactor) {
    // The minimum applies after truncation: 3 months at 0.5 give 1, and so does 1 month, whose
    // product truncates to 0.
    return std::max(1, Saturating::ToInt(Saturating::Truncate(static_cast<float>(months) * operationFactor)));
}

int ToSeconds(int months) {
    return Saturating::MultiplyInt(months, Tuning().MonthSecond);
}

std::int64_t SecondsBetween(Platform::DateTime from, Platform::DateTime to) {
    return (to.Ticks() - from.Ticks()) / Platform::DateTime::TicksPerSecond;
}

int Progress(Platform::DateTime start, int lengthSecond) {
    return std::min(Saturating::ToInt(SecondsBetween(start, Platform::UtcNow())), lengthSecond);
}

}  // namespace Korvel::Periods
