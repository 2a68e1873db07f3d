// Reads the system's clock.
#include "platform/clock.h"

#include <chrono>

namespace Platform {

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;
    // system_clock counts from the Unix epoch. The cast to 100-nanosecond ticks stays in integers,
    // so no precision is lost to a double.
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(0).AddTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

}  // namespace Platform
