// One line of a sound's spectrum at a time, for tests that read a pitch or a tone.
#pragma once

#include <cmath>
#include <complex>
#include <numbers>
#include <span>
#include <vector>

namespace Testing {

// A span of a sound under a smooth (Hann) window, whose strength at any frequency can then be read.
class WindowedSound {
public:
    WindowedSound(std::span<const float> sound, int rate) : rate_(rate), samples_(sound.size()) {
        for (std::size_t i = 0; i < sound.size(); ++i) {
            const double phase = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(sound.size());
            samples_[i] = (0.5 - 0.5 * std::cos(phase)) * sound[i];
        }
    }

    // The magnitude of its spectrum at `hertz`.
    double Strength(double hertz) const {
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi * hertz / rate_);
        std::complex<double> sum;
        std::complex<double> at = 1;
        for (const double sample : samples_) {
            sum += sample * at;
            at *= turn;
        }
        return std::abs(sum);
    }

private:
    int rate_;
    std::vector<double> samples_;
};

}  // namespace Testing
