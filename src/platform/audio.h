// Sound: a device hands out sources, each of which plays one clip at a time.
#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>

namespace Platform {

// Falls silent when it is destroyed. It must not outlive its device.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    // The path of a WAV or MP3 file, or an empty path for none. Another clip stops the one that is playing.
    const std::filesystem::path& Clip() const { return clip_; }
    void SetClip(std::filesystem::path clip) {
        if (clip != clip_) Stop();
        clip_ = std::move(clip);
    }

    // Takes effect with the next `Play`.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // From 0 to 1; takes effect at once.
    float Volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

    // Starts the clip from its beginning, cutting off what this source was playing. Does nothing without a clip.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;

private:
    std::filesystem::path clip_;
    bool loop_ = false;
    float volume_ = 1;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Any number of sources may play at once.
    virtual std::unique_ptr<AudioSource> CreateSource() = 0;

    // While the game is paused, effects end, and music goes on afterwards from where it was.
    virtual void SetPaused(bool /*paused*/) {}
};

}  // namespace Platform
