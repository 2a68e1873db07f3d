// A moment in time, in the form in which the game stores it.
#pragma once

#include <compare>
#include <cstdint>

namespace Platform {

// Counts 100-nanosecond ticks since 1 January of the year 1. Arithmetic saturates at the years 1 and 9999.
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    // The zero time, which belongs to no time zone.
    constexpr DateTime() = default;

    static DateTime FromUtcTicks(std::int64_t ticks);
    static DateTime FromUnixSeconds(double seconds);
    // The stored form has the ticks in the low 62 bits and the kind in the top two (01 for UTC).
    static DateTime FromBinary(std::int64_t binary);
    // Whether FromBinary takes the value as it is, without saturating.
    static bool IsValidBinary(std::int64_t binary);

    std::int64_t Ticks() const { return ticks_; }
    std::int64_t ToBinary() const;
    std::int64_t ToUnixMilliseconds() const;

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;
    double HoursSince(DateTime earlier) const { return SecondsSince(earlier) / 3600; }

    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    std::int64_t ticks_ = 0;
    bool isUtc_ = false;
};

}  // namespace Platform
