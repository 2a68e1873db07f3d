// Turns prices into game months and months into real seconds.
#pragma once

#include <cstdint>

#include "platform/date_time.h"

namespace Korvel::Periods {

// One month for each gold that the price is worth.
std::int64_t FromPrice(std::int64_t price);
// The months under an operation's time factor: a single-precision product, truncated, and at least 1.
int Scale(std::int64_t months, float operationFactor);
int ToSeconds(int months);

// Whole seconds, negative when `to` is the earlier time.
std::int64_t SecondsBetween(Platform::DateTime from, Platform::DateTime to);
// The whole seconds since the start, at most the length; negative while the clock is behind the start.
int Progress(Platform::DateTime start, int lengthSecond);

}  // namespace Korvel::Periods
