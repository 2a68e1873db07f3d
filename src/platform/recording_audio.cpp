// A silent audio device for the driver and tests, which tells what would have been heard.
#include "platform/recording_audio.h"

#include <cstddef>
#include <limits>

namespace Platform {
namespace {

// Simulates sound output on a clock that moves only with `Advance`. Sources add themselves to the
// device's list when made and leave it when destroyed, so the device can walk the live ones
// without owning them. Starting a source records its clip, volume and loop flag and sets an end
// time, which `Playing` compares with the clock. With an echo device, each source also drives a
// twin there.
constexpr std::size_t RememberedSounds = 1000;

}  // namespace

class RecordingAudio::Source final : public AudioSource {
public:
    explicit Source(RecordingAudio& device)
        : device_(device), echo_(device.echo_ ? device.echo_->CreateSource() : nullptr) {
        device_.sources_.push_back(this);
    }
    ~Source() override { std::erase(device_.sources_, this); }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    void Play() override {
        if (Clip().empty()) return;
        // A clip started at 2.5 ends at 3.5, and at exactly 3.5 it no longer counts as playing.
        endsAt_ = Loop() ? std::numeric_limits<double>::infinity() : device_.now_ + ClipSeconds;
        device_.played_.push_back(Describe());
        if (device_.played_.size() > RememberedSounds) device_.played_.pop_front();
        if (!echo_) return;
        echo_->SetClip(Clip());
        echo_->SetLoop(Loop());
        FollowVolume();
        echo_->Play();
    }

    void Stop() override {
        endsAt_ = 0;
        if (echo_) echo_->Stop();
    }

    void FollowVolume() {
        if (echo_) echo_->SetVolume(Volume());
    }

    bool IsPlaying() const override { return device_.now_ < endsAt_; }
    void EndUnlessLoop() {
        // The clock starts at 0, so an end of 0 reads as silent even before the first `Advance`.
        if (!Loop()) endsAt_ = 0;
    }
    Sound Describe() const { return {Clip(), Volume(), Loop()}; }

private:
    // The destructor edits this device's list, so a source must be destroyed before its device.
    RecordingAudio& device_;
    std::unique_ptr<AudioSource> echo_;
    double endsAt_ = 0;
};

void RecordingAudio::Advance(double seconds) {
    now_ += seconds;
    for (Source* source : sources_) source->FollowVolume();
}

void RecordingAudio::SetPaused(bool paused) {
    if (paused) {
        for (Source* source : sources_) source->EndUnlessLoop();
    }
    if (echo_) echo_->SetPaused(paused);
}

std::unique_ptr<AudioSource> RecordingAudio::CreateSource() {
    return std::make_unique<Source>(*this);
}

std::vector<RecordingAudio::Sound> RecordingAudio::Playing() const {
    std::vector<Sound> playing;
    for (const Source* source : sources_) {
        if (source->IsPlaying()) playing.push_back(source->Describe());
    }
    return playing;
}

}  // namespace Platform
