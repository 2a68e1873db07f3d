// Performs the notes, adds the room, closes the loop and sets the level.
#include "synth/mixer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <tuple>

namespace Synth {
namespace {

constexpr double TremoloSeconds = 0.085;
constexpr double RoomSeconds = 1.5;
// A limiter lowers the sound over this long before a peak, and lets go over about this long after it: a loop more
// slowly, so that its music does not pump.
constexpr double LimitAttackSeconds = 0.003;
constexpr double EffectReleaseSeconds = 0.05;
constexpr double LoopReleaseSeconds = 0.3;
// The span over which the loudness of a short sound is judged.
constexpr double MomentSeconds = 0.05;

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

float Peak(const Samples& sound) {
    float peak = 0;
    for (const float sample : sound) peak = std::max(peak, std::abs(sample));
    return peak;
}

void AddAt(Samples& mix, double start, const Samples& sound, double gain) {
    const std::size_t first = SampleCount(start);
    mix.resize(std::max(mix.size(), first + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) mix[first + i] += static_cast<float>(gain) * sound[i];
}

Samples Perform(const Score& score) {
    // Music is played a little unevenly, as by hand; effects are exact.
    std::minstd_rand random;
    const auto unevenness = [&] { return score.LoopSeconds > 0 ? static_cast<double>(random() % 1000) / 1000 : 0; };

    std::map<std::tuple<const Voice*, double, double>, Samples> played;
    Samples mix;
    for (const Note& note : score.Notes) {
        Samples& sound = played[{note.Voice, note.Hertz, note.Voice->IsHeld ? note.Length : 0}];
        if (sound.empty()) sound = PlayNote(*note.Voice, note.Hertz, note.Length);
        const long strokes = note.IsTremolo ? std::max(1L, std::lround(note.Length / TremoloSeconds) - 1) : 1;
        for (long stroke = 0; stroke < strokes; ++stroke) {
            const double start = note.Start + static_cast<double>(stroke) * TremoloSeconds + 0.008 * unevenness();
            const double strength = stroke == 0 ? 1 : stroke % 2 == 0 ? 0.34 : 0.26;
            AddAt(mix, start, sound, note.Gain * strength * (1 - 0.16 * unevenness()));
        }
    }
    return mix;
}

// The share by which a one-pole filter moves towards its input each sample, for that corner frequency.
double Smoothing(double hertz) {
    return 1 - std::exp(-2 * std::numbers::pi * hertz / SampleRate);
}

// Parallel echoes that lose their treble on each round, blurred by all-pass filters. The delays, 25 to 51 ms and 2 to
// 13 ms, are primes, so that their echoes seldom coincide.
void AddRoom(Samples& sound, double amount) {
    static_assert(SampleRate == 44100, "the delays are counted in samples");
    sound.resize(sound.size() + SampleCount(RoomSeconds));
    Samples room(sound.size());
    const double dulling = Smoothing(3700);
    for (const std::size_t delay : {1117, 1237, 1381, 1543, 1709, 1879, 2063, 2251}) {
        const double feedback = std::pow(0.001, static_cast<double>(delay) / (RoomSeconds * SampleRate));
        std::vector<double> line(delay);
        double dulled = 0;
        for (std::size_t i = 0; i < sound.size(); ++i) {
            double& echo = line[i % delay];
            dulled += dulling * (echo - dulled);
            room[i] += static_cast<float>(dulled);
            echo = sound[i] + feedback * dulled;
        }
    }
    for (const std::size_t delay : {557, 227, 83}) {
        Samples line(delay);
        for (std::size_t i = 0; i < room.size(); ++i) {
            const float echo = line[i % delay];
            line[i % delay] = room[i] + 0.6f * echo;
            room[i] = echo - 0.6f * line[i % delay];
        }
    }
    AddAt(sound, 0, room, amount / 4);
}

// Takes out any offset, and rumble below about 35 Hz.
void RemoveRumble(Samples& sound) {
    const double smoothing = Smoothing(35);
    double slow = 0;
    for (float& sample : sound) {
        slow += smoothing * (sample - slow);
        sample -= static_cast<float>(slow);
    }
}

void WrapTail(Samples& sound, std::size_t length) {
    for (std::size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
    sound.resize(length);
}

// Ends the sound where it can no longer be heard, so that its channel is free again.
void TrimTail(Samples& sound) {
    const float silence = Peak(sound) / 300;
    while (!sound.empty() && std::abs(sound.back()) < silence) sound.pop_back();
    const std::size_t fade = sound.size() / 8;
    for (std::size_t i = 0; i < fade; ++i) {
        sound[sound.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

// The greatest root mean square of any `span` samples in a row.
double LoudestLevel(const Samples& sound, std::size_t span) {
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        energy += sound[i] * sound[i];
        if (i >= span) energy -= sound[i - span] * sound[i - span];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(span));
}

// Holds every sample under `ceiling`: the gain falls along a straight line to what each peak needs, in
// `LimitAttackSeconds`, and rises back gradually. A loop is treated as a circle, so its seam is like any other moment.
void Limit(Samples& sound, float ceiling, bool isLoop) {
    const auto count = std::ssize(sound);
    const auto attack = static_cast<std::ptrdiff_t>(LimitAttackSeconds * SampleRate);
    std::vector<float> gains(sound.size(), 1.0f);
    bool isLimited = false;
    for (std::ptrdiff_t peak = 0; peak < count; ++peak) {
        const float level = std::abs(sound[peak]);
        if (level <= ceiling) continue;
        isLimited = true;
        const float needed = ceiling / level;
        for (std::ptrdiff_t back = 0; back <= attack && (isLoop || back <= peak); ++back) {
            float& gain = gains[(peak - back + count) % count];
            gain = std::min(gain, needed + (1 - needed) * static_cast<float>(back) / static_cast<float>(attack));
        }
    }
    if (!isLimited) return;
    const double release = 1 - std::exp(-1 / ((isLoop ? LoopReleaseSeconds : EffectReleaseSeconds) * SampleRate));
    // Twice round a loop, so that its start lets go of a peak at its end.
    float held = 1;
    for (std::ptrdiff_t i = isLoop ? -count : 0; i < count; ++i) {
        const std::ptrdiff_t at = (i + count) % count;
        held = std::min(gains[at], held + static_cast<float>(release) * (1 - held));
        if (i >= 0) sound[at] *= held;
    }
}

}  // namespace

Samples Mix(const Score& score) {
    const bool isLoop = score.LoopSeconds > 0;
    Samples sound = Perform(score);
    AddRoom(sound, score.Room);
    RemoveRumble(sound);
    if (isLoop) {
        WrapTail(sound, SampleCount(score.LoopSeconds));
    } else {
        TrimTail(sound);
    }

    const double level = LoudestLevel(sound, isLoop ? sound.size() : SampleCount(MomentSeconds));
    if (level == 0) return sound;
    const auto gain = static_cast<float>(std::pow(10, score.Loudness / 20) / level);
    for (float& sample : sound) sample *= gain;
    Limit(sound, static_cast<float>(std::pow(10, score.Peak / 20)), isLoop);
    return sound;
}

}  // namespace Synth
