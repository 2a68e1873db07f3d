// Measures a sound as a listener hears it: its peak, its loudness, where it falls silent and, for a loop, its seam.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace SoundMeter {

// Full scale is 1. A sound of several channels holds a frame of them after another.
struct Sound {
    std::vector<float> Samples;
    int Rate = 0;
    int Channels = 1;
    // A loop is heard over and over, so it is measured as a circle: its end runs on into its start.
    bool IsLoop = false;
};

// In seconds.
struct Stretch {
    double Start = 0;
    double Length = 0;
};

// Where a loop's end meets its start.
struct Seam {
    // The loudness of the 400 ms after the wrap less that of the 400 ms before it, in LU.
    double LevelJump = 0;
    // The step of the wave across the wrap, as a share of the largest step within 50 ms on either side. Above 1 it
    // clicks.
    double Step = 0;
};

struct Figures {
    double Seconds = 0;
    // The highest sample, in dB below full scale.
    double Peak = 0;
    // In LUFS, as the ear weighs frequencies and with the channels' powers summed: the whole of a loop, gated as for a
    // programme, or the loudest 400 ms of any other sound.
    double Loudness = 0;
    // Where the sound is more than `SilenceBelow` dB under its loudness, for long enough to be heard as a hole. The
    // fade at the end of a sound that plays once is no hole.
    std::vector<Stretch> Silences;
    std::optional<SoundMeter::Seam> Seam;
};

Figures Measure(const Sound& sound);

// The highest level that the wave reaches between its samples as well, found by playing it four times as fast, in dB
// below full scale. A converter or a resampler reaches it, so it is the peak that may clip.
double TruePeak(const Sound& sound);

// The loudness of the whole of a programme, such as a recorded mix, gated, in LUFS.
double IntegratedLoudness(const Sound& sound);

// How far each sound that starts at one of `frames` of a mix stands over the rest: the loudest 100 ms of the mix from
// its start, with the power of the rest taken away, against the rest's momentary loudness (400 ms) around it. In LU;
// under 0 for a sound that is quieter than the rest, down to -30.
std::vector<double> StandsOver(const Sound& mix, const std::vector<std::size_t>& frames);

// What the mixer's limiter did to a recorded mix: at `Frame`, the lowest gain that it gave the frames since the `Frame`
// before, in dB.
struct Limiting {
    std::size_t Frame = 0;
    double Gain = 0;
};

// How deep the limiter lowered the mix from each of `frames` to `seconds` after it, in dB: 0 where it left it alone.
std::vector<double> DeepestLimits(const std::vector<Limiting>& limits, const std::vector<std::size_t>& frames, int rate,
                                  double seconds);

// The loudness of each span of `windowSeconds` that starts a multiple of `hopSeconds` in, in LUFS, ungated: 3 s gives
// the short-term loudness and 0.4 s the momentary.
std::vector<double> LoudnessOverTime(const Sound& sound, double windowSeconds, double hopSeconds);

// The rules for one kind of sound.
struct Group {
    std::string Name;
    double QuietestLoudness = 0;
    double LoudestLoudness = 0;
    // Whether a silent stretch is a fault, as it is in a loop.
    bool MayNotFallSilent = false;
};

const Group& MusicLoops();
const Group& Effects();

// A peak above this, in dB below full scale, is taken for clipping: decoding and resampling raise a peak a little.
inline constexpr double HighestPeak = -1;

// What is wrong with a sound of that group, one line each; nothing when it is fine. The game plays every sound at full
// volume, so the file's loudness is what is heard.
std::vector<std::string> Faults(const Figures& figures, const Group& group);

}  // namespace SoundMeter
