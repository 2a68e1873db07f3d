// The real mixer, writing to a file in place of a sound card.
#include "platform/mixer_audio.h"

#include <gmock/gmock.h>

#include <algorithm>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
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

class MixerAudioTest : public testing::Test, public Testing::TestEnvironment {
protected:
    MixerAudioTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", heard_.c_str(), 1);
    }

    std::unique_ptr<AudioSource> Play(std::int16_t level, bool loop) {
        const std::string samples = Samples(level, 16000);
        const auto size = static_cast<std::uint32_t>(samples.size());
        const auto clip = DataFolder / (std::to_string(level) + ".wav");
        WriteFile(clip, "RIFF" + Bytes(size + 36) + "WAVEfmt " + Bytes(16) + Bytes<short>(1) + Bytes<short>(2) +
                            Bytes(44100) + Bytes(44100 * 4) + Bytes<short>(4) + Bytes<short>(16) + "data" +
                            Bytes(size) + samples);
        auto source = audio_.CreateSource();
        source->SetClip(clip);
        source->SetLoop(loop);
        source->Play();
        return source;
    }

    void PlayOut(const AudioSource& source) {
        while (source.IsPlaying()) {
            audio_.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    bool WasHeard(int level) {
        return ReadFile(heard_).find(Samples(static_cast<float>(level) / 32768, 100)) != std::string::npos;
    }

    const std::filesystem::path heard_ = DataFolder / "heard.raw";
    MixerAudio audio_;
};

TEST_F(MixerAudioTest, MixesSourcesAndKeepsMusicAcrossAPause) {
    const auto music = Play(1000, true);
    music->SetVolume(0.5f);
    const auto first = Play(30, false);
    const auto second = Play(4, false);
    PlayOut(*second);
    first->Play();
    audio_.SetPaused(true);
    EXPECT_TRUE(WasHeard(534));
    EXPECT_FALSE(first->IsPlaying());

    audio_.SetPaused(false);
    second->Play();
    PlayOut(*second);
    audio_.SetPaused(true);
    EXPECT_TRUE(WasHeard(504));
    EXPECT_THAT(Failures, testing::IsEmpty());
}

// A loop, streamed or decoded whole, starts on a sample far from zero; it must rise to it, or it ticks.
TEST_F(MixerAudioTest, ALoopRisesFromSilenceAtItsStart) {
    for (const int streamed : {1, 0}) {
        SCOPED_TRACE(streamed ? "streamed" : "decoded whole");
        const auto other = streamed ? nullptr : Play(1, true);
        const auto music = Play(20000, true);
        for (int frame = 0; frame < 10; ++frame) {
            audio_.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        audio_.SetPaused(true);
        const std::vector<float> samples = Heard(heard_);
        const auto first = std::ranges::find_if(samples, [](float sample) { return sample > 100.0f / 32768; });
        ASSERT_NE(first, samples.end());
        EXPECT_LT(*first, 2000.0f / 32768);
        EXPECT_TRUE(WasHeard(streamed ? 20000 : 20001));
        audio_.SetPaused(false);
    }
}

// Three loud sounds at once would pass full scale nearly twice over; the mix stays under its ceiling, and reaches it.
TEST_F(MixerAudioTest, LoudSoundsThatMeetAreHeldUnderTheCeiling) {
    const auto music = Play(20000, true);
    const auto first = Play(20002, false);
    const auto second = Play(20004, false);
    PlayOut(*second);
    audio_.SetPaused(true);
    const std::vector<float> samples = Heard(heard_);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, MixerAudio::Ceiling + 1e-6f);
    EXPECT_GT(highest, MixerAudio::Ceiling - 0.01f);
    EXPECT_THAT(Failures, testing::IsEmpty());
}

TEST_F(MixerAudioTest, MutedMusicLeavesTheCardClosed) {
    const auto music = Play(1000, true);
    music->SetVolume(0);
    audio_.Update();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(FileExists(heard_));
}

TEST_F(MixerAudioTest, WithoutACardEffectsEndAndLoopsGoOn) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    const auto music = Play(1000, true);
    const auto effect = Play(30, false);
    audio_.Update();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_THAT(Failures, testing::IsEmpty());
}

TEST_F(MixerAudioTest, DamagedClipIsReportedAndStops) {
    const auto music = Play(1000, true);
    WriteFile(music->Clip(), "not a sound");
    PlayOut(*music);
    EXPECT_THAT(Failures, testing::ElementsAre(testing::HasSubstr("1000.wav")));
}

}  // namespace
}  // namespace Platform
