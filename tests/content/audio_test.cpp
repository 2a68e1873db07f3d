// Measures the packaged sounds and music, read as the game reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <numeric>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/files.h"
#include "platform/mixer_audio.h"
#include "platform/true_peak.h"
#include "sound_meter/meter.h"
#include "sound_meter/read.h"
#include "support/spectrum.h"
#include "synth/score.h"

namespace {

using Platform::MixerAudio;
using SoundMeter::Measure;
constexpr int Rate = MixerAudio::SampleRate;

// The taps, each with its takes.
const std::string Taps[] = {"ButtonPressed", "ButtonPressed.2", "ButtonPressed.3", "Button_1",     "Button_1.2",
                            "Button_1.3",    "RadioButton",     "RadioButton.2",   "RadioButton.3"};

// clang-format off
const std::string Effects[] = {
    "Button_1", "Button_1.2", "Button_1.3", "ButtonPressed", "ButtonPressed.2", "ButtonPressed.3", "ButtonRelease",
    "RadioButton", "RadioButton.2", "RadioButton.3", "Bubble", "CalculateIncome", "TakeOperationCompleted",
    "DailyChanceSpin", "DailyChanceSpinWin", "Cash", "LevelUp", "TakeGold", "PayGold", "QuizCountdown_1",
    "QuizCountdown_3", "QuizTimer", "MiniGameRovelverRotate", "MiniGameWinning", "MiniGameLosing", "MiniGameTick",
    "MiniGameCross", "MiniGameImageGuessChangeImageType", "GunFire", "GunFill", "GunReady", "DiceRotate"};
// clang-format on

std::filesystem::path Packaged(const std::string& clip) {
    return Platform::ExecutableFolder() / "assets" / (clip + ".wav");
}

// A packaged clip at the mixer's own rate, so that it is heard as it was made, without resampling.
SoundMeter::Sound Load(const std::string& clip, bool isLoop = false) {
    SoundMeter::Sound sound = SoundMeter::ReadSound(Packaged(clip), isLoop);
    EXPECT_EQ(sound.Rate, Rate);
    return sound;
}

double Decibels(std::span<const float> sound) {
    return 10 * std::log10(std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.0) / sound.size());
}

void ExpectAudibleAndClean(const std::vector<float>& sound) {
    const auto [lowest, highest] = std::ranges::minmax(sound);
    EXPECT_GT(std::max(-lowest, highest), 0.08);
    EXPECT_LT(std::max(-lowest, highest), 0.9);
    EXPECT_NEAR(std::accumulate(sound.begin(), sound.end(), 0.0) / sound.size(), 0, 0.001);
}

TEST(Audio, EveryEffectStartsAtOnceAndEndsInSilence) {
    for (const std::string& name : Effects) {
        SCOPED_TRACE(name);
        const std::vector<float> sound = Load("sounds/" + name).Samples;
        ASSERT_GT(sound.size(), Rate / 25);
        // Larger, the mixer would stream it in place of the music.
        EXPECT_LE(std::filesystem::file_size(Packaged("sounds/" + name)), MixerAudio::LargestEffectFile);
        ExpectAudibleAndClean(sound);
        EXPECT_GT(Decibels(std::span(sound).first(Rate / 25)), -40);
        EXPECT_NEAR(sound.front(), 0, 0.001);
        EXPECT_NEAR(sound.back(), 0, 0.001);
    }
}

double LoudestMoment(const SoundMeter::Sound& sound, double seconds) {
    return std::ranges::max(SoundMeter::LoudnessOverTime(sound, seconds, 0.01));
}

// A tap is over in a moment, so its loudest 100 ms must stand 6 LU over the music that it lands on, and over the
// loudest moment of that music too; but no more than 9, or it startles. The quiz's music is as loud under the answers'
// taps as a country's is under the game's.
TEST(Audio, ATapStandsOverEveryMusic) {
    for (const std::string music : {"Iran", "Turkey", "Emirate", "Register", "Quiz"}) {
        const SoundMeter::Sound loop = Load("music/" + music, true);
        const double loudness = Measure(loop).Loudness;
        const double loudestMoment = LoudestMoment(loop, 0.4);
        for (const std::string& tap : Taps) {
            SCOPED_TRACE(music + " under " + tap);
            const double heard = LoudestMoment(Load("sounds/" + tap), 0.1);
            EXPECT_GE(heard, loudness + 6);
            EXPECT_LE(heard, loudness + 9);
            EXPECT_GE(heard, loudestMoment);
        }
    }
}

// The clock ticks all through a quiz, under the answers' taps; but each tick stands over the quiz's music as a tap
// does, 6 LU over its loudness and over its loudest moment, or the player loses count.
TEST(Audio, TheQuizClockStandsOverTheQuizMusicAndUnderEveryTap) {
    const auto heard = [](const std::string& name) { return LoudestMoment(Load("sounds/" + name), 0.1); };
    const double clock = heard("QuizTimer");
    for (const std::string& tap : Taps) EXPECT_LE(clock, heard(tap)) << tap;
    const SoundMeter::Sound music = Load("music/Quiz", true);
    EXPECT_GE(clock, Measure(music).Loudness + 6);
    EXPECT_GE(clock, LoudestMoment(music, 0.4));
}

// A tap is a skin or wood struck, not a pure tone: no more than 90% of its power lies within 3% of its strongest
// frequency, where a struck bar's holds all but a trace of it. Its takes differ a little in pitch, and hardly in
// level, as one hand's strokes do.
TEST(Audio, ATapIsNoPureToneAndItsTakesDifferALittle) {
    for (const std::string tap : {"ButtonPressed", "Button_1", "RadioButton"}) {
        SCOPED_TRACE(tap);
        std::vector<double> strongest;
        std::vector<double> levels;
        for (const std::string take : {"", ".2", ".3"}) {
            const SoundMeter::Sound sound = Load("sounds/" + tap + take);
            const std::span<const float> samples =
                std::span(sound.Samples).first(std::min<std::size_t>(sound.Samples.size(), Rate / 5));
            const Testing::WindowedSound windowed(samples, Rate);
            std::vector<std::pair<double, double>> powers;
            for (double hertz = 100; hertz < 8000; hertz += 5) {
                powers.emplace_back(hertz, std::pow(windowed.Strength(hertz), 2));
            }
            const auto top = std::ranges::max(powers, {}, &std::pair<double, double>::second).first;
            double near = 0;
            double all = 0;
            for (const auto& [hertz, power] : powers) {
                all += power;
                if (std::abs(hertz - top) <= 0.03 * top) near += power;
            }
            EXPECT_LT(near / all, 0.9) << take;
            strongest.push_back(top);
            levels.push_back(LoudestMoment(sound, 0.1));
        }
        const auto [lowest, highest] = std::ranges::minmax(levels);
        EXPECT_LT(highest - lowest, 2);
        const auto [low, high] = std::ranges::minmax(strongest);
        EXPECT_GT(high / low, 1.01);
        EXPECT_LT(high / low, 1.1);
    }
}

// Every music that an effect may play over, read as the game reads it: the five loops and each event's.
std::vector<std::pair<std::string, SoundMeter::Sound>> EveryMusic() {
    std::vector<std::pair<std::string, SoundMeter::Sound>> musics;
    for (const std::string music : {"Iran", "Turkey", "Emirate", "Register", "Quiz"})
        musics.emplace_back(music, Load("music/" + music, true));
    for (const auto& event : std::filesystem::directory_iterator(Platform::ExecutableFolder() / "events"))
        musics.emplace_back(event.path().filename(), SoundMeter::ReadSound(event.path() / "BackgroundMusic.mp3", true));
    return musics;
}

// The highest and the lowest that a channel's wave reaches, on its samples and between them as a converter draws it
// (and as the mixer's limiter reads it).
struct Reach {
    double Highest = 0;
    double Lowest = 0;
};

Reach ReachOf(const SoundMeter::Sound& sound, int channel) {
    const std::vector<float>& samples = sound.Samples;
    const auto frames = static_cast<std::ptrdiff_t>(samples.size()) / sound.Channels;
    const auto at = [&](std::ptrdiff_t frame) {
        if (sound.IsLoop) frame = (frame % frames + frames) % frames;
        return frame < 0 || frame >= frames ? 0.0f : samples[frame * sound.Channels + channel];
    };
    const Platform::InterSampleTaps taps;
    constexpr int reach = Platform::InterSampleTaps::Reach;
    Reach found;
    for (std::ptrdiff_t frame = 0; frame < frames; ++frame) {
        found.Highest = std::max<double>(found.Highest, at(frame));
        found.Lowest = std::min<double>(found.Lowest, at(frame));
    }
    // Between two samples the wave passes them by no more than the taps' bound, so it is looked at only where a
    // sample that it is drawn from comes that near the highest or the lowest.
    const double near = std::min(found.Highest, -found.Lowest) / taps.Bound();
    std::vector<int> nearBefore(1, 0);
    for (std::ptrdiff_t frame = -reach; frame < frames + reach; ++frame)
        nearBefore.push_back(nearBefore.back() + (std::abs(at(frame)) >= near ? 1 : 0));
    for (std::ptrdiff_t frame = 0; frame < frames; ++frame) {
        // The samples from `frame - reach + 1` to `frame + reach`.
        if (nearBefore[frame + 2 * reach + 1] == nearBefore[frame + 1]) continue;
        for (const auto& phase : taps.Phases()) {
            double value = 0;
            for (int j = 0; j < 2 * reach; ++j) value += phase[j] * at(frame - reach + 1 + j);
            found.Highest = std::max(found.Highest, value);
            found.Lowest = std::min(found.Lowest, value);
        }
    }
    return found;
}

// The reach of each channel of every music that an effect may play over.
std::vector<std::pair<std::string, std::vector<Reach>>> EveryMusicsReach() {
    std::vector<std::pair<std::string, std::vector<Reach>>> reaches;
    for (const auto& [name, music] : EveryMusic()) {
        std::vector<Reach> channels;
        for (int channel = 0; channel < music.Channels; ++channel) channels.push_back(ReachOf(music, channel));
        reaches.emplace_back(name, channels);
    }
    return reaches;
}

// How far, in dB, a sound struck over a music passes the mixer's ceiling, where its loudest moment lands on the
// music's loudest, each on the same side of zero.
double OverTheCeiling(const Reach& sound, const Reach& music) {
    const double loudest = std::max(sound.Highest + music.Highest, -sound.Lowest - music.Lowest);
    return 20 * std::log10(loudest / MixerAudio::Ceiling);
}

// The limiter is a safety net for a rare meeting of loud sounds, not a part of every effect. Even where an effect's
// loudest moment lands on the loudest of a music, each on the same side of zero, the sum passes the mixer's ceiling by
// no more than 1 dB; and the quiz's clock, which ticks all through the quiz's music, does not reach it.
TEST(Audio, EveryEffectOverEveryMusicLeavesTheLimiterAlmostAlone) {
    const auto reaches = EveryMusicsReach();
    for (const std::string& effect : Effects) {
        const Reach sound = ReachOf(Load("sounds/" + effect), 0);
        for (const auto& [music, channels] : reaches) {
            for (const Reach& under : channels) {
                SCOPED_TRACE(effect + " over " + music);
                EXPECT_LE(OverTheCeiling(sound, under), effect == "QuizTimer" && music == "Quiz" ? 0 : 1);
            }
        }
    }
}

// What a tap sets off in the frame of its press or of its release: a message, a price paid, gold taken or paid, a level
// reached, an income or an operation collected, a mini-game's die, cell or the prize wheel's first tick.
// clang-format off
const std::string SetOffByATap[] = {
    "Bubble", "Cash", "TakeGold", "PayGold", "LevelUp", "CalculateIncome", "TakeOperationCompleted", "DiceRotate",
    "MiniGameImageGuessChangeImageType", "DailyChanceSpin"};
// clang-format on

// The mixer starts each sound at the start of one of its buffers, of 1024 frames.
constexpr std::size_t MixersBuffer = 1024;

// A tap and the sound that it sets off start a whole number of the mixer's buffers apart: together, where the press
// itself sets it off, or a few buffers later, at the release. However far apart, while the tap still rings, the two
// over any music, the pair's loudest moment on the music's loudest, pass the mixer's ceiling by no more than 1 dB.
TEST(Audio, ATapAndTheSoundThatItSetsOffLeaveTheLimiterAlmostAlone) {
    const auto reaches = EveryMusicsReach();
    for (const std::string& tap : Taps) {
        const std::vector<float> struck = Load("sounds/" + tap).Samples;
        for (const std::string& effect : SetOffByATap) {
            const std::vector<float> followed = Load("sounds/" + effect).Samples;
            double worst = -100;
            std::string where;
            for (std::size_t after = 0; after < struck.size(); after += MixersBuffer) {
                SoundMeter::Sound pair{.Samples = struck, .Rate = Rate};
                pair.Samples.resize(std::max(struck.size(), after + followed.size()));
                for (std::size_t i = 0; i < followed.size(); ++i) pair.Samples[after + i] += followed[i];
                const Reach both = ReachOf(pair, 0);
                for (const auto& [music, channels] : reaches) {
                    for (const Reach& under : channels) {
                        if (const double over = OverTheCeiling(both, under); over > worst) {
                            worst = over;
                            where = fmt::format("{} frames later, over {}", after, music);
                        }
                    }
                }
            }
            EXPECT_LE(worst, 1) << tap << " and " << effect << " " << where << ": " << worst << " dB";
        }
    }
}

// The pitches of a score's melody, as quarter tones from A, within an octave.
std::set<int> ScaleOf(const std::filesystem::path& scoreFile) {
    std::ifstream text(scoreFile);
    const Synth::Score score = Synth::ReadScore(text, scoreFile.string());
    std::set<int> scale;
    for (const Synth::Note& note : score.Notes) {
        // The drums and the shaker have no note of the scale.
        if (!note.Voice->Sampled || note.Voice->Sampled->Program < 0) continue;
        const auto quarters = static_cast<int>(std::lround(24 * std::log2(note.Hertz / 440)));
        scale.insert((quarters % 24 + 24) % 24);
    }
    return scale;
}

// The strongest frequency of a struck sound, heard from its strike: a window that opens at its start and closes over
// the 200 ms after it.
double StrikesPitch(const SoundMeter::Sound& sound) {
    const std::size_t count = std::min<std::size_t>(sound.Samples.size(), Rate / 5);
    std::vector<float> padded(count);
    padded.insert(padded.end(), sound.Samples.begin(), sound.Samples.begin() + static_cast<std::ptrdiff_t>(count));
    const Testing::WindowedSound windowed(padded, Rate);
    const auto strongestIn = [&](double from, double to, double step) {
        double strongest = from;
        for (double hertz = from; hertz < to; hertz += step) {
            if (windowed.Strength(hertz) > windowed.Strength(strongest)) strongest = hertz;
        }
        return strongest;
    };
    const double near = strongestIn(100, 4000, 5);
    return strongestIn(near - 5, near + 5, 0.25);
}

// A tap is heard at the pitch of its strike, as are the wheel's tick and the quiz's clock. Each take's pitch is a note
// of every music it may play over, within 20 cents: each country's, the registration's, the quiz's and each event's,
// read from their scores. A quarter tone off is a note of none of them.
TEST(Audio, EveryTakeOfATapSitsInTheScaleOfEveryMusic) {
    std::vector<std::pair<std::string, std::set<int>>> scales;
    const std::filesystem::path sources = VELMORA_SOURCE_ASSETS;
    for (const auto& score : std::filesystem::directory_iterator(sources / "scores/music"))
        scales.emplace_back(score.path().stem(), ScaleOf(score.path()));
    for (const auto& event : std::filesystem::directory_iterator(sources / "events"))
        scales.emplace_back(event.path().filename(), ScaleOf(event.path() / "music.score"));
    ASSERT_GE(scales.size(), 6U);
    std::vector<std::string> struck(std::begin(Taps), std::end(Taps));
    struck.insert(struck.end(), {"DailyChanceSpin", "QuizTimer"});
    for (const std::string& take : struck) {
        const double cents = 1200 * std::log2(StrikesPitch(Load("sounds/" + take)) / 440);
        for (const auto& [music, scale] : scales) {
            SCOPED_TRACE(fmt::format("{} at {:.0f} cents from A, in {}", take, cents, music));
            double nearest = 1200;
            for (const int quarters : scale) {
                const double off = std::remainder(cents - 50.0 * quarters, 1200);
                nearest = std::min(nearest, std::abs(off));
            }
            EXPECT_LE(nearest, 20);
        }
    }
}

// The prize wheel at its fastest: a tick once a buffer of the mixer, 43 times a second, each cutting off the one
// before.
SoundMeter::Sound FastestSpin(double seconds) {
    const SoundMeter::Sound tick = Load("sounds/DailyChanceSpin");
    SoundMeter::Sound spin = tick;
    spin.Samples.clear();
    const std::size_t each = Rate / 43;
    while (spin.Samples.size() < static_cast<std::size_t>(seconds * Rate)) {
        spin.Samples.insert(spin.Samples.end(), tick.Samples.begin(),
                            tick.Samples.begin() + static_cast<std::ptrdiff_t>(std::min(each, tick.Samples.size())));
    }
    return spin;
}

// Even at the wheel's fastest, no 100 ms of it is louder than a tap.
TEST(Audio, TheWheelsTicksAreNoLouderThanATap) {
    const SoundMeter::Sound spin = FastestSpin(1);
    double quietestTap = 0;
    for (const std::string& tap : Taps) quietestTap = std::min(quietestTap, LoudestMoment(Load("sounds/" + tap), 0.1));
    EXPECT_LE(LoudestMoment(spin, 0.1), quietestTap);
}

// A spin lasts seconds, so it is heard as the music is, over 3 s: even at its fastest it stays 3 LU under each
// country's music, so that the mix of the two stays within 2 LU of the music alone, and the game's mix at its level.
TEST(Audio, AFastSpinOfTheWheelStaysUnderTheMusic) {
    const double spin = std::ranges::max(SoundMeter::LoudnessOverTime(FastestSpin(4), 3, 0.1));
    for (const std::string music : {"Iran", "Turkey", "Emirate"})
        EXPECT_LE(spin, Measure(Load("music/" + music, true)).Loudness - 3) << music;
}

TEST(Audio, EveryTrackIsQuietAndLoopsWithoutAClickOrAGap) {
    // Each track with its shortest length in seconds. A country's music plays for hours, so it comes round seldom.
    const std::pair<std::string, int> tracks[] = {
        {"Iran", 90}, {"Turkey", 90}, {"Emirate", 90}, {"Quiz", 30}, {"Register", 30}};
    for (const auto& [name, shortest] : tracks) {
        SCOPED_TRACE(name);
        const std::vector<float> sound = Load("music/" + name, true).Samples;
        ASSERT_GE(sound.size(), Rate * shortest);
        EXPECT_LE(sound.size(), Rate * 150);
        ExpectAudibleAndClean(sound);
        EXPECT_NEAR(Decibels(sound), -23, 3);

        // The wave bends no more sharply across the seam than it does just before it.
        const auto bendAt = [&](std::size_t i) {
            return std::abs(sound[i % sound.size()] - 2 * sound[i - 1] + sound[i - 2]);
        };
        float sharpest = 0;
        for (std::size_t i = sound.size() - Rate / 20; i < sound.size(); ++i) sharpest = std::max(sharpest, bendAt(i));
        EXPECT_LE(bendAt(sound.size()), sharpest);
        EXPECT_GT(Decibels(std::span(sound).last(Rate / 10)), Decibels(sound) - 25);
    }
}

// An event lasts for days, and its music plays as long as a country's does.
TEST(Audio, EachEventsMusicComesRoundAsSeldomAsACountrys) {
    int events = 0;
    for (const auto& event : std::filesystem::directory_iterator(Platform::ExecutableFolder() / "events")) {
        SCOPED_TRACE(event.path().filename().string());
        const SoundMeter::Sound sound = SoundMeter::ReadSound(event.path() / "BackgroundMusic.mp3", true);
        EXPECT_GE(sound.Samples.size(), static_cast<std::size_t>(sound.Rate) * 90);
        ++events;
    }
    EXPECT_GT(events, 0);
}

}  // namespace
