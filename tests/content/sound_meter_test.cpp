// The meter that judges every packaged sound, on sounds made to show each fault.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "sound_meter/meter.h"
#include "sound_meter/read.h"

namespace SoundMeter {
namespace {

using testing::AllOf;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int Rate = 44100;

// `seconds` of a tone of `hertz` at the peak `level`, silent where `isHeard` says so.
Sound Tone(
    double seconds, double hertz, double level, bool isLoop,
    const std::function<bool(double)>& isHeard = [](double) { return true; }) {
    Sound sound{.Rate = Rate, .IsLoop = isLoop};
    for (int i = 0; i < std::lround(seconds * Rate); ++i) {
        const double time = static_cast<double>(i) / Rate;
        sound.Samples.push_back(
            isHeard(time) ? static_cast<float>(level * std::sin(2 * std::numbers::pi * hertz * time)) : 0.0f);
    }
    return sound;
}

// Two sounds as the left and the right channel of one.
Sound Stereo(const Sound& left, const Sound& right) {
    Sound sound{.Rate = Rate, .Channels = 2};
    for (std::size_t i = 0; i < left.Samples.size(); ++i) {
        sound.Samples.push_back(left.Samples[i]);
        sound.Samples.push_back(right.Samples[i]);
    }
    return sound;
}

// The sound with the span from `start` to `end` made `factor` times louder.
Sound Loudened(Sound sound, double start, double end, double factor) {
    for (auto i = std::lround(start * Rate); i < std::lround(end * Rate); ++i) sound.Samples[i] *= factor;
    return sound;
}

auto IsStretch(double start, double length) {
    return AllOf(Field(&Stretch::Start, DoubleNear(start, 0.06)), Field(&Stretch::Length, DoubleNear(length, 0.06)));
}

TEST(SoundMeter, WeighsLoudnessAsTheEarDoes) {
    // A tone of 1 kHz at full scale is -3 LUFS; the weighting leaves it almost as it is, and cuts a deep hum.
    EXPECT_NEAR(Measure(Tone(10, 1000, 0.1, true)).Loudness, -23, 0.2);
    EXPECT_NEAR(Measure(Tone(2, 1000, 0.1, false)).Loudness, -23, 0.2);
    EXPECT_LT(Measure(Tone(10, 20, 0.1, true)).Loudness, -30);
    EXPECT_NEAR(Measure(Tone(10, 1000, 0.1, true)).Peak, -20, 0.01);
}

// A tone at full scale in one channel is -3.01 LUFS, and in both 0: the powers of the channels add up, whatever their
// phases, as a listener between two speakers hears them.
TEST(SoundMeter, SumsThePowersOfTheChannels) {
    const Sound full = Tone(10, 997, 1, false);
    const Sound silence = Tone(10, 997, 0, false);
    const Sound tenth = Tone(10, 997, 0.1, false);
    Sound inverted = tenth;
    for (float& sample : inverted.Samples) sample = -sample;
    const std::pair<Sound, double> cases[] = {
        {Stereo(full, silence), -3.01},
        {Stereo(full, full), 0},
        {Stereo(tenth, inverted), -20},
        {Stereo(tenth, Tone(10, 997, 0.05, false)), -22.04},
    };
    for (const auto& [sound, loudness] : cases) {
        SCOPED_TRACE(loudness);
        EXPECT_NEAR(IntegratedLoudness(sound), loudness, 0.05);
        EXPECT_NEAR(Measure(sound).Loudness, loudness, 0.05);
    }
}

// A tone at a quarter of the rate, sampled half-way between its crests and its zeros, has samples 3 dB under its crest.
// It swells and fades, since a sudden start would overshoot.
TEST(SoundMeter, FindsTheTruePeakBetweenTheSamples) {
    Sound quarter{.Rate = Rate};
    for (int i = 0; i < Rate; ++i) {
        const double swell = std::min(1.0, std::min(i, Rate - i) / (0.01 * Rate));
        quarter.Samples.push_back(static_cast<float>(0.5 * swell * std::sin(std::numbers::pi * (i / 2.0 + 0.25))));
    }
    EXPECT_NEAR(Measure(quarter).Peak, -9.03, 0.01);
    EXPECT_NEAR(TruePeak(quarter), -6.02, 0.1);
    EXPECT_NEAR(TruePeak(Stereo(Tone(1, 997, 0, false), Tone(1, 997, 0.1, false))), -20, 0.05);
}

// A burst of 100 ms over a steady tone stands as far over it as its own loudness is over the tone's, louder or
// quieter: 10, 0 and -5 dB, and the ear's weighting lifts 1 kHz a little over 440 Hz.
TEST(SoundMeter, TellsHowFarASoundStandsOverTheRest) {
    for (const double level : {0.316, 0.1, 0.0562}) {
        SCOPED_TRACE(level);
        Sound mix = Tone(3, 440, 0.1, false);
        const Sound burst = Tone(0.1, 1000, level, false);
        for (std::size_t i = 0; i < burst.Samples.size(); ++i) mix.Samples[Rate + i] += burst.Samples[i];
        const double standing =
            Measure(Tone(2, 1000, level, false)).Loudness - Measure(Tone(2, 440, 0.1, false)).Loudness;
        EXPECT_THAT(StandsOver(mix, {Rate}), ElementsAre(DoubleNear(standing, 0.2)));
    }
}

// The limiter's gain comes a game's frame at a time, each the lowest over the frames of the mix since the one before;
// an effect is charged with what the limiter did from its start to 300 ms later, and not with what came before.
TEST(SoundMeter, TellsHowDeepTheLimiterWentAfterEachStart) {
    constexpr std::size_t frame = Rate / 60;
    std::vector<Limiting> limits;
    for (std::size_t at = frame; at <= 2 * Rate; at += frame) {
        limits.push_back({at, at == 10 * frame ? -0.6 : at == 40 * frame ? -1.8 : 0});
    }
    EXPECT_THAT(DeepestLimits(limits, {7000, 20000, 29000, 30000, 60000}, Rate, 0.3), ElementsAre(0.6, 1.8, 1.8, 0, 0));
}

TEST(SoundMeter, FindsAHoleInALoopEvenAcrossItsSeam) {
    const Sound inside = Tone(20, 440, 0.1, true, [](double time) { return time < 12 || time > 13.2; });
    EXPECT_THAT(Measure(inside).Silences, ElementsAre(IsStretch(12, 1.2)));
    const Sound seam = Tone(20, 440, 0.1, true, [](double time) { return time > 0.4 && time < 19.4; });
    EXPECT_THAT(Measure(seam).Silences, ElementsAre(IsStretch(19.4, 1)));
    // A breath is no hole, and neither is the fade at the end of an effect.
    EXPECT_THAT(Measure(Tone(20, 440, 0.1, true, [](double time) { return time < 12 || time > 12.3; })).Silences,
                IsEmpty());
    EXPECT_THAT(Measure(Tone(1, 440, 0.1, false, [](double time) { return time < 0.5; })).Silences, IsEmpty());
    EXPECT_THAT(Measure(Tone(1, 440, 0.1, false, [](double time) { return time > 0.3; })).Silences,
                ElementsAre(IsStretch(0, 0.3)));
}

TEST(SoundMeter, HearsAClickAndAJumpAtTheSeam) {
    // 440 Hz fits 10 s exactly, so its wrap is smooth; 10.001 s ends in the middle of a wave.
    const Figures smooth = Measure(Tone(10, 440, 0.1, true));
    ASSERT_TRUE(smooth.Seam);
    EXPECT_LE(smooth.Seam->Step, 1);
    EXPECT_NEAR(smooth.Seam->LevelJump, 0, 0.1);
    EXPECT_GT(Measure(Tone(10.001, 440, 0.1, true)).Seam->Step, 1);
    const Figures fading = Measure(Tone(10, 440, 0.1, true, [](double time) { return time < 9.6; }));
    EXPECT_GT(fading.Seam->LevelJump, 10);
    EXPECT_FALSE(Measure(Tone(1, 440, 0.1, false)).Seam);
}

TEST(SoundMeter, NamesEachFaultOfAGroup) {
    const std::pair<Sound, std::string> cases[] = {
        {Tone(10, 440, 0.12, true), ""},
        {Loudened(Tone(10, 440, 0.12, true), 5, 5.01, 0.95 / 0.12), "clips: its peak is -0.4 dBFS"},
        {Tone(10, 440, 0.03, true), "LUFS, outside -25 to -19 for music loops"},
        {Tone(10, 440, 0.12, true, [](double time) { return time < 5 || time > 6; }), "falls silent for 1.0"},
        {Tone(10.001, 440, 0.12, true), "clicks at its seam"},
        {Tone(10, 440, 0.12, true, [](double time) { return time < 9.6; }), "jumps by +"},
    };
    for (const auto& [sound, fault] : cases) {
        SCOPED_TRACE(fault);
        const std::vector<std::string> faults = Faults(Measure(sound), MusicLoops());
        if (fault.empty()) {
            EXPECT_THAT(faults, IsEmpty());
        } else {
            EXPECT_THAT(faults, ElementsAre(HasSubstr(fault)));
        }
    }
    // An effect may pause, but not be as quiet as a whisper or as loud as a shout.
    const Sound pause = Tone(1, 440, 0.1, false, [](double time) { return time < 0.2 || time > 0.5; });
    EXPECT_THAT(Faults(Measure(pause), Effects()), IsEmpty());
    EXPECT_THAT(Faults(Measure(Tone(0.5, 440, 0.005, false)), Effects()), ElementsAre(HasSubstr("outside -30 to -10")));
    EXPECT_THAT(Faults(Measure(Tone(0.5, 440, 0.8, false)), Effects()), ElementsAre(HasSubstr("outside -30 to -10")));
}

// A build that lost its sounds, or packaged one that the game cannot play, must not pass as measured.
TEST(SoundMeter, RefusesAFolderThatLacksTheSoundsOrHoldsAnotherKindOfFile) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"assets/sounds/Cash.wav", "assets/music/Iran.wav"}, ""},
        {{"assets/music/Iran.wav"}, "sounds is missing"},
        {{"assets/sounds/Cash.wav"}, "music is missing"},
        {{"assets/sounds/Cash.wav", "assets/sounds/Tap.ogg", "assets/music/Iran.wav"}, "Tap.ogg is no .wav file"},
        {{"assets/sounds/Cash.wav", "assets/music/Iran.mp3"}, "Iran.mp3 is no .wav file"},
    };
    for (const auto& [files, fault] : cases) {
        SCOPED_TRACE(fault);
        const Platform::TemporaryFolder folder;
        for (const std::string& file : files) Platform::WriteFile(folder.Path() / file, "RIFF");
        if (fault.empty()) {
            EXPECT_THAT(FindSounds(folder.Path()),
                        ElementsAre(Field(&Packaged::Name, "music/Iran"), Field(&Packaged::Name, "sounds/Cash")));
        } else {
            EXPECT_THAT([&] { FindSounds(folder.Path()); },
                        testing::ThrowsMessage<std::runtime_error>(HasSubstr(fault)));
        }
    }
}

}  // namespace
}  // namespace SoundMeter
