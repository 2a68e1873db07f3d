// The audio device that is heard. Without a sound card it stays silent and everything else works as before.
#include "platform/mixer_audio.h"

#include <SDL_mixer.h>
#include <dlfcn.h>
#include <mpg123.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <system_error>
#include <thread>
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

// One streamed clip's file, turned into interleaved stereo at the mix's rate, on the reading thread only.
class Decoder {
public:
    virtual ~Decoder() = default;

    // Fewer frames than asked for at the clip's end, or when the file fails; `Fault` then says why.
    virtual int Read(float* samples, int frames) = 0;
    // Back to the clip's first frame, for a loop.
    virtual bool Rewind() = 0;

    const std::string& Fault() const { return fault_; }

protected:
    std::string fault_;
};

// A WAV file of 16-bit samples at the mix's rate.
class WaveDecoder final : public Decoder {
public:
    // Nothing when the file is no such WAV file.
    static std::unique_ptr<WaveDecoder> Open(const std::filesystem::path& clip, long long fromFrame) {
        std::unique_ptr<WaveDecoder> decoder(new WaveDecoder);
        decoder->file_.reset(std::fopen(clip.c_str(), "rb"));
        if (!decoder->file_ || !decoder->ReadHeader()) return nullptr;
        if (!decoder->Seek(decoder->frames_ > 0 ? fromFrame % decoder->frames_ : 0)) return nullptr;
        return decoder;
    }

    int Read(float* samples, int frames) override {
        int done = 0;
        while (done < frames && frame_ < frames_) {
            const auto wanted = static_cast<std::size_t>(std::min<long long>(
                {frames - done, frames_ - frame_, static_cast<long long>(read_.size()) / channels_}));
            const auto got = std::fread(read_.data(), sizeof(std::int16_t) * channels_, wanted, file_.get());
            for (std::size_t i = 0; i < got; ++i) {
                samples[2 * i] = static_cast<float>(read_[i * channels_]) / 32768;
                samples[2 * i + 1] = static_cast<float>(read_[(i + 1) * channels_ - 1]) / 32768;
            }
            frame_ += static_cast<long long>(got);
            samples += 2 * got;
            done += static_cast<int>(got);
            if (got < wanted) {
                fault_ = std::ferror(file_.get()) ? "cannot be read" : "is cut short";
                break;
            }
        }
        return done;
    }

    bool Rewind() override { return Seek(0); }

private:
    WaveDecoder() = default;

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

    bool Seek(long long frame) {
        frame_ = frame;
        return std::fseek(file_.get(), start_ + static_cast<long>(frame_ * 2 * channels_), SEEK_SET) == 0;
    }

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
    long start_ = 0;
    long long frames_ = 0;
    int channels_ = 1;
    long long frame_ = 0;
    std::array<std::int16_t, BufferSamples * 2> read_{};
};

// An MPEG audio file, as the event's music comes, at its own rate and converted to the mix's.
class MpegDecoder final : public Decoder {
public:
    // Nothing when the file holds no MPEG audio.
    static std::unique_ptr<MpegDecoder> Open(const std::filesystem::path& clip, long long fromFrame) {
        std::unique_ptr<MpegDecoder> decoder(new MpegDecoder);
        mpg123_handle* handle = decoder->handle_.get();
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        if (!handle || mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0) != MPG123_OK ||
            mpg123_open_fixed(handle, clip.c_str(), MPG123_STEREO, MPG123_ENC_FLOAT_32) != MPG123_OK ||
            mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK) {
            return nullptr;
        }
        decoder->rate_ = static_cast<int>(rate);
        if (decoder->rate_ != MixerAudio::SampleRate) {
            decoder->converter_.reset(SDL_NewAudioStream(AUDIO_F32SYS, MixChannels, decoder->rate_, AUDIO_F32SYS,
                                                         MixChannels, MixerAudio::SampleRate));
            if (!decoder->converter_) return nullptr;
        }
        if (fromFrame > 0 && !decoder->Seek(fromFrame * decoder->rate_ / MixerAudio::SampleRate)) return nullptr;
        return decoder;
    }

    int Read(float* samples, int frames) override {
        const auto bytes = static_cast<std::size_t>(frames) * MixChannels * sizeof(float);
        if (!converter_) return static_cast<int>(Decode(samples, bytes) / (MixChannels * sizeof(float)));
        while (!hasEnded_ && static_cast<std::size_t>(SDL_AudioStreamAvailable(converter_.get())) < bytes) {
            const std::size_t got = Decode(decoded_.data(), decoded_.size() * sizeof(float));
            if (got > 0 && SDL_AudioStreamPut(converter_.get(), decoded_.data(), static_cast<int>(got)) != 0) {
                fault_ = SDL_GetError();
            }
            if (!fault_.empty()) return 0;
            if (got == 0) {
                hasEnded_ = true;
                SDL_AudioStreamFlush(converter_.get());
            }
        }
        const int got = SDL_AudioStreamGet(converter_.get(), samples, static_cast<int>(bytes));
        return std::max(got, 0) / static_cast<int>(MixChannels * sizeof(float));
    }

    bool Rewind() override { return Seek(0); }

private:
    MpegDecoder() = default;

    // Whole frames of the file's own rate, as many as fit; none at its end.
    std::size_t Decode(void* into, std::size_t bytes) {
        std::size_t done = 0;
        while (done < bytes) {
            std::size_t got = 0;
            const int result = mpg123_read(handle_.get(), static_cast<unsigned char*>(into) + done, bytes - done, &got);
            done += got;
            if (result == MPG123_DONE) break;
            if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
                fault_ = mpg123_strerror(handle_.get());
                break;
            }
        }
        return done - done % (MixChannels * sizeof(float));
    }

    bool Seek(long long frame) {
        hasEnded_ = false;
        if (converter_) SDL_AudioStreamClear(converter_.get());
        return mpg123_seek(handle_.get(), static_cast<off_t>(frame), SEEK_SET) >= 0;
    }

    static mpg123_handle* NewHandle() {
        static const bool isReady = mpg123_init() == MPG123_OK;
        return isReady ? mpg123_new(nullptr, nullptr) : nullptr;
    }

    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle_{NewHandle(), mpg123_delete};
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter_{nullptr, SDL_FreeAudioStream};
    std::vector<float> decoded_ = std::vector<float>(BufferSamples * 2 * MixChannels);
    int rate_ = MixerAudio::SampleRate;
    bool hasEnded_ = false;
};

// Nothing when the file is neither. A WAV file of another kind is not tried as MPEG audio, in which any data may seem
// to hold a frame or two.
std::unique_ptr<Decoder> OpenDecoder(const std::filesystem::path& clip, long long fromFrame) {
    if (auto wave = WaveDecoder::Open(clip, fromFrame)) return wave;
    std::array<char, 4> start{};
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(clip.c_str(), "rb"), std::fclose);
    if (!file || std::fread(start.data(), 1, start.size(), file.get()) != start.size()) return nullptr;
    if (std::string_view(start.data(), start.size()) == "RIFF") return nullptr;
    return MpegDecoder::Open(clip, fromFrame);
}

// A streamed clip: the reading thread decodes it ahead into a ring, and the mixer's thread only copies from that, so
// that a slow disk never holds up the mix. When the ring runs dry the clip falls silent, and rises again where it
// stopped once the ring holds enough; the effects play on meanwhile.
class Stream {
public:
    Stream(std::filesystem::path clip, bool loops, long long fromFrame)
        : clip_(std::move(clip)), loops_(loops), from_(fromFrame) {}

    // On the reading thread: decodes a little more when there is room for it. Returns whether it read.
    bool Fill(const std::function<void()>& beforeEachRead) {
        if (isFinished_.load() || fault_.load()) return false;
        if (!decoder_) {
            decoder_ = OpenDecoder(clip_, from_);
            if (!decoder_) return Fail("cannot read the sound " + clip_.string());
        }
        const long long written = written_.load(std::memory_order_relaxed);
        if (Capacity - (written - poured_.load(std::memory_order_acquire)) < Chunk) return false;
        const long long at = written % Capacity;
        const int wanted = static_cast<int>(std::min<long long>(Chunk, Capacity - at));
        if (beforeEachRead) beforeEachRead();
        const int got = decoder_->Read(ring_.data() + 2 * at, wanted);
        written_.store(written + got, std::memory_order_release);
        if (got == wanted) return true;
        if (!decoder_->Fault().empty()) return Fail(fmt::format("the sound {} {}", clip_.string(), decoder_->Fault()));
        if (length_.load() < 0) length_ = from_ + written + got;
        if (loops_ && length_.load() > 0 && decoder_->Rewind()) return true;
        if (loops_ && length_.load() > 0) return Fail("cannot read the sound " + clip_.string() + " again");
        isFinished_ = true;
        return true;
    }

    // On the mixer's thread: the next frames, which are silence after the end of a clip that does not loop.
    void Pour(float* samples, int frames) {
        const bool isFinished = isFinished_.load(std::memory_order_acquire);
        const long long written = written_.load(std::memory_order_acquire);
        long long poured = poured_.load(std::memory_order_relaxed);
        const long long ready = written - poured;
        // Enough is kept back that a fall still has samples to fall over.
        if (isFlowing_ && !isFinished && ready < frames + RiseFrames) isFlowing_ = false;
        if (!isFlowing_ && (isFinished ? ready > 0 : ready >= RefillFrames)) isFlowing_ = true;
        int frame = 0;
        if (isFlowing_ && flow_ == 1) {
            // Most of the time: a copy, in at most two pieces.
            while (frame < frames && poured < written) {
                const long long at = poured % Capacity;
                const auto count =
                    static_cast<int>(std::min<long long>({frames - frame, written - poured, Capacity - at}));
                std::memcpy(samples + 2 * frame, ring_.data() + 2 * at, sizeof(float) * 2 * count);
                frame += count;
                poured += count;
            }
        } else {
            constexpr float step = 1.0f / RiseFrames;
            for (; frame < frames && poured < written && (isFlowing_ || flow_ > 0); ++frame, ++poured) {
                flow_ = isFlowing_ ? std::min(1.0f, flow_ + step) : std::max(0.0f, flow_ - step);
                const long long at = poured % Capacity;
                samples[2 * frame] = ring_[2 * at] * flow_;
                samples[2 * frame + 1] = ring_[2 * at + 1] * flow_;
            }
        }
        std::fill(samples + 2 * frame, samples + 2 * frames, 0.0f);
        poured_.store(poured, std::memory_order_release);
        isSilent_.store(!isFlowing_ && flow_ == 0, std::memory_order_release);
    }

    // On the main thread: whether it is over. A clip that cannot be read further is over once it has fallen silent.
    bool HasEnded() const {
        return (isFinished_.load() && poured_.load() >= written_.load()) || (fault_.load() && isSilent_.load());
    }
    // The frame of the clip that would be heard next.
    long long Position() const {
        const long long position = from_ + poured_.load();
        const long long length = length_.load();
        return length > 0 ? position % length : position;
    }
    // Why it cannot be read, said once.
    std::optional<std::string> TakeFault() {
        if (!fault_.load() || isReported_) return std::nullopt;
        isReported_ = true;
        return faultText_;
    }

private:
    // About 0.74 s of the clip, read ahead about 93 ms at a time.
    static constexpr long long Capacity = 1 << 15;
    static constexpr int Chunk = 1 << 12;
    // What the ring must hold again before a clip that ran dry goes on: a quarter of a second.
    static constexpr long long RefillFrames = MixerAudio::SampleRate / 4;

    bool Fail(std::string text) {
        faultText_ = std::move(text);
        fault_ = true;
        return true;
    }

    const std::filesystem::path clip_;
    const bool loops_;
    const long long from_;
    // The reading thread's.
    std::unique_ptr<Decoder> decoder_;
    std::string faultText_;
    // Between the threads: frames written into the ring and poured from it, counted from the first.
    std::vector<float> ring_ = std::vector<float>(2 * Capacity);
    std::atomic<long long> written_ = 0;
    std::atomic<long long> poured_ = 0;
    std::atomic<long long> length_ = -1;
    std::atomic<bool> isFinished_ = false;
    std::atomic<bool> fault_ = false;
    std::atomic<bool> isSilent_ = true;
    // The mixer's thread's.
    bool isFlowing_ = false;
    float flow_ = 0;
    // The main thread's.
    bool isReported_ = false;
};

// The one thread that reads the streamed clips from their files, each as far ahead as its ring allows.
class Reader {
public:
    explicit Reader(std::function<void()> beforeEachRead)
        : beforeEachRead_(std::move(beforeEachRead)), thread_([this](std::stop_token stop) { Run(stop); }) {}

    ~Reader() {
        thread_.request_stop();
        thread_.join();
    }

    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Read until its last owner lets go of it.
    void Add(const std::shared_ptr<Stream>& stream) {
        {
            const std::scoped_lock lock(mutex_);
            streams_.push_back(stream);
            hasNews_ = true;
        }
        wake_.notify_one();
    }

private:
    // About a chunk's time: each ring holds much more, so a wait does not let it run dry, and at rest the thread wakes
    // seldom.
    static constexpr std::chrono::milliseconds Rest{100};

    void Run(const std::stop_token& stop) {
        std::vector<std::shared_ptr<Stream>> streams;
        while (!stop.stop_requested()) {
            {
                std::unique_lock lock(mutex_);
                std::erase_if(streams_, [](const std::weak_ptr<Stream>& stream) { return stream.expired(); });
                for (const auto& held : streams_) {
                    if (auto stream = held.lock()) streams.push_back(std::move(stream));
                }
                hasNews_ = false;
            }
            bool hasRead = false;
            for (const auto& stream : streams) hasRead = stream->Fill(beforeEachRead_) || hasRead;
            // A stream let go of meanwhile closes its file here, not on the main thread.
            streams.clear();
            if (hasRead) continue;
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, stop, Rest, [this] { return hasNews_; });
        }
    }

    const std::function<void()> beforeEachRead_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::vector<std::weak_ptr<Stream>> streams_;
    bool hasNews_ = false;
    std::jthread thread_;
};

// One sound as the mixer's thread plays it: samples decoded whole, or a stream, shaped sample by sample with a volume
// that moves smoothly to the one asked for, a rise from silence, and a fall to silence when it is stopped. The mix is
// made here rather than on the sound library's channels, which copy each channel into memory of their own, allocated on
// the mixer's thread for every buffer.
class Voice {
public:
    // Set from the main thread on a voice that is not playing, which the mixer's thread then leaves alone; it takes the
    // voice up once `IsPlaying` says so, and no lock is needed.
    void Begin(const Mix_Chunk* samples, Stream* stream, float volume, bool rises) {
        Volume = volume;
        IsFalling = false;
        source_ = stream;
        samples_ = samples ? reinterpret_cast<const float*>(samples->abuf) : nullptr;
        frames_ = samples ? samples->alen / static_cast<long long>(sizeof(float) * MixChannels) : 0;
        frame_ = 0;
        gain_ = rises ? 0 : volume;
        fallStep_ = 0;
        StartedAt = -1;
        IsPlaying.store(true, std::memory_order_release);
    }

    std::atomic<float> Volume = 0;
    std::atomic<bool> IsFalling = false;
    // Until it has ended or fallen silent; then the mixer's thread touches none of its samples.
    std::atomic<bool> IsPlaying = false;
    // The frame of the mix in which it began, once it has.
    std::atomic<long long> StartedAt = -1;

    // Adds the next frames to the mix, the first of which is `at`, through `scratch`, which holds as many.
    void AddTo(float* mix, float* scratch, int frames, long long at) {
        if (!IsPlaying.load(std::memory_order_acquire)) return;
        if (StartedAt.load(std::memory_order_relaxed) < 0) StartedAt = at;
        if (source_) {
            source_->Pour(scratch, frames);
        } else {
            const auto count = static_cast<int>(std::min<long long>(frames, frames_ - frame_));
            std::memcpy(scratch, samples_ + 2 * frame_, sizeof(float) * 2 * count);
            std::fill(scratch + 2 * count, scratch + 2 * frames, 0.0f);
            frame_ += count;
        }
        const bool isFalling = IsFalling.load();
        Shape(scratch, frames, isFalling);
        for (int i = 0; i < 2 * frames; ++i) mix[i] += scratch[i];
        if ((isFalling && gain_ == 0) || (!source_ && frame_ >= frames_))
            IsPlaying.store(false, std::memory_order_release);
    }

private:
    void Shape(float* samples, int frames, bool isFalling) {
        const float volume = isFalling ? 0.0f : Volume.load();
        if (gain_ == volume) {
            // A sound that holds its level costs no more than its volume.
            if (gain_ != 1) {
                for (int i = 0; i < 2 * frames; ++i) samples[i] *= gain_;
            }
            return;
        }
        if (isFalling && fallStep_ == 0) fallStep_ = std::max(gain_, 1e-6f) / RiseFrames;
        const float step = isFalling ? fallStep_ : std::max(gain_, volume) / RiseFrames;
        for (int i = 0; i < frames; ++i) {
            gain_ = gain_ < volume ? std::min(volume, gain_ + step) : std::max(volume, gain_ - step);
            samples[2 * i] *= gain_;
            samples[2 * i + 1] *= gain_;
        }
    }

    Stream* source_ = nullptr;
    const float* samples_ = nullptr;
    long long frames_ = 0;
    long long frame_ = 0;
    float gain_ = 0;
    float fallStep_ = 0;
};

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
        if (IsFarFromTheCeiling(samples, count)) {
            Delay(samples, count);
            return 1;
        }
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
    // Whether neither this buffer nor the samples before it that its waves are drawn from can come near the ceiling,
    // while nothing is lowered: then the limiter only delays the mix, as it would after looking at each sample.
    bool IsFarFromTheCeiling(const float* samples, int count) const {
        if (held_ != 1 || !std::ranges::all_of(gains_, [](float gain) { return gain == 1; })) return false;
        float largest = 0;
        for (int i = 0; i < count; ++i) largest = std::max(largest, std::abs(samples[i]));
        for (const History& history : histories_) {
            for (const float sample : history) largest = std::max(largest, std::abs(sample));
        }
        return largest * taps_.Bound() <= MixerAudio::Ceiling;
    }

    void Delay(float* samples, int count) {
        constexpr int reach = InterSampleTaps::Reach;
        for (int i = 0; i + 1 < count; i += 2) {
            const auto slot = static_cast<std::size_t>(frame_ % (2 * reach));
            for (int channel = 0; channel < 2; ++channel) {
                histories_[channel][slot] = histories_[channel][slot + 2 * reach] = samples[i + channel];
            }
            auto& delayed = delay_[frame_ % Latency];
            std::swap(delayed.first, samples[i]);
            std::swap(delayed.second, samples[i + 1]);
            ++frame_;
        }
        // Every frame needed nothing, so the latest stands for them all.
        oldest_ = newest_;
        Need(newest_++) = {frame_ - 1, 1.0f};
    }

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

// The open sound card. Each sound plays on a voice of its own: loops and long clips streamed, all others decoded whole.
class MixerAudio::Output {
public:
    Output(Played& played, std::function<void()> beforeEachRead) : Streams(std::move(beforeEachRead)), played_(played) {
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
        Mix_AllocateChannels(0);
        Mix_SetPostMix(Limit, this);
        Effects.SetBudget(EffectBudget);
    }

    ~Output() {
        if (IsOpen) {
            Mix_SetPostMix(nullptr, nullptr);
            Mix_CloseAudio();
        }
        falling_.clear();
        Effects.Clear();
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

    // Plays on a taken channel: a sound decoded whole, or a stream. Neither thread waits for the other.
    void PlayOn(int channel, const Mix_Chunk* samples, Stream* stream, float volume, bool rises) {
        Voices[channel].Begin(samples, stream, volume, rises);
    }

    // What is stopped before its end falls silent first, and keeps its channel and its samples until then.
    void Fall(int channel, std::shared_ptr<Mix_Chunk> samples, std::shared_ptr<Stream> stream) {
        if (!Voices[channel].IsPlaying) return Free(channel);
        Voices[channel].IsFalling = true;
        falling_.push_back({channel, std::move(samples), std::move(stream)});
    }

    // Frees whatever has fallen silent. With `waits`, first waits until all has, as the card is about to close.
    void Collect(bool waits) {
        const auto isSilent = [this](const Falling& falling) { return !Voices[falling.Channel].IsPlaying; };
        if (waits && !falling_.empty()) {
            const auto until = std::chrono::steady_clock::now() + LongestFall;
            while (!std::ranges::all_of(falling_, isSilent) && std::chrono::steady_clock::now() < until) SDL_Delay(2);
            // The limiter still holds the end of the fall, and the card the buffer before it.
            const int buffers = Buffers.load();
            while (Buffers.load() < buffers + 2 && std::chrono::steady_clock::now() < until) SDL_Delay(2);
        }
        std::erase_if(falling_, [&](Falling& falling) {
            if (!isSilent(falling)) return false;
            Free(falling.Channel);
            return true;
        });
    }

    bool IsOpen = false;
    Reader Streams;
    std::array<Voice, Channels> Voices;
    Limiter Mix;
    std::atomic<int> Buffers = 0;
    LruCache<std::filesystem::path, Effect> Effects;

private:
    // A fall takes 10 ms, and a few buffers more to be mixed and played.
    static constexpr std::chrono::milliseconds LongestFall{300};

    struct Falling {
        int Channel = -1;
        std::shared_ptr<Mix_Chunk> Samples;
        std::shared_ptr<Stream> Source;
    };

    // The sound library's channels are silent: every sound is mixed here, then limited.
    static void Limit(void* output, Uint8* stream, int length) {
        auto& self = *static_cast<Output*>(output);
        auto* mix = reinterpret_cast<float*>(stream);
        const auto frames = static_cast<int>(length / (sizeof(float) * MixChannels));
        for (int from = 0; from < frames; from += BufferSamples) {
            const int count = std::min(BufferSamples, frames - from);
            const long long at = self.played_.Frames.load() + from;
            for (Voice& voice : self.Voices) voice.AddTo(mix + MixChannels * from, self.scratch_.data(), count, at);
        }
        const float lowest = self.Mix.Process(mix, frames * MixChannels);
        self.played_.Frames += frames;
        for (float seen = self.played_.LowestGain.load();
             lowest < seen && !self.played_.LowestGain.compare_exchange_weak(seen, lowest);) {
        }
        ++self.Buffers;
    }

    void Free(int channel) { isTaken_[channel] = false; }

    Played& played_;
    std::array<bool, Channels> isTaken_{};
    std::vector<float> scratch_ = std::vector<float>(BufferSamples * MixChannels);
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
        resumeFrame_ = 0;
    }

    bool IsPlaying() const override { return isPlaying_; }
    bool IsAudible() const { return isPlaying_ && Volume() > 0; }

    // A loop waits until it can be heard again; any other clip is over.
    void Silence() {
        if (stream_) resumeFrame_ = stream_->Position();
        Release();
        isPlaying_ = isPlaying_ && loops_;
    }

    // Where the effect is heard in the recording, noted once the mixer has started it.
    void NoteCue() {
        if (!awaitsCue_ || channel_ < 0) return;
        const long long startedAt = device_.output_->Voices[channel_].StartedAt.load();
        if (startedAt < 0) return;
        device_.cues_.push_back({Clip(), startedAt + Limiter::Latency});
        awaitsCue_ = false;
    }

    // A stream that cannot be read says so once, at once.
    void NoticeEnd() {
        NoteCue();
        if (const auto fault = stream_ ? stream_->TakeFault() : std::nullopt) ReportFailure(*fault);
        const bool hasEnded = stream_
                                  ? stream_->HasEnded()
                                  : channel_ >= 0 && device_.output_ && !device_.output_->Voices[channel_].IsPlaying;
        if (hasEnded) Stop();
    }

    void Sound(Output& output) {
        if (channel_ < 0 && !Guarded([&] { Start(output); })) Stop();
        if (channel_ >= 0) output.Voices[channel_].Volume = Volume();
    }

private:
    // Music of every format is streamed, and shaped on its channel as any other sound is.
    void Start(Output& output) {
        const bool isStreamed = loops_ || IsLong(Clip());
        auto stream = isStreamed ? std::make_shared<Stream>(Clip(), loops_, resumeFrame_) : nullptr;
        std::shared_ptr<Mix_Chunk> samples =
            stream ? nullptr : output.Effects.Get(Clip(), [this] { return LoadEffect(Clip()); }).Samples;
        const int channel = output.TakeChannel();
        if (channel < 0) return Stop();
        channel_ = channel;
        samples_ = std::move(samples);
        stream_ = std::move(stream);
        if (stream_) output.Streams.Add(stream_);
        output.PlayOn(channel_, samples_.get(), stream_.get(), Volume(), loops_);
        awaitsCue_ = device_.KeepsCues && !stream_;
    }

    void Release() {
        NoteCue();
        awaitsCue_ = false;
        if (channel_ >= 0) device_.output_->Fall(std::exchange(channel_, -1), std::move(samples_), std::move(stream_));
        samples_.reset();
        stream_.reset();
    }

    MixerAudio& device_;
    bool isPlaying_ = false;
    bool loops_ = false;
    long long resumeFrame_ = 0;
    bool awaitsCue_ = false;
    std::shared_ptr<Stream> stream_;
    std::shared_ptr<Mix_Chunk> samples_;
    int channel_ = -1;
};

MixerAudio::MixerAudio() = default;
// What still sounds as the game ends falls silent too.
MixerAudio::~MixerAudio() {
    Close();
}

const std::vector<MixerAudio::Cue>& MixerAudio::Cues() {
    for (Source* source : sources_) source->NoteCue();
    return cues_;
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
    if (!output_) output_ = std::make_unique<Output>(played_, BeforeEachRead);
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
