// Measures a sound as a listener hears it.
#include "sound_meter/meter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include <fmt/format.h>

#include "platform/true_peak.h"

namespace SoundMeter {
namespace {

// The spans over which loudness and silence are judged, in seconds, and the hop between one and the next.
constexpr double BlockSeconds = 0.4;
constexpr double GlanceSeconds = 0.1;
constexpr double HopSeconds = 0.01;
// The blocks of a programme's loudness overlap by three quarters.
constexpr double ProgrammeHopSeconds = 0.1;
constexpr double SeamSeconds = 0.05;
// A programme's loudness leaves out what is quieter than this, and then what is this much quieter than the rest.
constexpr double AbsoluteGate = -70;
constexpr double RelativeGate = -10;
// A hole is this far under the sound's loudness, and at least this long.
constexpr double SilenceBelow = 20;
constexpr double LoopHoleSeconds = 0.5;
constexpr double EffectHoleSeconds = 0.1;
// A loop that is this much louder or quieter just after its seam than just before it jumps.
constexpr double LargestSeamJump = 10;

// A filter of two poles and two zeros.
struct Biquad {
    double B0, B1, B2, A1, A2;
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;

    double operator()(double x) {
        const double y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
        X2 = X1;
        X1 = x;
        Y2 = Y1;
        Y1 = y;
        return y;
    }
};

// The ear's weighting: a shelf that lifts the treble by 4 dB, for the head, and a cut below about 40 Hz. Each channel
// is weighted on its own, and their powers are summed, so that a sound in both channels is 3 dB louder than in one.
std::vector<double> WeightedSquares(const Sound& sound) {
    const double rate = sound.Rate;
    double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    const double lift = std::pow(10, 3.999843853973347 / 20);
    const double width = std::pow(lift, 0.4996667741545416);
    double q = 0.7071752369554196;
    double a0 = 1 + k / q + k * k;
    const Biquad shelf{(lift + width * k / q + k * k) / a0, 2 * (k * k - lift) / a0,
                       (lift - width * k / q + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    q = 0.5003270373238773;
    a0 = 1 + k / q + k * k;
    const Biquad cut{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};

    const auto channels = static_cast<std::size_t>(sound.Channels);
    std::vector<double> squares(sound.Samples.size() / channels);
    for (std::size_t channel = 0; channel < channels; ++channel) {
        Biquad channelShelf = shelf;
        Biquad channelCut = cut;
        // A loop is filtered twice round, so that its start hears the end before it.
        for (int round = sound.IsLoop ? 0 : 1; round < 2; ++round) {
            for (std::size_t i = 0; i < squares.size(); ++i) {
                const double weighted = channelCut(channelShelf(sound.Samples[i * channels + channel]));
                if (round == 1) squares[i] += weighted * weighted;
            }
        }
    }
    return squares;
}

double Lufs(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -200;
}

std::size_t SampleCount(const Sound& sound, double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sound.Rate));
}

// The mean square of each span of `span` samples, every `hop` samples. A loop's last spans run on into its start; a
// sound shorter than a span is heard as one span, with silence after it.
std::vector<double> Levels(const Sound& sound, const std::vector<double>& squares, std::size_t span, std::size_t hop) {
    const std::size_t count = squares.size();
    const std::size_t starts = sound.IsLoop ? count : count > span ? count - span + 1 : 1;
    std::vector<double> levels;
    double sum = 0;
    const auto at = [&](std::size_t i) { return sound.IsLoop ? squares[i % count] : i < count ? squares[i] : 0; };
    for (std::size_t i = 0; i < span; ++i) sum += at(i);
    for (std::size_t start = 0; start < starts; ++start) {
        if (start % hop == 0) levels.push_back(std::max(0.0, sum) / static_cast<double>(span));
        sum += at(start + span) - at(start);
    }
    return levels;
}

// Programme loudness: the mean of the 400 ms blocks that pass both gates.
double Integrated(const std::vector<double>& blocks) {
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (const double block : blocks) {
            if (Lufs(block) <= gate) continue;
            sum += block;
            ++count;
        }
        return count > 0 ? sum / count : 0;
    };
    return Lufs(gatedMean(Lufs(gatedMean(AbsoluteGate)) + RelativeGate));
}

std::vector<Stretch> Silences(const Sound& sound, const std::vector<double>& glances, double loudness,
                              std::size_t hop) {
    const double threshold = loudness - SilenceBelow;
    const double hopSeconds = static_cast<double>(hop) / sound.Rate;
    const double shortest = sound.IsLoop ? LoopHoleSeconds : EffectHoleSeconds;
    std::vector<Stretch> silences;
    std::size_t count = glances.size();
    // A sound that plays once may fade out as it likes.
    if (!sound.IsLoop) {
        while (count > 0 && Lufs(glances[count - 1]) < threshold) --count;
    }
    std::size_t first = 0;
    // A loop is searched from a loud moment, so that a hole across its seam is found whole.
    if (sound.IsLoop) {
        first = static_cast<std::size_t>(std::ranges::max_element(glances) - glances.begin());
    }
    std::size_t holeStart = 0;
    std::size_t holeLength = 0;
    const auto endHole = [&] {
        const double seconds = static_cast<double>(holeLength) * hopSeconds + GlanceSeconds;
        if (holeLength > 0 && seconds >= shortest) {
            const double start = static_cast<double>(holeStart % glances.size()) * hopSeconds;
            silences.push_back({start, seconds});
        }
        holeLength = 0;
    };
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t i = (first + n) % glances.size();
        if (Lufs(glances[i]) >= threshold) {
            endHole();
        } else if (holeLength++ == 0) {
            holeStart = first + n;
        }
    }
    endHole();
    std::ranges::sort(silences, {}, &Stretch::Start);
    return silences;
}

// Across the wrap: the loudness of the 400 ms on either side, and the step of the wave against those within 50 ms.
Seam MeasureSeam(const Sound& sound, const std::vector<double>& squares) {
    const std::vector<float>& samples = sound.Samples;
    const std::size_t count = samples.size();
    const std::size_t block = std::min(SampleCount(sound, BlockSeconds), count / 2);
    double before = 0;
    double after = 0;
    for (std::size_t i = 0; i < block; ++i) {
        before += squares[count - 1 - i];
        after += squares[i];
    }
    const std::size_t span = std::min(SampleCount(sound, SeamSeconds), count / 4);
    const auto step = [&](std::size_t i) -> double {
        return std::abs(samples[i % count] - samples[(i + count - 1) % count]);
    };
    double largest = 0;
    for (std::size_t i = 1; i <= span; ++i) largest = std::max({largest, step(i), step(count - i)});
    return {.LevelJump = Lufs(after / static_cast<double>(block)) - Lufs(before / static_cast<double>(block)),
            .Step = largest > 0 ? step(0) / largest : 0};
}

}  // namespace

Figures Measure(const Sound& sound) {
    Figures figures{.Seconds = static_cast<double>(sound.Samples.size()) / sound.Channels / sound.Rate};
    float peak = 0;
    for (const float sample : sound.Samples) peak = std::max(peak, std::abs(sample));
    figures.Peak = peak > 0 ? 20 * std::log10(peak) : -200;
    if (sound.Samples.empty()) return figures;

    const std::vector<double> squares = WeightedSquares(sound);
    const std::size_t hop = std::max<std::size_t>(1, SampleCount(sound, HopSeconds));
    const std::vector<double> blocks = Levels(sound, squares, SampleCount(sound, BlockSeconds), hop);
    figures.Loudness = sound.IsLoop ? Integrated(blocks) : Lufs(std::ranges::max(blocks));
    figures.Silences =
        Silences(sound, Levels(sound, squares, SampleCount(sound, GlanceSeconds), hop), figures.Loudness, hop);
    if (sound.IsLoop) figures.Seam = MeasureSeam(sound, squares);
    return figures;
}

double TruePeak(const Sound& sound) {
    static const Platform::InterSampleTaps taps;
    constexpr int Reach = Platform::InterSampleTaps::Reach;
    const auto channels = static_cast<std::ptrdiff_t>(sound.Channels);
    const auto frames = std::ssize(sound.Samples) / channels;
    double peak = 0;
    for (std::ptrdiff_t channel = 0; channel < channels; ++channel) {
        const auto at = [&](std::ptrdiff_t frame) {
            return frame < 0 || frame >= frames ? 0.0 : sound.Samples[frame * channels + channel];
        };
        for (std::ptrdiff_t frame = 0; frame < frames; ++frame) {
            peak = std::max(peak, std::abs(at(frame)));
            peak = std::max(peak, taps.Between([&](int j) { return at(frame + j - Reach + 1); }));
        }
    }
    return peak > 0 ? 20 * std::log10(peak) : -200;
}

double IntegratedLoudness(const Sound& sound) {
    const std::vector<double> squares = WeightedSquares(sound);
    return Integrated(
        Levels(sound, squares, SampleCount(sound, BlockSeconds), SampleCount(sound, ProgrammeHopSeconds)));
}

std::vector<double> DeepestLimits(const std::vector<Limiting>& limits, const std::vector<std::size_t>& frames, int rate,
                                  double seconds) {
    const auto span = static_cast<std::size_t>(seconds * rate);
    std::vector<double> deepest;
    for (const std::size_t start : frames) {
        double lowest = 0;
        std::size_t before = 0;
        for (const Limiting& limiting : limits) {
            if (limiting.Frame > start && before < start + span) lowest = std::min(lowest, limiting.Gain);
            before = limiting.Frame;
        }
        deepest.push_back(lowest < 0 ? -lowest : 0.0);
    }
    return deepest;
}

std::vector<double> StandsOver(const Sound& mix, const std::vector<std::size_t>& frames) {
    const std::vector<double> squares = WeightedSquares(mix);
    const std::size_t block = SampleCount(mix, BlockSeconds);
    const std::size_t glance = SampleCount(mix, GlanceSeconds);
    const auto mean = [&](std::size_t start, std::size_t span) {
        double sum = 0;
        for (std::size_t i = start; i < start + span; ++i) sum += squares[i];
        return sum / static_cast<double>(span);
    };
    std::vector<double> margins;
    for (const std::size_t frame : frames) {
        if (frame < block || frame + 2 * glance + block > squares.size()) continue;
        // The rest of the mix is heard on either side of the sound's first 200 ms; the quieter side is taken, since
        // the louder may hold a note that has faded by the time the sound starts, or the sound's own tail.
        const double rest = std::min(mean(frame - block, block), mean(frame + 2 * glance, block));
        // The window slides by 10 ms over the sound's first 100 ms.
        double loudest = 0;
        for (std::size_t start = frame; start <= frame + glance; start += glance / 10) {
            loudest = std::max(loudest, mean(start, glance));
        }
        margins.push_back(rest > 0 ? std::max(-30.0, 10 * std::log10(std::max(loudest - rest, 0.001 * rest) / rest))
                                   : 200);
    }
    return margins;
}

std::vector<double> LoudnessOverTime(const Sound& sound, double windowSeconds, double hopSeconds) {
    std::vector<double> loudness;
    if (sound.Samples.empty()) return loudness;
    const std::vector<double> squares = WeightedSquares(sound);
    const std::size_t hop = std::max<std::size_t>(1, SampleCount(sound, hopSeconds));
    for (const double level : Levels(sound, squares, SampleCount(sound, windowSeconds), hop)) {
        loudness.push_back(Lufs(level));
    }
    return loudness;
}

const Group& MusicLoops() {
    static const Group group{
        .Name = "music loops", .QuietestLoudness = -25, .LoudestLoudness = -19, .MayNotFallSilent = true};
    return group;
}

const Group& Effects() {
    static const Group group{.Name = "effects", .QuietestLoudness = -30, .LoudestLoudness = -10};
    return group;
}

std::vector<std::string> Faults(const Figures& figures, const Group& group) {
    std::vector<std::string> faults;
    if (figures.Peak > HighestPeak) faults.push_back(fmt::format("clips: its peak is {:.1f} dBFS", figures.Peak));
    if (figures.Loudness < group.QuietestLoudness || figures.Loudness > group.LoudestLoudness) {
        faults.push_back(fmt::format("is {:.1f} LUFS, outside {} to {} for {}", figures.Loudness,
                                     group.QuietestLoudness, group.LoudestLoudness, group.Name));
    }
    if (group.MayNotFallSilent) {
        for (const Stretch& silence : figures.Silences) {
            faults.push_back(fmt::format("falls silent for {:.2f} s from {:.2f} s", silence.Length, silence.Start));
        }
    }
    if (figures.Seam && figures.Seam->Step > 1) {
        faults.push_back(
            fmt::format("clicks at its seam: a step {:.1f} times the largest near it", figures.Seam->Step));
    }
    if (figures.Seam && std::abs(figures.Seam->LevelJump) > LargestSeamJump) {
        faults.push_back(fmt::format("jumps by {:+.1f} LU at its seam", figures.Seam->LevelJump));
    }
    return faults;
}

}  // namespace SoundMeter
