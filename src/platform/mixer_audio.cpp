// The audio device that is heard. Without a sound card it stays silent and everything else works as before.
#include "platform/mixer_audio.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/failures.h"
#include "platform/lru_cache.h"
#include "platform/sdl.h"
#include "platform/true_peak.h"

namespace Platform {
namespace {

constexpr int BufferSamples = 1024;
constexpr int Channels = 32;
constexpr std::size_t EffectBudget = 2 << 20;
// A loop starts, and goes on after a silence, somewhere in the middle of its wave, and rises over this many samples
// (10 ms) so that it does not tick; whatever stops before its end falls as long. The mixer's own fades and volumes
// move a whole buffer at a time, which ticks as well, so each channel is shaped here sample by sample.
constexpr int RiseFrames = 441;
// Long enough that the card stays open between one tap and the next.
constexpr std::chrono::seconds SilenceBeforeClosing{10};
// What the mix is made in. SDL converts for the card, so it is always what the mixer gets.
constexpr SDL_AudioFormat MixFormat = AUDIO_F32SYS;
constexpr int MixChannels = 2;

struct Effect {
    std::shared_ptr<Mix_Chunk> Samples;

    std::size_t Bytes() const { return Samples->alen; }
};

Effect LoadEffect(const std::filesystem::path& clip) {
    Mix_Chunk* samples = Mix_LoadWAV(clip.c_str());
    if (!samples) ThrowSdlError("cannot read the sound " + clip.string());
    return {{samples, Mix_FreeChunk}};
}

// A WAV file of 16-bit samples at the mix's rate, read a buffer at a time as the mixer asks for it, so that any number
// of music clips may play at once, each from its file. The mixer's own stream reads one clip only.
class WaveStream {
public:
    // Nothing when the file is no such WAV file.
    static std::unique_ptr<WaveStream> Open(const std::filesystem::path& clip, bool loops, long long fromFrame) {
        std::unique_ptr<WaveStream> stream(new WaveStream);
        stream->file_.reset(std::fopen(clip.c_str(), "rb"));
        if (!stream->file_ || !stream->ReadHeader()) return nullptr;
        stream->loops_ = loops;
        stream->frame_ = stream->frames_ > 0 ? fromFrame % stream->frames_ : 0;
        stream->Seek();
        return stream;
    }

    // On the mixer's thread: the next frames of interleaved stereo, and silence after the end of a clip that does not
    // loop.
    void Read(float* samples, int frames) {
        while (frames > 0) {
            if (frame_ >= frames_) {
                if (!loops_ || frames_ == 0) break;
                frame_ = 0;
                Seek();
            }
            const auto wanted = static_cast<std::size_t>(
                std::min<long long>({frames, frames_ - frame_, static_cast<long long>(read_.size()) / channels_}));
            const auto got =
                static_cast<int>(std::fread(read_.data(), sizeof(std::int16_t) * channels_, wanted, file_.get()));
            for (int i = 0; i < got; ++i) {
                samples[2 * i] = static_cast<float>(read_[i * channels_]) / 32768;
                samples[2 * i + 1] = static_cast<float>(read_[(i + 1) * channels_ - 1]) / 32768;
            }
            frame_ += got;
            samples += 2 * got;
            frames -= got;
            // A file cut short ends there.
            if (got == 0) break;
        }
        std::fill(samples, samples + 2 * frames, 0.0f);
        if (frames > 0) frame_ = frames_;
        position_.store(frame_);
    }

    bool HasEnded() const { return !loops_ && position_.load() >= frames_; }
    long long Position() const { return position_.load(); }

private:
    WaveStream() = default;

    bool ReadHeader() {
        const auto u32 = [this](std::uint32_t& value) {
            std::array<unsigned char, 4> bytes{};
            if (std::fread(bytes.data(), 1, 4, file_.get()) != 4) return false;
            value = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
            return true;
        };
        std::uint32_t riff = 0;
        std::uint32_t size = 0;
        std::uint32_t wave = 0;
        if (!u32(riff) || !u32(size) || !u32(wave) || riff != 0x46464952 || wave != 0x45564157) return false;
        bool hasFormat = false;
        for (std::uint32_t id = 0; u32(id) && u32(size);) {
            const long next = std::ftell(file_.get()) + static_cast<long>(size + (size & 1));
            if (id == 0x20746d66 && size >= 16) {
                std::array<unsigned char, 16> format{};
                if (std::fread(format.data(), 1, format.size(), file_.get()) != format.size()) return false;
                const int tag = format[0] | format[1] << 8;
                channels_ = format[2] | format[3] << 8;
                const std::uint32_t rate = format[4] | format[5] << 8 | format[6] << 16 | format[7] << 24;
                const int bits = format[14] | format[15] << 8;
                hasFormat = tag == 1 && bits == 16 && (channels_ == 1 || channels_ == 2) &&
                            rate == static_cast<std::uint32_t>(MixerAudio::SampleRate);
                if (!hasFormat) return false;
            } else if (id == 0x61746164 && hasFormat) {
                start_ = std::ftell(file_.get());
                frames_ = size / (2 * channels_);
                return true;
            }
            if (std::fseek(file_.get(), next, SEEK_SET) != 0) return false;
        }
        return false;
    }

    void Seek() { std::fseek(file_.get(), start_ + static_cast<long>(frame_ * 2 * channels_), SEEK_SET); }

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
    long start_ = 0;
    long long frames_ = 0;
    int channels_ = 1;
    bool loops_ = false;
    long long frame_ = 0;
    std::atomic<long long> position_ = 0;
    std::array<std::int16_t, BufferSamples * 2> read_{};
};

// The shape of one channel, which the mixer's thread applies to each of its samples: a volume that moves smoothly to
// the one asked for, a rise from silence, and a fall to silence when it is stopped. A streamed clip is read here too,
// onto a silent sound that loops.
struct Voice {
    // Set from the main thread while the mixer's thread is held, before the channel plays.
    void Begin(float volume, bool rises, WaveStream* stream) {
        Volume = volume;
        IsFalling = false;
        HasFallen = false;
        Stream = stream;
        gain_ = rises ? 0 : volume;
        fallStep_ = 0;
    }

    std::atomic<float> Volume = 0;
    std::atomic<bool> IsFalling = false;
    std::atomic<bool> HasFallen = false;
    WaveStream* Stream = nullptr;

    void Shape(float* samples, int frames) {
        if (Stream) Stream->Read(samples, frames);
        const bool isFalling = IsFalling.load();
        const float volume = isFalling ? 0.0f : Volume.load();
        if (isFalling && fallStep_ == 0) fallStep_ = std::max(gain_, 1e-6f) / RiseFrames;
        const float step = isFalling ? fallStep_ : std::max(gain_, volume) / RiseFrames;
        for (int i = 0; i < frames; ++i) {
            gain_ = gain_ < volume ? std::min(volume, gain_ + step) : std::max(volume, gain_ - step);
            samples[2 * i] *= gain_;
            samples[2 * i + 1] *= gain_;
        }
        if (isFalling && gain_ == 0) HasFallen = true;
    }

private:
    float gain_ = 0;
    float fallStep_ = 0;
};

void Shape(int /*channel*/, void* stream, int length, void* voice) {
    static_cast<Voice*>(voice)->Shape(static_cast<float*>(stream),
                                      static_cast<int>(length / (sizeof(float) * MixChannels)));
}

// The mixer's own stream has no channel of its own, so it rises with the whole mix.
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

// Keeps the whole mix under `MixerAudio::Ceiling`, between its samples as well as on them. The mixer adds its sources
// up in floating point, so the sum may pass full scale; this lowers it smoothly before it gets there, looking
// `Lookahead` frames ahead, and lets go slowly, so that the music under a loud effect dips once rather than pumping
// with each of its waves.
class Limiter {
public:
    // About 1.5 ms: a lowering spread over less would crackle.
    static constexpr int Lookahead = 64;
    // How late the output is: the wave between two samples is known `Reach` frames after the first of them.
    static constexpr int Latency = Lookahead + InterSampleTaps::Reach;

    // In place, on interleaved stereo. Gives the lowest gain that it applied.
    float Process(float* samples, int count) {
        constexpr int reach = InterSampleTaps::Reach;
        float lowest = 1;
        for (int i = 0; i + 1 < count; i += 2) {
            float loudest = 0;
            const auto slot = static_cast<std::size_t>(frame_ % (2 * reach));
            for (int channel = 0; channel < 2; ++channel) {
                // Each sample is written twice, so that the latest 2 * reach of them always lie in a row.
                History& history = histories_[channel];
                history[slot] = history[slot + 2 * reach] = samples[i + channel];
                const float* window = history.data() + slot + 1;
                float largest = 0;
                for (int j = 0; j < 2 * reach; ++j) largest = std::max(largest, std::abs(window[j]));
                loudest = std::max(loudest, std::abs(window[reach - 1]));
                // Most of the time the samples alone show that nothing between them can reach the ceiling.
                if (largest * taps_.Bound() > MixerAudio::Ceiling) {
                    loudest = std::max(loudest, taps_.Between([window](int j) { return window[j]; }));
                }
            }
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
            lowest = std::min(lowest, gain);
            auto& delayed = delay_[frame_ % Latency];
            std::swap(delayed.first, samples[i]);
            std::swap(delayed.second, samples[i + 1]);
            samples[i] *= gain;
            samples[i + 1] *= gain;
            ++frame_;
        }
        return lowest;
    }

private:
    // Of the way back to full gain, each frame: about 150 ms to recover.
    static constexpr float ReleaseShare = 1.0f / (0.15f * MixerAudio::SampleRate);
    // One channel's latest samples, as many as the wave between two of them is drawn from, each kept twice.
    using History = std::array<float, 4 * InterSampleTaps::Reach>;

    // A ring of the frames whose need is still in sight, from `oldest_` to before `newest_`: nothing is allocated on
    // the mixer's thread.
    std::pair<long long, float>& Need(long long at) { return needs_[at % needs_.size()]; }

    const InterSampleTaps taps_;
    std::array<History, 2> histories_{};
    std::array<std::pair<long long, float>, Lookahead + 2> needs_{};
    long long oldest_ = 0;
    long long newest_ = 0;
    std::vector<std::pair<float, float>> delay_ = std::vector<std::pair<float, float>>(Latency);
    std::vector<float> gains_ = std::vector<float>(Lookahead, 1.0f);
    double sum_ = Lookahead;
    float held_ = 1;
    long long frame_ = 0;
};

bool IsLong(const std::filesystem::path& clip) {
    std::error_code ignored;
    return std::filesystem::file_size(clip, ignored) > MixerAudio::LargestEffectFile;
}

// Without a card, the sound library that SDL loads writes eight lines of its own; the game says it in one. The library
// is opened here too and kept open, so that its quiet handler stays however often SDL loads it again.
void SayNothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...) {}

void QuietenTheSoundLibrary() {
    static void* const library = dlopen("libasound.so.2", RTLD_NOW);
    static const auto setHandler =
        library ? reinterpret_cast<int (*)(decltype(&SayNothing))>(dlsym(library, "snd_lib_error_set_handler"))
                : nullptr;
    if (setHandler) setHandler(SayNothing);
}

}  // namespace

std::string MixerAudio::RefusalOf(const CardFormat& gave) {
    const CardFormat needed{.Rate = SampleRate, .Bits = 32, .IsFloat = true, .Channels = MixChannels};
    if (gave.Rate == needed.Rate && gave.Bits == needed.Bits && gave.IsFloat == needed.IsFloat &&
        gave.Channels == needed.Channels)
        return {};
    const auto describe = [](const CardFormat& format) {
        return fmt::format("{} Hz, {}-bit {} samples, {} to a frame", format.Rate, format.Bits,
                           format.IsFloat ? "floating-point" : "integer", format.Channels);
    };
    return fmt::format("the sound card gave {}; the mixer needs {}, and stays silent", describe(gave),
                       describe(needed));
}

// The open sound card. The mixer streams at most one clip that is no WAV file, and reads WAV files a buffer at a time
// on channels of their own; all others are decoded whole.
class MixerAudio::Output {
public:
    explicit Output(Played& played) : played_(played) {
        QuietenTheSoundLibrary();
        // No change allowed: SDL converts for the card, and the mixer gets what it asked for, checked all the same.
        IsOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudioDevice(SampleRate, MixFormat, MixChannels, BufferSamples, nullptr, 0) == 0;
        if (!IsOpen) {
            std::cerr << "velmora: no sound device could be opened, so the game plays without sound\n";
            return;
        }
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        const std::string refusal = RefusalOf({.Rate = rate,
                                               .Bits = SDL_AUDIO_BITSIZE(format),
                                               .IsFloat = SDL_AUDIO_ISFLOAT(format) != 0,
                                               .Channels = channels});
        if (!refusal.empty()) {
            Mix_CloseAudio();
            IsOpen = false;
            ReportFailure(refusal);
            return;
        }
        Mix_AllocateChannels(Channels);
        silence_.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(silentSamples_.data()),
                                         static_cast<Uint32>(silentSamples_.size() * sizeof(float))));
        Mix_RegisterEffect(MIX_CHANNEL_POST, Rise, nullptr, &StreamRise);
        Mix_SetPostMix(Limit, this);
        Effects.SetBudget(EffectBudget);
    }

    ~Output() {
        Effects.Clear();
        if (IsOpen) {
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
            for (const Falling& falling : falling_) Mix_FreeMusic(falling.Music);
            falling_.clear();
            silence_.reset();
            Mix_SetPostMix(nullptr, nullptr);
            Mix_CloseAudio();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // A free channel, kept until it has fallen silent; or -1 when all are taken.
    int TakeChannel() {
        const auto free = std::ranges::find(isTaken_, false);
        if (free == isTaken_.end()) return -1;
        *free = true;
        return static_cast<int>(free - isTaken_.begin());
    }

    // Plays on a taken channel: a sound decoded whole, or a stream on silence.
    void PlayOn(int channel, Mix_Chunk* samples, WaveStream* stream, float volume, bool loops) {
        Mix_Volume(channel, MIX_MAX_VOLUME);
        SDL_LockAudio();
        Mix_UnregisterAllEffects(channel);
        Voices[channel].Begin(volume, loops, stream);
        Mix_RegisterEffect(channel, Shape, nullptr, &Voices[channel]);
        Mix_PlayChannel(channel, stream ? silence_.get() : samples, stream || loops ? -1 : 0);
        SDL_UnlockAudio();
    }

    // What is stopped before its end falls silent first, and keeps its channel and its samples until then.
    void Fall(int channel, std::shared_ptr<Mix_Chunk> samples, std::unique_ptr<WaveStream> stream) {
        if (Mix_Playing(channel) == 0) return Free(channel);
        Voices[channel].IsFalling = true;
        falling_.push_back({channel, std::move(samples), std::move(stream), nullptr});
    }

    // The mixer's own stream fades as the mixer fades it, one buffer at a time, and is freed once it is silent.
    void Fall(Mix_Music* music) {
        if (Mix_PlayingMusic() == 0 || Mix_FadeOutMusic(MusicFallMilliseconds) == 0) {
            Mix_FreeMusic(music);
            IsStreaming = false;
            return;
        }
        falling_.push_back({-1, nullptr, nullptr, music});
    }

    // Frees whatever has fallen silent. With `waits`, first waits until all has, as the card is about to close.
    void Collect(bool waits) {
        const auto isSilent = [this](const Falling& falling) {
            return falling.Channel >= 0 ? Voices[falling.Channel].HasFallen || Mix_Playing(falling.Channel) == 0
                                        : Mix_PlayingMusic() == 0;
        };
        if (waits && !falling_.empty()) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(MusicFallMilliseconds * 2);
            while (!std::ranges::all_of(falling_, isSilent) && std::chrono::steady_clock::now() < until) SDL_Delay(2);
            // The limiter still holds the end of the fall, and the card the buffer before it.
            const int buffers = Buffers.load();
            while (Buffers.load() < buffers + 2 && std::chrono::steady_clock::now() < until) SDL_Delay(2);
        }
        std::erase_if(falling_, [&](Falling& falling) {
            if (!isSilent(falling)) return false;
            if (falling.Channel >= 0) {
                Free(falling.Channel);
            } else {
                Mix_FreeMusic(falling.Music);
                IsStreaming = false;
            }
            return true;
        });
    }

    bool IsOpen = false;
    bool IsStreaming = false;
    std::atomic<int> StreamRise = RiseFrames;
    std::array<Voice, Channels> Voices;
    Limiter Mix;
    std::atomic<int> Buffers = 0;
    LruCache<std::filesystem::path, Effect> Effects;

private:
    // Long enough that the mixer's buffer-wide steps are small.
    static constexpr int MusicFallMilliseconds = 150;

    struct Falling {
        int Channel = -1;
        std::shared_ptr<Mix_Chunk> Samples;
        std::unique_ptr<WaveStream> Stream;
        Mix_Music* Music = nullptr;
    };

    static void Limit(void* output, Uint8* stream, int length) {
        auto& self = *static_cast<Output*>(output);
        const auto count = static_cast<int>(length / sizeof(float));
        const float lowest = self.Mix.Process(reinterpret_cast<float*>(stream), count);
        self.played_.Frames += count / MixChannels;
        for (float seen = self.played_.LowestGain.load();
             lowest < seen && !self.played_.LowestGain.compare_exchange_weak(seen, lowest);) {
        }
        ++self.Buffers;
    }

    void Free(int channel) {
        Mix_HaltChannel(channel);
        isTaken_[channel] = false;
    }

    Played& played_;
    std::array<bool, Channels> isTaken_{};
    std::vector<float> silentSamples_ = std::vector<float>(BufferSamples * MixChannels);
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> silence_{nullptr, Mix_FreeChunk};
    std::vector<Falling> falling_;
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
    bool IsAudible() const { return isPlaying_ && Volume() > 0; }

    // A loop waits until it can be heard again; any other clip is over.
    void Silence() {
        if (music_) resumeAt_ = Mix_GetMusicPosition(music_);
        if (stream_) resumeFrame_ = stream_->Position();
        Release();
        isPlaying_ = isPlaying_ && loops_;
    }

    void NoticeEnd() {
        const bool hasEnded = music_    ? Mix_PlayingMusic() == 0
                              : stream_ ? stream_->HasEnded()
                                        : channel_ >= 0 && Mix_Playing(channel_) == 0;
        if (hasEnded) Stop();
    }

    void Sound(Output& output) {
        if (!music_ && channel_ < 0 && !Guarded([&] { Start(output); })) Stop();
        if (music_) Mix_VolumeMusic(static_cast<int>(std::lround(Volume() * MIX_MAX_VOLUME)));
        if (channel_ >= 0) output.Voices[channel_].Volume = Volume();
    }

private:
    void Start(Output& output) {
        const bool isLong = loops_ || IsLong(Clip());
        std::unique_ptr<WaveStream> stream = isLong ? WaveStream::Open(Clip(), loops_, resumeFrame_) : nullptr;
        if (isLong && !stream && !output.IsStreaming) {
            music_ = Mix_LoadMUS(Clip().c_str());
            if (!music_) ThrowSdlError("cannot read the sound " + Clip().string());
            output.IsStreaming = true;
            Mix_VolumeMusic(static_cast<int>(std::lround(Volume() * MIX_MAX_VOLUME)));
            SDL_LockAudio();
            Mix_FadeInMusicPos(music_, loops_ ? -1 : 0, 0, std::max(0.0, resumeAt_));
            output.StreamRise = 0;
            SDL_UnlockAudio();
            return;
        }
        std::shared_ptr<Mix_Chunk> samples =
            stream ? nullptr : output.Effects.Get(Clip(), [this] { return LoadEffect(Clip()); }).Samples;
        const int channel = output.TakeChannel();
        if (channel < 0) return Stop();
        channel_ = channel;
        samples_ = std::move(samples);
        stream_ = std::move(stream);
        output.PlayOn(channel_, samples_.get(), stream_.get(), Volume(), loops_);
        if (device_.KeepsCues && !stream_) device_.cues_.push_back({Clip(), device_.PlayedFrames() + Limiter::Latency});
    }

    void Release() {
        if (music_) device_.output_->Fall(std::exchange(music_, nullptr));
        if (channel_ >= 0) device_.output_->Fall(std::exchange(channel_, -1), std::move(samples_), std::move(stream_));
        samples_.reset();
        stream_.reset();
    }

    MixerAudio& device_;
    bool isPlaying_ = false;
    bool loops_ = false;
    double resumeAt_ = 0;
    long long resumeFrame_ = 0;
    Mix_Music* music_ = nullptr;
    std::unique_ptr<WaveStream> stream_;
    std::shared_ptr<Mix_Chunk> samples_;
    int channel_ = -1;
};

MixerAudio::MixerAudio() = default;
// What still sounds as the game ends falls silent too.
MixerAudio::~MixerAudio() {
    Close();
}

std::unique_ptr<AudioSource> MixerAudio::CreateSource() {
    return std::make_unique<Source>(*this);
}

void MixerAudio::Update() {
    if (isPaused_ || hasNoCard_) return Close();
    if (output_) output_->Collect(false);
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
    if (!output_) output_ = std::make_unique<Output>(played_);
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

// Whatever is heard falls silent before the card closes.
void MixerAudio::Close() {
    for (Source* source : sources_) source->Silence();
    if (output_) output_->Collect(true);
    output_.reset();
}

}  // namespace Platform
