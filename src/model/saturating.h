// Arithmetic that stops at the ends of its type, for amounts and periods that grow without bound.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Korvel::Saturating {

inline constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();

constexpr int ToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr std::int64_t Add(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? Max : Min;
}

constexpr std::int64_t Subtract(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? Max : Min;
}

constexpr std::int64_t Multiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? Max : Min;
}

// The same for gold, counts, months and seconds, which are 32 bits wide.
constexpr int AddInt(std::int64_t a, std::int64_t b) {
    return ToInt(Add(a, b));
}

constexpr int MultiplyInt(std::int64_t a, std::int64_t b) {
    return ToInt(Multiply(a, b));
}

// Drops the fraction. Not-a-number gives 0.
inline std::int64_t Truncate(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Max)) return Max;
    if (value <= static_cast<double>(Min)) return Min;
    return static_cast<std::int64_t>(value);
}

// The nearest whole number, with halves going to the even neighbour.
inline std::int64_t Round(double value) {
    return Truncate(std::nearbyint(value));
}

// How many whole hundredths of `whole` the part is, from 0 to 100. A whole that is not positive gives 0.
constexpr int Percent(std::int64_t part, std::int64_t whole) {
    if (whole <= 0 || part <= 0) return 0;
    if (part >= whole) return 100;
    return static_cast<int>(static_cast<__int128_t>(part) * 100 / whole);
}

}  // namespace Korvel::Saturating
