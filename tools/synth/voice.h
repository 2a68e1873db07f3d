// The instruments that a score can play.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Synth {

// The rate of the game's mixer, so that nothing is resampled and the treble of coins and bells is kept.
inline constexpr int SampleRate = 44100;

// Mono sound; full scale is 1.
using Samples = std::vector<float>;

// One sine wave of a tone. Ratio multiplies the note's pitch, and Ring the voice's ringing time.
struct Partial {
    double Ratio = 1;
    double Level = 1;
    double Ring = 1;
};

// A band of noise around Ratio times the note's pitch: a pick, a drum skin, breath.
struct Noise {
    double Level = 0;
    double Ratio = 1;
    double Sharpness = 1;
    double RingSeconds = 0.05;
};

// A sampled instrument of the General MIDI sound font.
struct Instrument {
    // The melodic program, from 0, or -1 for a drum of the percussion kit.
    int Program = -1;
    // The kit's key of the drum.
    int DrumKey = 0;
    // How many frames of the font's sample are skipped at its start: a slow swell there softens a strike.
    int SkippedFrames = 0;
    // Added to the font's attack of the volume envelope, in timecents (1200 doubles it): a sample entered part-way
    // rises over a millisecond or two, so that it does not click.
    double AttackTimecents = 0;
    // A sample whose strike is steeper than a hand's rises over this long, in seconds, so that it does not click.
    double RiseSeconds = 0;
    // Whether its pitch is followed as it rings, rather than tuned once: for samples whose pitch drifts.
    bool FollowsItsDrift = false;
};

// An instrument: a sampled one of the sound font, or our own, made of partials and a band of noise that swell, then
// die away.
struct Voice {
    std::string_view Name;
    // The pitch, in hertz, of a hit that names no note.
    double Pitch = 440;
    double AttackSeconds = 0.002;
    // The time in which the sound falls by 60 dB.
    double RingSeconds = 1;
    // A held voice keeps its level until the note ends; any other rings from its start, whatever the note's length.
    bool IsHeld = false;
    // How far from its pitch a note starts, as a share of that pitch.
    double Bend = 0;
    // How far the pitch wavers, as a share of it.
    double Vibrato = 0;
    std::vector<Partial> Partials;
    Synth::Noise Noise;
    // In place of the partials and the noise. Its key is held for `RingSeconds`, or for the note of a held voice.
    std::optional<Instrument> Sampled;
};

// The voice of that name, or null.
const Voice* FindVoice(std::string_view name);

// One note, from its attack to silence. Only a held voice heeds the length.
Samples PlayNote(const Voice& voice, double hertz, double seconds);

}  // namespace Synth
