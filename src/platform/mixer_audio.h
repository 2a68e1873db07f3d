// The audio device that is heard. Without a sound card it stays silent and everything else works as before.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace Platform {

// Sources only note what is asked of them, and `Update` carries it out. So the card is opened after the first frame
// that has a sound, and closed again whenever there is nothing to hear.
class MixerAudio final : public AudioDevice {
public:
    // A clip that does not loop and is no larger than this is decoded whole, as an effect. Any other, of whichever
    // format, is read from its file as it plays, ahead of the mix on a thread of its own, so that music that comes back
    // while another fades is never a second copy in memory, and a slow disk never holds up the mix.
    static constexpr std::uintmax_t LargestEffectFile = 256 << 10;
    static constexpr int SampleRate = 44100;
    // The highest the mix reaches, however many loud sounds meet, on its samples and between them as a converter
    // draws the wave: 1.5 dB under full scale, and so at least 1 dB under it however the wave is measured.
    static constexpr float Ceiling = 0.841f;

    // Where in the mix an effect began, counted in frames that the card has played since it first opened, over every
    // opening: the place in what SDL's disk audio driver records, if its file is kept across them.
    struct Cue {
        std::filesystem::path Clip;
        long long Frame = 0;
    };

    MixerAudio();
    ~MixerAudio() override;

    // Cues are kept only when asked for, so that an hour of play holds none.
    bool KeepsCues = false;
    const std::vector<Cue>& Cues();

    // Frames that the card has played since it first opened, over every opening.
    long long PlayedFrames() const { return played_.Frames.load(); }
    // How far the limiter has lowered the mix since the last call: its lowest gain, 1 when it left the mix alone.
    float TakeLowestGain() { return played_.LowestGain.exchange(1); }

    // Called on the reading thread before each read of a streamed clip, when set before the card opens: so a slow
    // disk can be tried.
    std::function<void()> BeforeEachRead;

    std::unique_ptr<AudioSource> CreateSource() override;

    // What a sound card plays.
    struct CardFormat {
        int Rate = 0;
        int Bits = 0;
        bool IsFloat = false;
        int Channels = 0;
    };

    // Why the mixer cannot work with what the card gave, or nothing when it can.
    static std::string RefusalOf(const CardFormat& gave);

    // Call once a frame.
    void Update();
    // Effects end, and music goes on afterwards from where it was. Whatever is heard falls silent first, as whatever
    // is stopped before its end does.
    void SetPaused(bool paused) override;

private:
    class Output;
    class Source;

    // Written on the mixer's thread, and kept while the card is closed.
    struct Played {
        std::atomic<long long> Frames = 0;
        std::atomic<float> LowestGain = 1;
    };

    void Close();

    std::vector<Source*> sources_;
    std::vector<Cue> cues_;
    Played played_;
    std::unique_ptr<Output> output_;
    std::chrono::steady_clock::time_point lastSound_;
    bool isPaused_ = false;
    bool hasNoCard_ = false;
};

}  // namespace Platform
