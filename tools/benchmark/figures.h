// Clocks and medians.
#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

namespace Bench {

// Turns a POSIX clock into fractional seconds and picks the middle of a set of samples.
inline double Seconds(clockid_t clock = CLOCK_MONOTONIC) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// An even count gives the upper middle, so 1, 2, 3, 4 give 3. An empty list throws.
inline double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

}  // namespace Bench
