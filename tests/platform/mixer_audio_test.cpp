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
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "platform/files.h"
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
        const auto size = static_cast<std::uint32_t>(samples.size());
        const auto clip = DataFolder / (name + ".wav");
        WriteFile(clip, "RIFF" + Bytes(size + 36) + "WAVEfmt " + Bytes(16) + Bytes<short>(1) + Bytes<short>(2) +
                            Bytes(44100) + Bytes(44100 * 4) + Bytes<short>(4) + Bytes<short>(16) + "data" +
                            Bytes(size) + samples);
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

// A wave at a quarter of the sample rate, sampled halfway between its crests, swings 3 dB over its samples.
TEST_F(MixerAudioTest, TheWaveBetweenTheSamplesIsHeldUnderTheCeilingToo) {
    Frames frames;
    for (int i = 0; i < 16000; ++i) frames.emplace_back(i % 4 < 2 ? 26000 : -26000, 0);
    const auto sound = Play(Write("quarter", frames), true);
    Run(20);
    audio_->SetPaused(true);
    const std::vector<float> samples = Heard(heard_);
    const InterSampleTaps taps;
    float loudest = 0;
    for (std::size_t i = 0; i + 2 * InterSampleTaps::Reach < samples.size() / 2; ++i) {
        loudest = std::max(loudest, taps.Between([&](int j) { return samples[2 * (i + j)]; }));
    }
    EXPECT_GT(loudest, MixerAudio::Ceiling - 0.02f);
    EXPECT_LE(loudest, MixerAudio::Ceiling + 0.01f);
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
