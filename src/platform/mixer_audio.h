// The audio device that is heard. Without a sound card it stays silent and everything else works as before.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio.h"

namespace Platform {

// Sources only note what is asked of them, and `Update` carries it out. So the card is opened after the first frame
// that has a sound, and closed again whenever there is nothing to hear.
class MixerAudio final : public AudioDevice {
public:
    // A clip that does not loop and is no larger than this is decoded whole, as an effect; the mixer streams only one
    // other clip at a time, and that is the music.
    static constexpr std::uintmax_t LargestEffectFile = 256 << 10;
    static constexpr int SampleRate = 44100;

    MixerAudio();
    ~MixerAudio() override;

    std::unique_ptr<AudioSource> CreateSource() override;

    // Call once a frame.
    void Update();
    // Effects end, and music goes on afterwards from where it was.
    void SetPaused(bool paused);

private:
    class Output;
    class Source;

    void Close();

    std::vector<Source*> sources_;
    std::unique_ptr<Output> output_;
    std::chrono::steady_clock::time_point lastSound_;
    bool isPaused_ = false;
    bool hasNoCard_ = false;
};

}  // namespace Platform
