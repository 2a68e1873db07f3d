// The table of instruments, and how one note of each is made.
#include "synth/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "synth/sampled.h"

namespace Synth {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
// Anything higher would fold back as a false tone.
constexpr double HighestHertz = 0.42 * SampleRate;
constexpr double BendSeconds = 0.03;
constexpr double VibratoHertz = 5;

constexpr Instrument Program(int program) {
    return {.Program = program};
}

constexpr Instrument Drum(int key) {
    return {.DrumKey = key};
}

// The sampled voices are the nearest instruments of the General MIDI set, chosen by ear and by their attack, ringing
// time and brightness: the santur is the hammered dulcimer, the kanun the koto (a plucked zither), the setar the
// shamisen (a small, dry, long-necked lute; the sitar's buzzing bridge sounds Indian), the oud the nylon-string guitar
// (the darkest), the ney the pan flute (blown across its edge, breathy), the bass the fretless bass, the pad the
// new-age pad, the bell the celesta, and the tombak's dum and tak a low conga and a muted high one, a single drum with
// its two strokes. Each holds its pitch as it rings, or is followed: the loops of the shakuhachi, the acoustic bass and
// the warm pad stand 8 to 19 cents off their attacks. What no instrument of the set plays stays our own: the clink of
// coins, a falling drop, a latch, the knock of wood at any pitch (the kit's blocks have two) and a shaker that answers
// at once (the kit's swells for 40 ms, too slow for a tap).
// clang-format off
const std::vector<Voice> Voices = {
    // The dulcimer's samples swell for 3 ms before the strike, softer than a santur's hammer. From D5 to A5 they rise by
    // 10 cents in their first second, and are held to their pitch as they ring.
    {.Name = "santur", .RingSeconds = 2.4,
     .Sampled = Instrument{.Program = 15, .SkippedFrames = 150, .AttackTimecents = 1242, .FollowsItsDrift = true}},
    {.Name = "kanun", .RingSeconds = 1.6, .Sampled = Program(107)},
    {.Name = "setar", .RingSeconds = 1.5, .Sampled = Program(106)},
    // The guitar's strings fall flat by 7 cents as they die away.
    {.Name = "oud", .RingSeconds = 1.3, .Sampled = Instrument{.Program = 24, .FollowsItsDrift = true}},
    {.Name = "bass", .RingSeconds = 1.6, .Sampled = Program(35)},
    {.Name = "marimba", .RingSeconds = 0.7, .Sampled = Program(12)},
    {.Name = "bell", .RingSeconds = 1.1, .Sampled = Program(8)},
    // The high modes ring only for an instant: the glint of metal on metal.
    {.Name = "coin", .AttackSeconds = 0.001, .RingSeconds = 0.4,
     .Partials = {{1, 1, 1}, {1.007, 0.4, 0.8}, {2.32, 0.3, 0.5}, {3.9, 0.12, 0.3}, {5.95, 0.08, 0.15}, {8.4, 0.05, 0.08}},
     .Noise = {0.2, 2.5, 2, 0.02}},
    {.Name = "drop", .AttackSeconds = 0.004, .RingSeconds = 0.18, .Bend = -0.45, .Partials = {{1, 1, 1}}},
    {.Name = "ney", .RingSeconds = 0.35, .IsHeld = true, .Sampled = Program(75)},
    {.Name = "pad", .RingSeconds = 2, .IsHeld = true, .Sampled = Program(88)},
    {.Name = "dum", .Pitch = 105, .RingSeconds = 0.4, .Sampled = Drum(64)},
    {.Name = "tak", .Pitch = 520, .RingSeconds = 0.11, .Sampled = Drum(62)},
    // A finger on the low bongo's skin: the taps of buttons and rows. A note tunes it, faster or slower, from the
    // 606 Hz at which its skin sounds.
    {.Name = "finger", .Pitch = 606, .RingSeconds = 0.12, .Sampled = Instrument{.DrumKey = 61, .RiseSeconds = 0.0015}},
    {.Name = "wood", .Pitch = 900, .AttackSeconds = 0.001, .RingSeconds = 0.08,
     .Partials = {{1, 1, 1}, {2.57, 0.3, 0.5}}, .Noise = {0.3, 2, 1, 0.015}},
    // The quiz's clock and the wheel's tick: the same block, ringing on, so that a tick carries its loudness on a peak
    // that leaves room under the mixer's ceiling over the music.
    {.Name = "clock", .Pitch = 900, .AttackSeconds = 0.001, .RingSeconds = 0.7,
     .Partials = {{1, 1, 1}, {2.57, 0.3, 0.5}}, .Noise = {0.3, 2, 1, 0.015}},
    {.Name = "latch", .Pitch = 1500, .AttackSeconds = 0.0005, .RingSeconds = 0.06,
     .Partials = {{1, 0.5, 1}, {1.73, 0.4, 0.8}, {2.9, 0.3, 0.6}}, .Noise = {1.2, 1.6, 1.5, 0.03}},
    {.Name = "clap", .Pitch = 1300, .RingSeconds = 0.11, .Sampled = Drum(39)},
    {.Name = "shaker", .Pitch = 5000, .AttackSeconds = 0.015, .Noise = {1, 1, 1.5, 0.13}},
    {.Name = "blast", .Pitch = 500, .RingSeconds = 0.45, .Sampled = Program(127)},
};
// clang-format on

// The level of each sample of a note: a smooth rise, the held part if there is one, and a fall of 60 dB.
Samples Envelope(const Voice& voice, double heldSeconds, double ringSeconds) {
    const double fallsAt = std::max(voice.AttackSeconds, voice.IsHeld ? heldSeconds : 0);
    const double fall = std::pow(0.001, 1 / (ringSeconds * SampleRate));
    Samples envelope(static_cast<std::size_t>((fallsAt + ringSeconds) * SampleRate));
    double level = 1;
    for (std::size_t i = 0; i < envelope.size(); ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        if (time < voice.AttackSeconds) level = 0.5 - 0.5 * std::cos(Turn / 2 * time / voice.AttackSeconds);
        if (time > fallsAt) level *= fall;
        envelope[i] = static_cast<float>(level);
    }
    return envelope;
}

// The phase of the fundamental at each sample, with the voice's bend and vibrato.
std::vector<double> Phases(const Voice& voice, double hertz, std::size_t count) {
    std::vector<double> phases(count);
    for (std::size_t i = 1; i < count; ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        const double bend = voice.Bend * std::exp(-time / BendSeconds);
        const double vibrato = voice.Vibrato * std::min(1.0, time * 2) * std::sin(Turn * VibratoHertz * time);
        phases[i] = phases[i - 1] + Turn * hertz * (1 + bend + vibrato) / SampleRate;
    }
    return phases;
}

// Adds white noise through a two-pole band-pass filter. The seed is fixed, so that every build sounds the same.
void AddNoise(Samples& note, const Noise& noise, double hertz, const Samples& envelope) {
    const double centre = Turn * std::min(hertz * noise.Ratio, HighestHertz) / SampleRate;
    const double width = std::sin(centre) / (2 * noise.Sharpness);
    const double feedback = 2 * std::cos(centre);
    std::minstd_rand random(static_cast<unsigned>(hertz));
    double last = 0;
    double beforeLast = 0;
    note.resize(std::max(note.size(), envelope.size()));
    for (std::size_t i = 0; i < envelope.size(); ++i) {
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        const double next = (white + feedback * last - (1 - width) * beforeLast) / (1 + width);
        note[i] += static_cast<float>(noise.Level * envelope[i] * width * (next - beforeLast));
        beforeLast = last;
        last = next;
    }
}

}  // namespace

const Voice* FindVoice(std::string_view name) {
    const auto found = std::ranges::find(Voices, name, &Voice::Name);
    return found == Voices.end() ? nullptr : &*found;
}

namespace {

// A sampled note, a drum retuned by playing its sound faster or slower, and a strike that rises as the voice asks.
Samples PlaySampled(const Voice& voice, double hertz, double seconds) {
    Samples note = PlaySampledNote(voice, hertz, seconds);
    if (voice.Sampled->Program < 0 && std::abs(hertz / voice.Pitch - 1) > 1e-4 && note.size() > 1) {
        const Samples struck = std::move(note);
        const double rate = hertz / voice.Pitch;
        note.assign(static_cast<std::size_t>(static_cast<double>(struck.size() - 1) / rate), 0);
        for (std::size_t i = 0; i < note.size(); ++i) {
            const double at = static_cast<double>(i) * rate;
            const auto before = static_cast<std::size_t>(at);
            const auto share = static_cast<float>(at - static_cast<double>(before));
            note[i] = struck[before] + share * (struck[before + 1] - struck[before]);
        }
    }
    // From where the strike is heard, a hundredth of its peak.
    float peak = 0;
    for (const float sample : note) peak = std::max(peak, std::abs(sample));
    const auto onset = static_cast<std::size_t>(
        std::ranges::find_if(note, [&](float sample) { return std::abs(sample) > peak / 100; }) - note.begin());
    const auto rise = static_cast<std::size_t>(voice.Sampled->RiseSeconds * SampleRate);
    for (std::size_t i = 0; i < std::min(note.size(), onset + rise); ++i) {
        const double share = static_cast<double>(i) < static_cast<double>(onset)
                                 ? 0
                                 : static_cast<double>(i - onset) / static_cast<double>(rise);
        note[i] *= static_cast<float>(0.5 - 0.5 * std::cos(Turn / 2 * share));
    }
    return note;
}

}  // namespace

Samples PlayNote(const Voice& voice, double hertz, double seconds) {
    if (voice.Sampled) return PlaySampled(voice, hertz, seconds);
    Samples note;
    std::vector<double> phases;
    for (const Partial& partial : voice.Partials) {
        if (hertz * partial.Ratio > HighestHertz) continue;
        const Samples envelope = Envelope(voice, seconds, voice.RingSeconds * partial.Ring);
        if (envelope.size() > note.size()) {
            note.resize(envelope.size());
            phases = Phases(voice, hertz, envelope.size());
        }
        for (std::size_t i = 0; i < envelope.size(); ++i) {
            note[i] += static_cast<float>(partial.Level * envelope[i] * std::sin(phases[i] * partial.Ratio));
        }
    }
    if (voice.Noise.Level > 0) AddNoise(note, voice.Noise, hertz, Envelope(voice, seconds, voice.Noise.RingSeconds));
    return note;
}

}  // namespace Synth
