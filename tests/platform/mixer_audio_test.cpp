// The real mixer, writing to a file in place of a sound card.
#include "platform/mixer_audio.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/recording_audio.h"
#include "platform/true_peak.h"
#include "support/test_environment.h"

namespace Platform {
namespace {

template <class Number>
std::string Bytes(Number number) {
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

// A steady level, so that the output shows which clips were mixed. The clips are 16-bit, and the mixer adds them up
// in floating point.
template <class Number>
std::string Samples(Number level, int count) {
    std::string samples;
    while (count-- > 0) samples += Bytes(level);
    return samples;
}

std::vector<float> Heard(const std::filesystem::path& file) {
    const std::string heard = ReadFile(file);
    std::vector<float> samples(heard.size() / sizeof(float));
    std::memcpy(samples.data(), heard.data(), samples.size() * sizeof(float));
    return samples;
}

// Frames of interleaved stereo, the first of each pair the left.
using Frames = std::vector<std::pair<std::int16_t, std::int16_t>>;

Frames Steady(std::int16_t left, std::int16_t right, int count = 16000) {
    return Frames(static_cast<std::size_t>(count), {left, right});
}

// The largest step from one sample of a channel to the next, after the first that is at `level`.
float LargestStepAfter(const std::vector<float>& samples, float level) {
    float largest = 0;
    for (auto i = static_cast<std::size_t>(std::ranges::find(samples, level) - samples.begin()) + 2; i < samples.size();
         ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 2]));
    }
    return largest;
}

// The wave of one channel between its samples, drawn here as a long windowed sinc: a reference of the tests' own for
// what the mixer's limiter and the sound meter draw.
constexpr int ReferenceReach = 64;

double ReferenceAt(const std::vector<float>& wave, double at) {
    const auto frame = static_cast<int>(std::floor(at));
    double value = 0;
    for (int i = frame - ReferenceReach + 1; i <= frame + ReferenceReach; ++i) {
        const double x = at - i;
        const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / ReferenceReach);
        value += wave[static_cast<std::size_t>(i)] * window * std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
    }
    return value;
}

// The largest magnitude of one channel between its samples, at eight points between each two.
float LargestBetween(const std::vector<float>& samples, int channel) {
    std::vector<float> wave;
    for (auto i = static_cast<std::size_t>(channel); i < samples.size(); i += 2) wave.push_back(samples[i]);
    double largest = 0;
    for (int frame = ReferenceReach; frame + ReferenceReach < std::ssize(wave); ++frame) {
        for (int point = 1; point < 8; ++point)
            largest = std::max(largest, std::abs(ReferenceAt(wave, frame + point / 8.0)));
    }
    return static_cast<float>(largest);
}

// A wave at a quarter of the sample rate, sampled halfway between its crests, swings 3 dB over its samples. Lifted
// or lowered, it passes the ceiling between its samples on one side of zero only.
std::vector<float> QuarterWave(float middle, float swing, int frames) {
    std::vector<float> wave;
    for (int i = 0; i < frames; ++i) wave.push_back(middle + (i % 4 < 2 ? swing : -swing));
    return wave;
}

// The resident memory of the test, in bytes.
long long Resident() {
    std::istringstream pages(ReadFile("/proc/self/statm"));
    long long size = 0;
    long long resident = 0;
    pages >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

class MixerAudioTest : public testing::Test, public Testing::TestEnvironment {
protected:
    MixerAudioTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", heard_.c_str(), 1);
    }

    std::filesystem::path Write(const std::string& name, const Frames& frames) {
        std::string samples;
        for (const auto& [left, right] : frames) samples += Bytes(left) + Bytes(right);
        return WriteWave(name, 2, samples);
    }

    // One channel, which the mixer hears in both ears.
    std::filesystem::path WriteMono(const std::string& name, const std::vector<std::int16_t>& samples) {
        std::string data;
        for (const std::int16_t sample : samples) data += Bytes(sample);
        return WriteWave(name, 1, data);
    }

    // 16-bit samples at the mix's rate.
    std::filesystem::path WriteWave(const std::string& name, short channels, const std::string& samples) {
        const auto size = static_cast<std::uint32_t>(samples.size());
        const auto clip = DataFolder / (name + ".wav");
        WriteFile(clip, "RIFF" + Bytes(size + 36) + "WAVEfmt " + Bytes(16) + Bytes<short>(1) + Bytes(channels) +
                            Bytes(44100) + Bytes(44100 * 2 * channels) + Bytes<short>(2 * channels) + Bytes<short>(16) +
                            "data" + Bytes(size) + samples);
        return clip;
    }

    // MPEG audio as the event's music comes, the channels kept apart, at the file's own rate.
    std::filesystem::path WriteMpeg(const std::string& name, const Frames& frames, int rate) {
        const auto wave = Write(name, frames);
        const auto clip = DataFolder / (name + ".mp3");
        const std::string command = fmt::format("'{}' --quiet -m s -b 128 --resample {} '{}' '{}'", VELMORA_LAME,
                                                rate / 1000.0, wave.string(), clip.string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::filesystem::remove(wave);
        return clip;
    }

    std::unique_ptr<AudioSource> Play(const std::filesystem::path& clip, bool loop) {
        auto source = audio_->CreateSource();
        source->SetClip(clip);
        source->SetLoop(loop);
        source->Play();
        return source;
    }

    std::unique_ptr<AudioSource> Play(std::int16_t level, bool loop) {
        return Play(Write(std::to_string(level), Steady(level, level)), loop);
    }

    void PlayOut(const AudioSource& source) {
        while (source.IsPlaying()) Run(1);
    }

    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            audio_->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    bool WasHeard(int level) {
        return ReadFile(heard_).find(Samples(static_cast<float>(level) / 32768, 100)) != std::string::npos;
    }

    const std::filesystem::path heard_ = DataFolder / "heard.raw";
    std::unique_ptr<MixerAudio> audio_ = std::make_unique<MixerAudio>();
};

TEST_F(MixerAudioTest, MixesSourcesAndKeepsMusicAcrossAPause) {
    const auto music = Play(1000, true);
    music->SetVolume(0.5f);
    const auto first = Play(30, false);
    const auto second = Play(4, false);
    PlayOut(*second);
    first->Play();
    audio_->SetPaused(true);
    EXPECT_TRUE(WasHeard(534));
    EXPECT_FALSE(first->IsPlaying());

    audio_->SetPaused(false);
    second->Play();
    PlayOut(*second);
    audio_->SetPaused(true);
    EXPECT_TRUE(WasHeard(504));
    EXPECT_THAT(Failures, testing::IsEmpty());
}

// A loop, streamed or decoded whole, starts on a sample far from zero; it must rise to it, or it ticks.
TEST_F(MixerAudioTest, ALoopRisesFromSilenceAtItsStart) {
    for (const int streamed : {1, 0}) {
        SCOPED_TRACE(streamed ? "alone" : "beside another loop");
        const auto other = streamed ? nullptr : Play(1, true);
        const auto music = Play(20000, true);
        Run(10);
        audio_->SetPaused(true);
        const std::vector<float> samples = Heard(heard_);
        const auto first = std::ranges::find_if(samples, [](float sample) { return sample > 100.0f / 32768; });
        ASSERT_NE(first, samples.end());
        EXPECT_LT(*first, 2000.0f / 32768);
        EXPECT_TRUE(WasHeard(streamed ? 20000 : 20001));
        audio_->SetPaused(false);
    }
}

// Whatever stops before its end falls silent over milliseconds, whether it is stopped, or the card closes under it at a
// pause or as the game ends.
TEST_F(MixerAudioTest, AStoppedSoundFallsSilentWithoutAStep) {
    enum class End { Stop, Pause, Quit };
    for (const bool loop : {true, false}) {
        for (const End end : {End::Stop, End::Pause, End::Quit}) {
            SCOPED_TRACE(fmt::format("{}, {}", loop ? "a loop" : "an effect", static_cast<int>(end)));
            auto sound = Play(Write("loud", Steady(20000, -20000)), loop);
            Run(10);
            if (end == End::Stop) sound->Stop();
            Run(end == End::Stop ? 3 : 0);
            if (end == End::Quit) {
                sound.reset();
                audio_.reset();
            } else {
                audio_->SetPaused(true);
            }
            const std::vector<float> samples = Heard(heard_);
            ASSERT_FALSE(samples.empty());
            EXPECT_GT(std::ranges::count(samples, 20000.0f / 32768), 1000);
            EXPECT_LT(LargestStepAfter(samples, 20000.0f / 32768), 0.005f);
            EXPECT_EQ(samples.back(), 0);
            sound.reset();
            audio_ = std::make_unique<MixerAudio>();
            std::filesystem::remove(heard_);
        }
    }
}

// The driver's device pauses the mixer that it echoes, so that the fall of what is heard is recorded too.
TEST_F(MixerAudioTest, APauseOfTheDeviceThatEchoesItFallsSilent) {
    RecordingAudio recording(*audio_);
    const auto music = recording.CreateSource();
    music->SetClip(Write("loud", Steady(20000, -20000)));
    music->SetLoop(true);
    music->Play();
    Run(10);
    recording.SetPaused(true);
    const std::vector<float> samples = Heard(heard_);
    ASSERT_GT(std::ranges::count(samples, 20000.0f / 32768), 1000);
    EXPECT_LT(LargestStepAfter(samples, 20000.0f / 32768), 0.005f);
    EXPECT_EQ(samples.back(), 0);
}

// Three loud sounds at once would pass full scale nearly twice over; the mix stays under its ceiling, and reaches it,
// in whichever channel and on whichever side of zero they are loud.
TEST_F(MixerAudioTest, LoudSoundsThatMeetAreHeldUnderTheCeiling) {
    const std::pair<std::int16_t, std::int16_t> cases[] = {{20000, 20000}, {0, 20000}, {-20000, -20000}, {0, -20000}};
    for (const auto& [left, right] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", left, right));
        const auto music = Play(Write("music", Steady(left, right)), true);
        const auto first = Play(Write("first", Steady(left, right)), false);
        const auto second = Play(Write("second", Steady(left, right)), false);
        PlayOut(*second);
        audio_->SetPaused(true);
        const std::vector<float> samples = Heard(heard_);
        float loudest = 0;
        for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
        EXPECT_LE(loudest, MixerAudio::Ceiling + 1e-6f);
        EXPECT_GT(loudest, MixerAudio::Ceiling - 0.01f);
        EXPECT_THAT(Failures, testing::IsEmpty());
        audio_->SetPaused(false);
        std::filesystem::remove(heard_);
    }
}

// The wave between the samples is held under the ceiling on either side of zero, as measured here.
TEST_F(MixerAudioTest, TheWaveBetweenTheSamplesIsHeldUnderTheCeilingToo) {
    const std::pair<float, float> cases[] = {{0, 0.8f}, {-0.3f, 0.5f}, {0.3f, 0.5f}};
    for (const auto& [middle, swing] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", middle, swing));
        Frames frames;
        for (const float sample : QuarterWave(middle, swing, 16000)) {
            frames.emplace_back(static_cast<std::int16_t>(std::lround(sample * 32767)), 0);
        }
        const auto sound = Play(Write("quarter", frames), true);
        Run(20);
        audio_->SetPaused(true);
        const float loudest = LargestBetween(Heard(heard_), 0);
        EXPECT_GT(loudest, MixerAudio::Ceiling - 0.02f);
        EXPECT_LE(loudest, MixerAudio::Ceiling + 0.01f);
        audio_->SetPaused(false);
        std::filesystem::remove(heard_);
    }
}

// What the limiter and the meter draw between two samples is what the reference draws, whichever side of zero the
// wave passes its samples on.
TEST(InterSampleTaps, FindTheLargestMagnitudeBetweenTwoSamples) {
    const InterSampleTaps taps;
    for (const float middle : {-0.3f, 0.3f}) {
        SCOPED_TRACE(middle);
        const std::vector<float> wave = QuarterWave(middle, 0.5f, 400);
        for (int frame = ReferenceReach; frame < ReferenceReach + 4; ++frame) {
            double expected = 0;
            for (int point = 1; point < InterSampleTaps::Factor; ++point) {
                expected =
                    std::max(expected, std::abs(ReferenceAt(wave, frame + 1.0 * point / InterSampleTaps::Factor)));
            }
            const float between = taps.Between(
                [&](int j) { return wave[static_cast<std::size_t>(frame - InterSampleTaps::Reach + 1 + j)]; });
            EXPECT_NEAR(between, expected, 0.01) << frame;
        }
    }
}

// A recording runs on across each time that the card closes and opens again, so the cues of the effects, and the
// limiter's gain, count the frames of all of it; the limiter tells how deep it went, and when it left the mix alone.
TEST_F(MixerAudioTest, CuesAndTheLimitersGainFollowTheWholeRecording) {
    audio_->KeepsCues = true;
    const auto quiet = Play(Write("quiet", Steady(1000, 1000, 4410)), false);
    PlayOut(*quiet);
    audio_->SetPaused(true);
    const long long firstOpening = audio_->PlayedFrames();
    EXPECT_GT(firstOpening, 4410);
    EXPECT_EQ(audio_->TakeLowestGain(), 1);

    audio_->SetPaused(false);
    // It starts and ends on a slope, since a step would overshoot between the samples.
    Frames frames;
    for (int i = 0; i < 441; ++i) frames.emplace_back(30000 * i / 441, -30000 * i / 441);
    frames.insert(frames.end(), 4410, {30000, -30000});
    for (int i = 441; i-- > 0;) frames.emplace_back(30000 * i / 441, -30000 * i / 441);
    const auto loud = Play(Write("loud", frames), false);
    PlayOut(*loud);
    audio_->SetPaused(true);
    ASSERT_EQ(audio_->Cues().size(), 2U);
    EXPECT_LT(audio_->Cues()[0].Frame, firstOpening);
    EXPECT_GE(audio_->Cues()[1].Frame, firstOpening);
    EXPECT_GT(audio_->PlayedFrames(), audio_->Cues()[1].Frame + 4410);
    EXPECT_NEAR(audio_->TakeLowestGain(), MixerAudio::Ceiling * 32768 / 30000, 0.005);
    EXPECT_EQ(audio_->TakeLowestGain(), 1);
}

// Music that comes back while another still fades is read from its file as the first is, not decoded whole beside it.
TEST_F(MixerAudioTest, TwoMusicsPlayAtOnceEachFromItsFile) {
    const auto first = Write("fading", Steady(1000, 1000, 44100 * 30));
    const auto second = Write("coming", Steady(30, 30, 44100 * 30));
    const auto fading = Play(first, true);
    Run(3);
    const long long before = Resident();
    const auto coming = Play(second, true);
    Run(10);
    EXPECT_LT(Resident() - before, 4 << 20);
    audio_->SetPaused(true);
    EXPECT_TRUE(WasHeard(1030));
    EXPECT_THAT(Failures, testing::IsEmpty());
}

// A disk that takes 200 ms for each read, slower than the music plays: the music falls silent and comes back without a
// step, while the taps, in the other ear, are heard whole and on time, and no frame waits on the mixer.
TEST_F(MixerAudioTest, AStreamThatReadsSlowlyNeverHoldsUpTheMix) {
    constexpr std::int16_t level = 8000;
    constexpr int tapFrames = 4410;
    audio_->BeforeEachRead = [] { std::this_thread::sleep_for(std::chrono::milliseconds(200)); };
    audio_->KeepsCues = true;
    const auto tap = Write("tap", Steady(0, 3000, tapFrames));
    const auto music = Play(Write("music", Steady(level, 0, 44100 * 20)), true);
    std::vector<std::unique_ptr<AudioSource>> taps;
    auto longest = std::chrono::steady_clock::duration::zero();
    for (int frame = 0; frame < 300; ++frame) {
        if (frame % 20 == 5) taps.push_back(Play(tap, false));
        const auto before = std::chrono::steady_clock::now();
        audio_->Update();
        longest = std::max(longest, std::chrono::steady_clock::now() - before);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::vector<MixerAudio::Cue> cues = audio_->Cues();
    audio_->SetPaused(true);
    const std::vector<float> samples = Heard(heard_);

    EXPECT_LT(longest, std::chrono::milliseconds(1000 * 1024 / 44100));
    ASSERT_EQ(cues.size(), 15);
    for (const MixerAudio::Cue& cue : cues) {
        SCOPED_TRACE(cue.Frame);
        const auto start = static_cast<std::size_t>(2 * cue.Frame + 1);
        ASSERT_LT(start + 2 * tapFrames, samples.size());
        EXPECT_EQ(samples[start - 2], 0);
        for (int i = 0; i < tapFrames; ++i) ASSERT_EQ(samples[start + 2 * i], 3000.0f / 32768) << i;
        EXPECT_EQ(samples[start + 2 * tapFrames], 0);
    }
    std::vector<float> left;
    for (std::size_t i = 0; i < samples.size(); i += 2) left.push_back(samples[i]);
    const auto firstHeard = std::ranges::find(left, level / 32768.0f);
    ASSERT_NE(firstHeard, left.end());
    const auto gap = std::find(firstHeard, left.end(), 0.0f);
    ASSERT_NE(gap, left.end());
    EXPECT_NE(std::find(gap, left.end(), level / 32768.0f), left.end());
    float largestStep = 0;
    for (std::size_t i = 1; i < left.size(); ++i) largestStep = std::max(largestStep, std::abs(left[i] - left[i - 1]));
    EXPECT_LT(largestStep, 0.001f);
    EXPECT_THAT(Failures, testing::IsEmpty());
}

// A file that ends before its header says is reported once, in one line, and its sound falls silent without a step.
TEST_F(MixerAudioTest, AStreamCutShortIsReportedOnceAndFallsSilent) {
    for (const bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "a loop" : "a long clip");
        const auto whole = Write("cut", Steady(20000, -20000, 44100 * 10));
        std::filesystem::resize_file(whole, 44 + 4 * 44100 * 3 / 2);
        const auto sound = Play(whole, loop);
        Run(200);
        EXPECT_FALSE(sound->IsPlaying());
        audio_->SetPaused(true);
        const std::vector<float> samples = Heard(heard_);
        EXPECT_GT(std::ranges::count(samples, 20000.0f / 32768), 44100);
        EXPECT_LT(LargestStepAfter(samples, 20000.0f / 32768), 0.005f);
        EXPECT_EQ(samples.back(), 0);
        EXPECT_THAT(Failures, testing::ElementsAre(testing::AllOf(testing::HasSubstr("cut.wav is cut short"),
                                                                  testing::Not(testing::HasSubstr("\n")))));
        Failures.clear();
        audio_->SetPaused(false);
        std::filesystem::remove(heard_);
    }
}

// The event's music, and any other, rises and falls on itself alone: a sound in the other ear holds its level as it
// starts and stops, at the mix's rate and at another.
TEST_F(MixerAudioTest, EveryMusicFormatIsShapedOnItselfAlone) {
    constexpr float tone = 8000.0f / 32768;
    for (const int rate : {44100, 22050}) {
        SCOPED_TRACE(rate);
        Frames frames;
        for (int i = 0; i < 44100 * 3; ++i) {
            frames.emplace_back(
                0, static_cast<std::int16_t>(std::lround(9830 * std::cos(2 * std::numbers::pi * 100 * i / 44100))));
        }
        const auto mpeg = WriteMpeg("event", frames, rate);
        const auto held = Play(Write("tone", Steady(8000, 0)), true);
        Run(20);
        const auto music = Play(mpeg, true);
        Run(50);
        music->Stop();
        Run(20);
        audio_->SetPaused(true);
        const std::vector<float> samples = Heard(heard_);
        std::vector<float> left;
        std::vector<float> right;
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
            left.push_back(samples[i]);
            right.push_back(samples[i + 1]);
        }
        const auto first = std::ranges::find(left, tone);
        const auto last = std::find(left.rbegin(), left.rend(), tone).base();
        ASSERT_LT(first, last);
        const auto [quietest, loudest] = std::minmax_element(first, last);
        EXPECT_GT(*quietest, tone * std::pow(10.0f, -0.1f / 20));
        EXPECT_LT(*loudest, tone * std::pow(10.0f, 0.1f / 20));
        EXPECT_GT(*std::ranges::max_element(right), 0.25f);
        EXPECT_LT(std::abs(right.back()), 1e-4f);
        float largestStep = 0;
        for (std::size_t i = 1; i < right.size(); ++i) {
            largestStep = std::max(largestStep, std::abs(right[i] - right[i - 1]));
        }
        EXPECT_LT(largestStep, 0.01f);
        EXPECT_THAT(Failures, testing::IsEmpty());
        audio_->SetPaused(false);
        std::filesystem::remove(heard_);
    }
}

// A clip of one channel is heard alike in both ears.
TEST_F(MixerAudioTest, AMonoStreamSoundsTheSameInBothEars) {
    std::vector<std::int16_t> wave;
    for (int i = 0; i < 44100; ++i) wave.push_back(static_cast<std::int16_t>(i % 100 * 100 - 5000));
    const auto music = Play(WriteMono("mono", wave), true);
    Run(60);
    audio_->SetPaused(true);
    const std::vector<float> samples = Heard(heard_);
    ASSERT_GT(std::ranges::count_if(samples, [](float sample) { return sample != 0; }), 44100);
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) ASSERT_EQ(samples[i], samples[i + 1]) << i / 2;
}

// After a pause a loop goes on from where it fell silent. Each sample of this one tells its place: its frame over 8.
TEST_F(MixerAudioTest, MusicGoesOnAfterAPauseFromWhereItWas) {
    std::vector<std::int16_t> ramp;
    for (int i = 0; i < 160000; ++i) ramp.push_back(static_cast<std::int16_t>(i / 8));
    const auto placeOf = [](float sample) { return std::lround(sample * 32768) * 8; };
    const auto music = Play(WriteMono("ramp", ramp), true);
    Run(50);
    audio_->SetPaused(true);
    const std::vector<float> before = Heard(heard_);
    const long reached = placeOf(*std::ranges::max_element(before));
    ASSERT_GT(reached, 44100 / 4);

    audio_->SetPaused(false);
    Run(30);
    audio_->SetPaused(true);
    const std::vector<float> after = Heard(heard_);
    const auto risen = std::ranges::find_if(after, [](float sample) { return sample != 0; }) + 2 * 2000;
    ASSERT_LT(risen, after.end());
    const long place = placeOf(*risen) - 2000;
    EXPECT_GE(place, reached - 8);
    EXPECT_LT(place, reached + 44100 / 2);
}

// The mixer makes stereo of floating-point samples at its rate, and says so rather than playing anything else.
TEST(MixerAudio, RefusesACardThatGivesOtherThanItNeeds) {
    EXPECT_EQ(MixerAudio::RefusalOf({.Rate = 44100, .Bits = 32, .IsFloat = true, .Channels = 2}), "");
    const std::pair<MixerAudio::CardFormat, std::string> cases[] = {
        {{.Rate = 48000, .Bits = 32, .IsFloat = true, .Channels = 2}, "48000 Hz, 32-bit floating-point samples, 2"},
        {{.Rate = 44100, .Bits = 16, .IsFloat = false, .Channels = 2}, "44100 Hz, 16-bit integer samples, 2"},
        {{.Rate = 44100, .Bits = 32, .IsFloat = true, .Channels = 6}, "44100 Hz, 32-bit floating-point samples, 6"},
    };
    for (const auto& [gave, described] : cases) {
        EXPECT_EQ(MixerAudio::RefusalOf(gave), "the sound card gave " + described +
                                                   " to a frame; the mixer needs 44100 Hz, 32-bit floating-point "
                                                   "samples, 2 to a frame, and stays silent");
    }
}

TEST_F(MixerAudioTest, MutedMusicLeavesTheCardClosed) {
    const auto music = Play(1000, true);
    music->SetVolume(0);
    audio_->Update();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(FileExists(heard_));
}

TEST_F(MixerAudioTest, WithoutACardEffectsEndAndLoopsGoOn) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    const auto music = Play(1000, true);
    const auto effect = Play(30, false);
    audio_->Update();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_THAT(Failures, testing::IsEmpty());
}

TEST_F(MixerAudioTest, WithoutACardItSaysSoInOneLine) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "hw:99", 1);
    testing::internal::CaptureStderr();
    const auto music = Play(1000, true);
    audio_->Update();
    audio_->Update();
    unsetenv("AUDIODEV");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "velmora: no sound device could be opened, so the game plays without sound\n");
}

TEST_F(MixerAudioTest, DamagedClipIsReportedAndStops) {
    const auto music = Play(1000, true);
    WriteFile(music->Clip(), "not a sound");
    PlayOut(*music);
    EXPECT_THAT(Failures, testing::ElementsAre(testing::HasSubstr("1000.wav")));
}

}  // namespace
}  // namespace Platform
