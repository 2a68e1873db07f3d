// The score language and the mixer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "synth/mixer.h"
#include "synth/score.h"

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

// The sampled instruments have a key for each semitone; koron and sori retune the nearest one.
TEST(Synth, ASampledInstrumentPlaysQuarterTonesInTune) {
    const std::pair<std::string, double> notes[] = {{"E4", 329.63}, {"Ep4", 320.24}, {"Eb4", 311.13}, {"F>4", 359.46}};
    for (const auto& [note, hertz] : notes) {
        SCOPED_TRACE(note);
        const Samples sound = Mix(Read("play kanun: " + note));
        ASSERT_GT(sound.size(), SampleRate / 2u);
        EXPECT_NEAR(Period(std::span(sound).subspan(SampleRate / 20, SampleRate / 4)), SampleRate / hertz, 0.8);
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
