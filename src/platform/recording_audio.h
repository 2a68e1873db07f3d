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

    RecordingAudio() = default;
    // Each source plays on that device too, so that the sounds can be heard or recorded. It must outlive this one, and
    // its sources follow the volumes of these at each `Advance`.
    explicit RecordingAudio(AudioDevice& echo) : echo_(&echo) {}

    std::unique_ptr<AudioSource> CreateSource() override;
    // As on a sound card: effects end, loops go on afterwards.
    void SetPaused(bool paused) override;

    void Advance(double seconds);

    // The latest thousand sounds that were started, oldest first, each with its volume at that moment.
    const std::deque<Sound>& Played() const { return played_; }
    void ForgetPlayed() { played_.clear(); }
    std::vector<Sound> Playing() const;

private:
    class Source;

    AudioDevice* echo_ = nullptr;
    std::vector<Source*> sources_;
    std::deque<Sound> played_;
    double now_ = 0;
};

}  // namespace Platform
