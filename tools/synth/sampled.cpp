// Plays one note at a time through FluidSynth, with its own reverb and chorus off: the mixer adds the room.
#include "synth/sampled.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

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
        fluid_synth_t* synth = synth_.get();
        const bool isDrum = instrument.Program < 0;
        const int channel = isDrum ? DrumChannel : MelodicChannel;
        int key = instrument.DrumKey;
        if (!isDrum) {
            const double cents = 6900 + 1200 * std::log2(hertz / 440);
            key = std::clamp(static_cast<int>(std::lround(cents / 100)), 0, 127);
            fluid_synth_program_select(synth, channel, font_, 0, instrument.Program);
            fluid_synth_tune_notes(synth, TuningBank, TuningProgram, 1, &key, &cents, 1);
            fluid_synth_activate_tuning(synth, channel, TuningBank, TuningProgram, 1);
        }
        fluid_synth_noteon(synth, channel, key, Velocity);
        Samples left;
        Samples right;
        const auto render = [&](std::size_t count) {
            const std::size_t at = left.size();
            left.resize(at + count);
            right.resize(at + count);
            fluid_synth_write_float(synth, static_cast<int>(count), left.data(), static_cast<int>(at), 1, right.data(),
                                    static_cast<int>(at), 1);
        };
        render(static_cast<std::size_t>(std::max(0.0, holdSeconds) * SampleRate));
        fluid_synth_noteoff(synth, channel, key);
        const auto longest = left.size() + static_cast<std::size_t>(LongestTailSeconds * SampleRate);
        while (fluid_synth_get_active_voice_count(synth) > 0 && left.size() < longest) render(BlockSamples);
        fluid_synth_all_sounds_off(synth, channel);
        Samples note(left.size());
        for (std::size_t i = 0; i < note.size(); ++i) note[i] = (left[i] + right[i]) / 2;
        StartAtOnset(note);
        return note;
    }

private:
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
