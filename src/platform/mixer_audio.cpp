// The audio device that is heard. Without a sound card it stays silent and everything else works as before.
#include "platform/mixer_audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/failures.h"
#include "platform/lru_cache.h"
#include "platform/sdl.h"

namespace Platform {
namespace {

constexpr int BufferSamples = 1024;
constexpr int Channels = 32;
constexpr std::size_t EffectBudget = 2 << 20;
// A loop starts, and goes on after a silence, somewhere in the middle of its wave, and rises over this many samples
// (10 ms) so that it does not tick. The mixer's own fades move a whole buffer at a time, which ticks as well.
constexpr int RiseFrames = 441;
// Long enough that the card stays open between one tap and the next.
constexpr std::chrono::seconds SilenceBeforeClosing{10};

struct Effect {
    std::shared_ptr<Mix_Chunk> Samples;

    std::size_t Bytes() const { return Samples->alen; }
};

Effect LoadEffect(const std::filesystem::path& clip) {
    Mix_Chunk* samples = Mix_LoadWAV(clip.c_str());
    if (!samples) ThrowSdlError("cannot read the sound " + clip.string());
    return {{samples, Mix_FreeChunk}};
}

// An effect of the mixer on stereo: the first `RiseFrames` frames after `done` was set to 0 rise from silence.
void Rise(int /*channel*/, void* stream, int length, void* data) {
    auto& done = *static_cast<std::atomic<int>*>(data);
    auto* samples = static_cast<float*>(stream);
    const auto count = static_cast<int>(length / sizeof(float));
    int frame = done.load();
    for (int i = 0; i + 1 < count && frame < RiseFrames; i += 2, ++frame) {
        const float gain = static_cast<float>(frame) / RiseFrames;
        samples[i] *= gain;
        samples[i + 1] *= gain;
    }
    done.store(frame);
}

// Keeps the whole mix under `MixerAudio::Ceiling`. The mixer adds its sources up in floating point, so the sum may
// pass full scale; this lowers it smoothly before it gets there, looking `Lookahead` frames ahead, and lets go
// slowly, so that the music under a loud effect dips once rather than pumping with each of its waves.
class Limiter {
public:
    // About 1.5 ms: a lowering spread over less would crackle.
    static constexpr int Lookahead = 64;

    // In place, on interleaved stereo. The output is late by `Lookahead` frames.
    void Process(float* samples, int count) {
        for (int i = 0; i + 1 < count; i += 2) {
            const float loudest = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
            const float needed = loudest > MixerAudio::Ceiling ? MixerAudio::Ceiling / loudest : 1.0f;
            // The lowest gain that any frame still in the delay needs, let go of slowly. The needs kept rise from the
            // oldest to the newest, so the oldest is the lowest.
            while (newest_ > oldest_ && Need(newest_ - 1).second >= needed) --newest_;
            Need(newest_++) = {frame_, needed};
            while (Need(oldest_).first + Lookahead < frame_) ++oldest_;
            held_ = std::min(Need(oldest_).second, held_ + (1 - held_) * ReleaseShare);
            // Averaged over the window, the gain reaches a frame's need by the time that frame leaves the delay.
            sum_ += held_ - gains_[frame_ % Lookahead];
            gains_[frame_ % Lookahead] = held_;
            const float gain = static_cast<float>(std::min(1.0, sum_ / Lookahead));
            auto& delayed = delay_[frame_ % Lookahead];
            std::swap(delayed.first, samples[i]);
            std::swap(delayed.second, samples[i + 1]);
            samples[i] *= gain;
            samples[i + 1] *= gain;
            ++frame_;
        }
    }

    // That it has mixed; the next sound to start is heard `Lookahead` frames later.
    long long Frames() const { return frame_; }

private:
    // Of the way back to full gain, each frame: about 150 ms to recover.
    static constexpr float ReleaseShare = 1.0f / (0.15f * MixerAudio::SampleRate);

    // A ring of the frames whose need is still in sight, from `oldest_` to before `newest_`: nothing is allocated on
    // the mixer's thread.
    std::pair<long long, float>& Need(long long at) { return needs_[at % needs_.size()]; }

    std::array<std::pair<long long, float>, Lookahead + 2> needs_{};
    long long oldest_ = 0;
    long long newest_ = 0;
    std::vector<std::pair<float, float>> delay_ = std::vector<std::pair<float, float>>(Lookahead);
    std::vector<float> gains_ = std::vector<float>(Lookahead, 1.0f);
    double sum_ = Lookahead;
    float held_ = 1;
    long long frame_ = 0;
};

void Limit(void* limiter, Uint8* stream, int length) {
    static_cast<Limiter*>(limiter)->Process(reinterpret_cast<float*>(stream), static_cast<int>(length / sizeof(float)));
}

void ForgetRise(int /*channel*/, void* data) {
    delete static_cast<std::atomic<int>*>(data);
}

bool IsLong(const std::filesystem::path& clip) {
    std::error_code ignored;
    return std::filesystem::file_size(clip, ignored) > MixerAudio::LargestEffectFile;
}

}  // namespace

// The open sound card. The mixer streams one clip from its file; all others are decoded whole.
class MixerAudio::Output {
public:
    Output() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        IsOpen = Mix_OpenAudio(SampleRate, AUDIO_F32SYS, 2, BufferSamples) == 0;
        if (!IsOpen) return;
        Mix_AllocateChannels(Channels);
        // The streamed clip has no channel of its own, so it rises with the whole mix.
        Mix_RegisterEffect(MIX_CHANNEL_POST, Rise, nullptr, &StreamRise);
        Mix_SetPostMix(Limit, &Mix);
        Effects.SetBudget(EffectBudget);
    }

    ~Output() {
        Effects.Clear();
        if (IsOpen) Mix_SetPostMix(nullptr, nullptr);
        if (IsOpen) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    bool IsOpen = false;
    bool IsStreaming = false;
    std::atomic<int> StreamRise = RiseFrames;
    Limiter Mix;
    LruCache<std::filesystem::path, Effect> Effects;
};

class MixerAudio::Source final : public AudioSource {
public:
    explicit Source(MixerAudio& device) : device_(device) { device_.sources_.push_back(this); }
    ~Source() override {
        Release();
        std::erase(device_.sources_, this);
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    void Play() override {
        Stop();
        isPlaying_ = !Clip().empty();
        loops_ = Loop();
    }

    void Stop() override {
        Release();
        isPlaying_ = false;
        resumeAt_ = 0;
    }

    bool IsPlaying() const override { return isPlaying_; }
    bool IsAudible() const { return isPlaying_ && Level() > 0; }

    // A loop waits until it can be heard again; any other clip is over.
    void Silence() {
        if (stream_) resumeAt_ = Mix_GetMusicPosition(stream_);
        Release();
        isPlaying_ = isPlaying_ && loops_;
    }

    void NoticeEnd() {
        if ((stream_ && !Mix_PlayingMusic()) || (samples_ && !Mix_Playing(channel_))) Stop();
    }

    void Sound(Output& output) {
        if (!stream_ && !samples_ && !Guarded([&] { Start(output); })) Stop();
        if (stream_) Mix_VolumeMusic(Level());
        if (samples_) Mix_Volume(channel_, Level());
    }

private:
    int Level() const { return static_cast<int>(std::lround(Volume() * MIX_MAX_VOLUME)); }

    void Start(Output& output) {
        const int repeats = loops_ ? -1 : 0;
        if (!output.IsStreaming && (loops_ || IsLong(Clip()))) {
            stream_ = Mix_LoadMUS(Clip().c_str());
            if (!stream_) ThrowSdlError("cannot read the sound " + Clip().string());
            output.IsStreaming = true;
            Mix_VolumeMusic(Level());
            SDL_LockAudio();
            Mix_FadeInMusicPos(stream_, repeats, 0, std::max(0.0, resumeAt_));
            output.StreamRise = 0;
            SDL_UnlockAudio();
            return;
        }
        // A channel that has only just ended still belongs to its source, so the mixer may not choose.
        channel_ = 0;
        while (std::ranges::any_of(
            device_.sources_, [this](const Source* other) { return other->samples_ && other->channel_ == channel_; })) {
            ++channel_;
        }
        if (channel_ >= Channels) return Stop();
        samples_ = output.Effects.Get(Clip(), [this] { return LoadEffect(Clip()); }).Samples;
        Mix_Volume(channel_, Level());
        SDL_LockAudio();
        Mix_PlayChannel(channel_, samples_.get(), repeats);
        if (device_.KeepsCues) device_.cues_.push_back({Clip(), output.Mix.Frames() + Limiter::Lookahead});
        if (loops_) Mix_RegisterEffect(channel_, Rise, ForgetRise, new std::atomic<int>(0));
        SDL_UnlockAudio();
    }

    void Release() {
        if (stream_) {
            Mix_FreeMusic(stream_);
            device_.output_->IsStreaming = false;
        }
        if (samples_) Mix_HaltChannel(channel_);
        stream_ = nullptr;
        samples_.reset();
    }

    MixerAudio& device_;
    bool isPlaying_ = false;
    bool loops_ = false;
    double resumeAt_ = 0;
    Mix_Music* stream_ = nullptr;
    std::shared_ptr<Mix_Chunk> samples_;
    int channel_ = 0;
};

MixerAudio::MixerAudio() = default;
MixerAudio::~MixerAudio() = default;

std::unique_ptr<AudioSource> MixerAudio::CreateSource() {
    return std::make_unique<Source>(*this);
}

void MixerAudio::Update() {
    if (isPaused_ || hasNoCard_) return Close();
    bool hasSound = false;
    for (Source* source : sources_) {
        source->NoticeEnd();
        if (!source->IsAudible()) source->Silence();
        hasSound = hasSound || source->IsAudible();
    }

    const auto now = std::chrono::steady_clock::now();
    if (!hasSound) {
        if (now - lastSound_ > SilenceBeforeClosing) Close();
        return;
    }
    lastSound_ = now;
    if (!output_) output_ = std::make_unique<Output>();
    hasNoCard_ = !output_->IsOpen;
    if (hasNoCard_) return Close();
    for (Source* source : sources_) {
        if (source->IsAudible()) source->Sound(*output_);
    }
}

void MixerAudio::SetPaused(bool paused) {
    isPaused_ = paused;
    if (paused) Close();
}

void MixerAudio::Close() {
    for (Source* source : sources_) source->Silence();
    output_.reset();
}

}  // namespace Platform
