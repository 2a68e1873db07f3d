// A silent audio device for the driver and tests, which tells what would have been heard.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio.h"

namespace Platform {

class RecordingAudio final : public AudioDevice {
public:
    struct Sound {
        std::filesystem::path Clip;
        float Volume = 1;
        bool Loop = false;
    };

    // No file is read: every clip that does not loop lasts this long.
    static constexpr double ClipSeconds = 1;

    std::unique_ptr<AudioSource> CreateSource() override;

    void Advance(double seconds) { now_ += seconds; }

    // The latest thousand sounds that were started, oldest first, each with its volume at that moment.
    const std::deque<Sound>& Played() const { return played_; }
    void ForgetPlayed() { played_.clear(); }
    std::vector<Sound> Playing() const;

private:
    class Source;

    std::vector<const Source*> sources_;
    std::deque<Sound> played_;
    double now_ = 0;
};

}  // namespace Platform
