// The score language and the mixer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <span>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "support/spectrum.h"
#include "synth/mixer.h"
#include "synth/score.h"
#include "synth/voice.h"

namespace Synth {
namespace {

Score Read(const std::string& text) {
    std::istringstream stream(text);
    return ReadScore(stream, "tune.score");
}

auto IsNote(double start, double length, double hertz) {
    using testing::DoubleNear, testing::Field;
    return AllOf(Field(&Note::Start, DoubleNear(start, 1e-9)), Field(&Note::Length, DoubleNear(length, 1e-9)),
                 Field(&Note::Hertz, DoubleNear(hertz, 0.01)));
}

// The length of one wave of the sound's pitch, in samples: the shortest lag at which it is nearly as like itself as it
// gets, between 2 and 20 ms. An instrument's overtones do not mislead it, as they would a count of zero crossings.
double Period(std::span<const float> sound) {
    const auto likeness = [&](std::size_t lag) {
        double sum = 0;
        for (std::size_t i = lag; i < sound.size(); ++i) sum += sound[i] * sound[i - lag];
        return sum;
    };
    std::vector<double> likenesses(SampleRate / 50);
    for (std::size_t lag = SampleRate / 500; lag < likenesses.size(); ++lag) likenesses[lag] = likeness(lag);
    const double most = std::ranges::max(likenesses);
    for (std::size_t lag = SampleRate / 500 + 1; lag + 1 < likenesses.size(); ++lag) {
        const double here = likenesses[lag];
        if (here > 0.9 * most && here >= likenesses[lag - 1] && here >= likenesses[lag + 1])
            return static_cast<double>(lag);
    }
    return 0;
}

TEST(Synth, ReadsTimesAndPitches) {
    const Score score = Read(
        "# A comment: ignored\ntempo 60\nbar 2\nloop 5\n\nphrase a: A4 - |\n"
        "play ney shift -12 from 2: $a*2 Ap4,C#5+Bb4 - | . . |\n");
    EXPECT_EQ(score.LoopSeconds, 10);
    EXPECT_THAT(score.Notes, ElementsAre(IsNote(2, 2, 220), IsNote(4, 2, 220), IsNote(6, 0.5, 213.74),
                                         IsNote(6.5, 1.5, 277.18), IsNote(6.5, 1.5, 233.08)));
}

TEST(Synth, ABadScoreNamesFileLineAndFault) {
    const std::pair<std::string, std::string> cases[] = {
        {"tempo fast", "1: 'fast' is not a number from 30 to 6000"},
        {"\nspeed 3", "2: there is no setting 'speed'"},
        {"play oud A4", "1: expected 'SETTING VALUE', 'phrase NAME: ...' or 'play VOICE: ...'"},
        {"play tuba: A4", "1: there is no voice 'tuba'"},
        {"play oud gain: A4", "1: '' is not a number from 0.01 to 4"},
        {"phrase a: A4 H4\nplay oud: $a", "1: 'H4' is not a note"},
        {"play oud: A4,", "1: '' is not a note"},
        {"play oud: $a*2", "1: there is no phrase 'a'"},
        {"bar 2\nplay oud: A4 . | A4 |", "2: bar 2 is not 2 steps"},
        {"loop 2\nplay oud from 2: A4 A4", "2: the line is longer than the loop of 2 bars"},
        {"play oud: A4\ntempo 90", "2: settings come before the notes"},
        {"play oud: . .", "1: the score has no notes"},
    };
    for (const auto& [text, fault] : cases) {
        EXPECT_THAT([&] { Read(text); }, testing::ThrowsMessage<ScoreError>(testing::StrEq("tune.score:" + fault)));
    }
}

TEST(Synth, ANoteAtTheEndOfALoopRingsOnInTuneAtItsStart) {
    const Samples sound = Mix(Read("loop 8\nplay bell from 8: A4"));
    ASSERT_EQ(sound.size(), 2u * SampleRate);
    EXPECT_NEAR(Period(std::span(sound).first(SampleRate / 2)), SampleRate / 440.0, 1);
}

// How far a note is from `hertz`, in cents, between `from` and `to` seconds: the peak of its spectrum near there, under
// a smooth window, narrowed down by thirds. It reads the fundamental itself, whatever the overtones do.
double CentsOff(std::span<const float> sound, double hertz, double from = 0.05, double to = 0.45) {
    const auto start = static_cast<std::size_t>(from * SampleRate);
    const std::size_t count = std::min(sound.size() - start, static_cast<std::size_t>((to - from) * SampleRate));
    const Testing::WindowedSound windowed(sound.subspan(start, count), SampleRate);
    const auto strength = [&](double frequency) { return windowed.Strength(frequency); };
    // The main lobe of the window is four times as wide as the resolution of the span.
    double low = hertz - 2.0 * SampleRate / count;
    double high = hertz + 2.0 * SampleRate / count;
    while (high - low > 0.01) {
        const double third = (high - low) / 3;
        if (strength(low + third) < strength(high - third)) {
            low += third;
        } else {
            high -= third;
        }
    }
    return 1200 * std::log2((low + high) / 2 / hertz);
}

// When a note has fallen 30 dB under its loudest 50 ms, in seconds: the end of what rings on.
double RingsUntil(std::span<const float> sound) {
    const std::size_t span = SampleRate / 20;
    std::vector<double> levels;
    for (std::size_t i = 0; i + span <= sound.size(); i += span) {
        double sum = 0;
        for (std::size_t j = i; j < i + span; ++j) sum += sound[j] * sound[j];
        levels.push_back(sum);
    }
    const double loudest = std::ranges::max(levels);
    const auto last =
        std::find_if(levels.rbegin(), levels.rend(), [&](double level) { return level > loudest / 1000; });
    return static_cast<double>(levels.rend() - last) / 20;
}

// The sampled instruments have a key for each semitone; koron and sori retune the nearest one, and each key is tuned
// to what its sample really sounds, so that a sample recorded off its key is in tune too.
TEST(Synth, ASampledInstrumentPlaysEveryNoteInTuneQuarterTonesAndAll) {
    const std::tuple<std::string, std::string, double> notes[] = {
        {"kanun", "E4", 329.63}, {"kanun", "Ep4", 320.24}, {"kanun", "Eb4", 311.13}, {"kanun", "F>4", 359.46},
        {"ney", "D4", 293.66},   {"ney", "Ep4", 320.24},   {"ney", "F4", 349.23},    {"ney", "G4", 392.00}};
    for (const auto& [voice, note, hertz] : notes) {
        SCOPED_TRACE(voice + " " + note);
        const Samples sound = Mix(Read("tempo 60\nplay " + voice + ": " + note + " -"));
        ASSERT_GT(sound.size(), SampleRate / 2u);
        EXPECT_NEAR(CentsOff(sound, hertz), 0, 3);
    }
}

TEST(Synth, EveryNoteOfEveryScoreIsInTune) {
    const std::filesystem::path assets = VELMORA_SOURCE_ASSETS;
    std::vector<std::filesystem::path> scores;
    for (const char* folder : {"scores/music", "scores/sounds"}) {
        for (const auto& entry : std::filesystem::directory_iterator(assets / folder)) scores.push_back(entry.path());
    }
    for (const auto& event : std::filesystem::directory_iterator(assets / "events")) {
        scores.push_back(event.path() / "music.score");
    }
    // Each note once, with the longest that it is held.
    std::map<std::pair<const Voice*, long>, Note> notes;
    for (const auto& file : scores) {
        std::ifstream text(file);
        for (const Note& note : ReadScore(text, file.string()).Notes) {
            // Drums and the gunshot have no pitch to be in tune with.
            if (!note.Voice->Sampled || note.Voice->Sampled->Program < 0 || note.Voice->Name == "blast") continue;
            Note& kept = notes[{note.Voice, std::lround(note.Hertz * 100)}];
            if (kept.Length < note.Length) kept = note;
        }
    }
    ASSERT_GT(notes.size(), 50u);
    // At its start, and for as long as it rings on in the second that follows, all of it and its end: a sample's loop
    // may be off its attack, and a string may drift as it dies away.
    int rings = 0;
    for (const auto& [key, note] : notes) {
        SCOPED_TRACE(fmt::format("{} at {:.2f} Hz", note.Voice->Name, note.Hertz));
        const Samples sound = PlayNote(*note.Voice, note.Hertz, std::max(note.Length, 0.5));
        EXPECT_NEAR(CentsOff(sound, note.Hertz), 0, 3);
        const double ringsUntil = std::min(RingsUntil(sound), 1.3);
        if (ringsUntil < 0.6) continue;
        EXPECT_NEAR(CentsOff(sound, note.Hertz, 0.3, ringsUntil), 0, 5) << "as it rings on";
        if (ringsUntil >= 0.9) {
            EXPECT_NEAR(CentsOff(sound, note.Hertz, ringsUntil - 0.5, ringsUntil), 0, 5) << "at its end";
        }
        ++rings;
    }
    EXPECT_GT(rings, 50);
}

// A hammer strikes a santur's string at once: the sound rises from 20 dB under its peak to within 1 dB of it in a few
// milliseconds, as the plucked voices do, and without a click, which would step further than the wave does after it.
TEST(Synth, TheSanturIsStruckWithoutASwellOrAClick) {
    for (const std::string note : {"D4", "A4", "D5"}) {
        SCOPED_TRACE(note);
        const Samples sound = Mix(Read("play santur: " + note));
        const std::size_t window = SampleRate / 1000;
        std::vector<double> levels;
        for (std::size_t i = 0; i + window < SampleRate / 5; ++i) {
            double sum = 0;
            for (std::size_t j = i; j < i + window; ++j) sum += sound[j] * sound[j];
            levels.push_back(std::sqrt(sum / window));
        }
        const double loudest = std::ranges::max(levels);
        const auto nearlyThere = std::ranges::find_if(levels, [&](double level) { return level > 0.89 * loudest; });
        const auto quiet = std::find_if(std::make_reverse_iterator(nearlyThere), levels.rend(),
                                        [&](double level) { return level < 0.1 * loudest; });
        EXPECT_LT(static_cast<double>(nearlyThere - quiet.base()) / SampleRate, 0.006);
        const auto step = [&](std::size_t from, std::size_t to) {
            double largest = 0;
            for (std::size_t i = from + 1; i < to; ++i)
                largest = std::max<double>(largest, std::abs(sound[i] - sound[i - 1]));
            return largest;
        };
        EXPECT_LE(step(0, SampleRate / 500), step(SampleRate / 500, SampleRate / 50));
    }
}

// A loudness that would pass the score's peak is held under it, at the peak's level or just below.
TEST(Synth, APeakIsHeldUnderItsCeiling) {
    const std::pair<std::string, double> cases[] = {{"loudness -6", -3}, {"loudness -12\npeak -16", -16}};
    for (const auto& [settings, peak] : cases) {
        SCOPED_TRACE(settings);
        const auto [lowest, highest] = std::ranges::minmax(Mix(Read(settings + "\nplay latch: x")));
        EXPECT_NEAR(20 * std::log10(std::max(-lowest, highest)), peak, 0.05);
    }
}

}  // namespace
}  // namespace Synth
