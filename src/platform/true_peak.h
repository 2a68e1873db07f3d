// The wave between the samples, as a converter draws it, for the mixer's limiter and the sound meter alike.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Platform {

// Four times oversampling: each of the three points between two samples is a windowed sinc of the `2 * Reach`
// samples around them, from `Reach - 1` before the earlier sample to `Reach` after it.
class InterSampleTaps {
public:
    static constexpr int Factor = 4;
    static constexpr int Reach = 12;
    using Phase = std::array<float, 2 * Reach>;

    InterSampleTaps() {
        for (int phase = 1; phase < Factor; ++phase) {
            Phase& taps = phases_[phase - 1];
            double sum = 0;
            for (int j = 0; j < 2 * Reach; ++j) {
                const double at = j - Reach + 1 - static_cast<double>(phase) / Factor;
                const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * at / Reach);
                const double sinc = std::sin(std::numbers::pi * at) / (std::numbers::pi * at);
                taps[j] = static_cast<float>(window * sinc);
                sum += window * sinc;
            }
            double reach = 0;
            for (float& tap : taps) {
                tap = static_cast<float>(tap / sum);
                reach += std::abs(tap);
            }
            bound_ = std::max(bound_, static_cast<float>(reach));
        }
    }

    const std::array<Phase, Factor - 1>& Phases() const { return phases_; }

    // How far the wave between the samples can rise over the largest of them: no point between can pass `Bound()`
    // times the largest magnitude of the samples that it is drawn from.
    float Bound() const { return bound_; }

    // The largest magnitude between the samples `at(Reach - 1)` and `at(Reach)`, of the samples `at(0)` to
    // `at(2 * Reach - 1)`.
    template <class At>
    auto Between(At&& at) const {
        using Value = decltype(at(0));
        Value largest = 0;
        for (const Phase& taps : phases_) {
            Value value = 0;
            for (int j = 0; j < 2 * Reach; ++j) value += taps[j] * at(j);
            largest = std::max(largest, std::abs(value));
        }
        return largest;
    }

private:
    std::array<Phase, Factor - 1> phases_{};
    float bound_ = 0;
};

}  // namespace Platform
