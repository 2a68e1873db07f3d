// Plays one note at a time through FluidSynth, with its own reverb and chorus off: the mixer adds the room.
#include "synth/sampled.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Synth {
namespace {

constexpr int MelodicChannel = 0;
constexpr int DrumChannel = 9;
constexpr int Velocity = 100;
// A note is rendered in blocks of this many samples, and ends when the font has no voice left sounding, or at the
// longest.
constexpr int BlockSamples = 512;
constexpr double LongestTailSeconds = 6;
// The tuning that the melodic channel plays in: equal temperament, but for the key of the note at hand.
constexpr int TuningBank = 0;
constexpr int TuningProgram = 0;

// A sample may be recorded a few cents off the key that it is meant for; its key is retuned by what is heard, as long
// as that is no further off than this.
constexpr double LargestCorrectionCents = 25;
// A key is heard from the end of its strike, which has no steady pitch yet, to when a struck or plucked note has
// nearly died away.
constexpr double StrikeSeconds = 0.05;
constexpr double HeardSeconds = 1.3;
// How long a note's start is, and from when it rings on.
constexpr double StartSeconds = 0.4;
constexpr double RingFrom = 0.3;
// A drifting key's pitch is heard over this span, every `DriftHop`, from its strike's end.
constexpr double DriftSpan = 0.3;
constexpr double DriftHop = 0.1;
// The pitch wheel's reach either way, in cents, as the font sets it.
constexpr double BendReach = 200;
constexpr int BendMiddle = 8192;

// How many cents a key must be raised for its sample to sound at the key's pitch: once for all of the note, or, for a
// sample that drifts, at each `DriftHop` from `DriftSpan / 2` after the strike, the last holding from then on.
using Tuning = std::vector<double>;

double At(const Tuning& tuning, double seconds) {
    const double place = std::max(0.0, (seconds - StrikeSeconds - DriftSpan / 2) / DriftHop);
    const auto before = std::min(static_cast<std::size_t>(place), tuning.size() - 1);
    const std::size_t after = std::min(before + 1, tuning.size() - 1);
    const double share = std::min(1.0, place - static_cast<double>(before));
    return tuning[before] + share * (tuning[after] - tuning[before]);
}

double KeyHertz(int key) {
    return 440 * std::exp2((key - 69) / 12.0);
}

// The pitch of a note's fundamental, near `expected`, in hertz, between `from` and `to` seconds: the top of its
// spectrum there, scanned finely under a smooth window and then read off the parabola through the highest three
// points. Nothing when the note is too short, or its spectrum has no top near `expected`.
std::optional<double> HeardHertz(const Samples& note, double expected, double from, double to) {
    const auto start = static_cast<std::size_t>(from * SampleRate);
    if (note.size() < start + SampleRate / 10) return std::nullopt;
    const std::size_t count = std::min(note.size() - start, static_cast<std::size_t>((to - from) * SampleRate));
    std::vector<double> windowed(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double phase = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count);
        windowed[i] = (0.5 - 0.5 * std::cos(phase)) * note[start + i];
    }
    const auto decibels = [&](double hertz) {
        std::complex<double> sum;
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi * hertz / SampleRate);
        std::complex<double> at = 1;
        for (const double sample : windowed) {
            sum += sample * at;
            at *= turn;
        }
        return 20 * std::log10(std::abs(sum) + 1e-30);
    };
    const double step = SampleRate / static_cast<double>(count) / 4;
    const double reach = expected * (std::exp2(LargestCorrectionCents / 1200) - 1);
    const int steps = static_cast<int>(std::ceil(reach / step));
    std::vector<double> levels;
    for (int i = -steps; i <= steps; ++i) levels.push_back(decibels(expected + i * step));
    const auto top = std::ranges::max_element(levels) - levels.begin();
    if (top == 0 || top + 1 == std::ssize(levels)) return std::nullopt;
    const double before = levels[top - 1];
    const double here = levels[top];
    const double after = levels[top + 1];
    const double shift = 0.5 * (before - after) / (before - 2 * here + after);
    return expected + (static_cast<double>(top - steps) + shift) * step;
}

// Some samples begin with a few milliseconds of near silence, which would make their notes late.
void StartAtOnset(Samples& note) {
    constexpr float onset = 0.001f;
    constexpr std::size_t lead = SampleRate / 1000;
    float peak = 0;
    for (const float sample : note) peak = std::max(peak, std::abs(sample));
    const auto heard = std::ranges::find_if(note, [&](float sample) { return std::abs(sample) > onset * peak; });
    note.erase(note.begin(), heard - std::min<std::ptrdiff_t>(lead, heard - note.begin()));
}

class Font {
public:
    Font() : settings_(new_fluid_settings(), delete_fluid_settings) {
        for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
            fluid_set_log_function(level, nullptr, nullptr);
        }
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", SampleRate);
        fluid_settings_setint(settings_.get(), "synth.reverb.active", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        // Only the instruments that are played are read from the font.
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        synth_.reset(new_fluid_synth(settings_.get()));
        font_ = synth_ ? fluid_synth_sfload(synth_.get(), VELMORA_SOUND_FONT, 1) : FLUID_FAILED;
        if (font_ == FLUID_FAILED) throw std::runtime_error("cannot read the sound font " VELMORA_SOUND_FONT);
        std::array<double, 128> cents{};
        for (std::size_t key = 0; key < cents.size(); ++key) cents[key] = 100.0 * static_cast<double>(key);
        fluid_synth_activate_key_tuning(synth_.get(), TuningBank, TuningProgram, "koron and sori", cents.data(), 1);
    }

    Samples Play(const Instrument& instrument, double hertz, double holdSeconds) {
        if (instrument.Program < 0) return Render(instrument, instrument.DrumKey, 0, holdSeconds);
        const double cents = 6900 + 1200 * std::log2(hertz / 440);
        const int key = std::clamp(static_cast<int>(std::lround(cents / 100)), 0, 127);
        return Render(instrument, key, cents, holdSeconds, &Correction(instrument, key, holdSeconds));
    }

private:
    // The key's tuning, heard once and kept: once for its whole steady part, or as it drifts.
    const Tuning& Correction(const Instrument& instrument, int key, double holdSeconds) {
        const auto [known, isNew] = corrections_.try_emplace({instrument.Program, key}, Tuning{0});
        if (!isNew) return known->second;
        // A held note is heard as long as a struck one rings.
        const Samples probe = Render(instrument, key, 100.0 * key, std::max(holdSeconds, HeardSeconds));
        const auto raise = [&](double from, double to) -> std::optional<double> {
            const std::optional<double> heard = HeardHertz(probe, KeyHertz(key), from, to);
            const double off = heard ? 1200 * std::log2(*heard / KeyHertz(key)) : 0;
            if (!heard || std::abs(off) >= LargestCorrectionCents) return std::nullopt;
            return -off;
        };
        // Half way between how it starts and how it rings on, so that neither is further off than it must be.
        const std::optional<double> start = raise(StrikeSeconds, StrikeSeconds + StartSeconds);
        const std::optional<double> ring = raise(RingFrom, HeardSeconds);
        const double whole = start && ring ? (*start + *ring) / 2 : start.value_or(ring.value_or(0));
        known->second = {whole};
        if (!instrument.FollowsItsDrift) return known->second;
        known->second.clear();
        for (double from = StrikeSeconds; from + DriftSpan <= HeardSeconds + 1e-9; from += DriftHop) {
            known->second.push_back(raise(from, from + DriftSpan).value_or(whole));
        }
        return known->second;
    }

    // A melodic key sounds at `cents` above the lowest C, raised as `tuning` says; a drum's key at its own pitch.
    Samples Render(const Instrument& instrument, int key, double cents, double holdSeconds,
                   const Tuning* tuning = nullptr) {
        fluid_synth_t* synth = synth_.get();
        const bool isDrum = instrument.Program < 0;
        const int channel = isDrum ? DrumChannel : MelodicChannel;
        const double raised = tuning ? At(*tuning, 0) : 0;
        if (!isDrum) {
            const double tuned = cents + raised;
            fluid_synth_program_select(synth, channel, font_, 0, instrument.Program);
            fluid_synth_tune_notes(synth, TuningBank, TuningProgram, 1, &key, &tuned, 1);
            fluid_synth_activate_tuning(synth, channel, TuningBank, TuningProgram, 1);
        }
        fluid_synth_set_gen(synth, channel, GEN_VOLENVATTACK, static_cast<float>(instrument.AttackTimecents));
        fluid_synth_set_gen(synth, channel, GEN_STARTADDROFS, static_cast<float>(instrument.SkippedFrames));
        fluid_synth_noteon(synth, channel, key, Velocity);
        Samples left;
        Samples right;
        // In blocks, so that the pitch wheel follows a drifting sample.
        const auto render = [&](std::size_t count) {
            while (count > 0) {
                const std::size_t at = left.size();
                const std::size_t block = std::min<std::size_t>(count, BlockSamples);
                if (tuning && tuning->size() > 1) {
                    const double bend = (At(*tuning, static_cast<double>(at) / SampleRate) - raised) / BendReach;
                    fluid_synth_pitch_bend(
                        synth, channel,
                        std::clamp(static_cast<int>(std::lround(BendMiddle * (1 + bend))), 0, 2 * BendMiddle - 1));
                }
                left.resize(at + block);
                right.resize(at + block);
                fluid_synth_write_float(synth, static_cast<int>(block), left.data(), static_cast<int>(at), 1,
                                        right.data(), static_cast<int>(at), 1);
                count -= block;
            }
        };
        render(static_cast<std::size_t>(std::max(0.0, holdSeconds) * SampleRate));
        fluid_synth_noteoff(synth, channel, key);
        const auto longest = left.size() + static_cast<std::size_t>(LongestTailSeconds * SampleRate);
        while (fluid_synth_get_active_voice_count(synth) > 0 && left.size() < longest) render(BlockSamples);
        fluid_synth_all_sounds_off(synth, channel);
        fluid_synth_pitch_bend(synth, channel, BendMiddle);
        Samples note(left.size());
        for (std::size_t i = 0; i < note.size(); ++i) note[i] = (left[i] + right[i]) / 2;
        StartAtOnset(note);
        return note;
    }

    std::map<std::pair<int, int>, Tuning> corrections_;
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
    int font_ = FLUID_FAILED;
};

}  // namespace

Samples PlaySampledNote(const Voice& voice, double hertz, double seconds) {
    static Font font;
    // A plucked or struck string is left to ring out with its key held, as a player lets it; a held voice sounds as
    // long as its note.
    return font.Play(*voice.Sampled, hertz, voice.IsHeld ? seconds : voice.RingSeconds);
}

}  // namespace Synth
