// The one random generator behind every draw of the game.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace Platform {

// The same seed gives the same draws with every standard library, so no library distribution is used.
class Random {
public:
    explicit Random(std::uint64_t seed) : generator_(seed) {}

    // A whole number from `min` up to but not including `max`; `min` when the range is empty.
    int Next(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(generator_() % span));
    }

    float NextFloat(float min, float max) {
        return min + (max - min) * static_cast<float>(generator_() >> 40) / static_cast<float>(1 << 24);
    }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (int left = static_cast<int>(items.size()); left > 1; --left) {
            std::swap(items[left - 1], items[Next(0, left)]);
        }
    }

private:
    std::mt19937_64 generator_;
};

}  // namespace Platform
