// Conversions and saturating arithmetic of stored times.
#include "platform/date_time.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr std::int64_t UtcKind = std::int64_t{1} << 62;
// The low 62 bits. MaxTicks is below 2^62, so a clamped tick count cannot reach the kind bits.
constexpr std::int64_t TicksMask = UtcKind - 1;
// The ticks from 1 January of the year 1 to 1 January 1970: 719,162 days of 864,000,000,000 ticks.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

}  // namespace

DateTime DateTime::FromUtcTicks(std::int64_t ticks) {
    DateTime time;
    time.ticks_ = std::clamp<std::int64_t>(ticks, 0, MaxTicks);
    time.isUtc_ = true;
    return time;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return FromUtcTicks(UnixEpochTicks).AddSeconds(seconds);
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    DateTime time = FromUtcTicks(binary & TicksMask);
    // Either kind bit marks the time as UTC, and ToBinary then writes 01 whichever of them was
    // set.
    time.isUtc_ = (binary & ~TicksMask) != 0;
    return time;
}

bool DateTime::IsValidBinary(std::int64_t binary) {
    return (binary & TicksMask) <= MaxTicks;
}

std::int64_t DateTime::ToBinary() const {
    return isUtc_ ? ticks_ | UtcKind : ticks_;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    // The division drops the part below a millisecond towards zero, also before 1970: -15,000
    // ticks give -1.
    return (ticks_ - UnixEpochTicks) / (TicksPerSecond / 1000);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    DateTime time = *this;
    // The inner clamp keeps the sum within 64 bits, and the outer one saturates the result.
    time.ticks_ = std::clamp<std::int64_t>(ticks_ + std::clamp(ticks, -MaxTicks, MaxTicks), 0, MaxTicks);
    return time;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // NaN would pass through the clamp below, and converting it to an integer is undefined.
    if (std::isnan(seconds)) return *this;
    // Whole seconds are converted apart from the fraction: a double cannot hold today's date to the tick.
    constexpr double limit = static_cast<double>(MaxTicks) / TicksPerSecond + 1;
    double whole = 0;
    const double fraction = std::modf(std::clamp(seconds, -limit, limit), &whole);
    // Both parts carry the sign: -1.5 seconds become -10,000,000 and -5,000,000 ticks.
    return AddTicks(static_cast<std::int64_t>(whole) * TicksPerSecond + std::llround(fraction * TicksPerSecond));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks_ - earlier.ticks_) / TicksPerSecond;
}

}  // namespace Platform
