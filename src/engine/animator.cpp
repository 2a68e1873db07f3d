// Steps a clip frame by frame.
#include "engine/animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/types.h"

namespace Engine {

float EaseOut(float t) {
    const float left = 1 - t;
    return 1 - left * left * left;
}

float EaseInOut(float t) {
    return t * t * (3 - 2 * t);
}

float EaseOutBack(float t) {
    constexpr float overshoot = 1.7f;
    const float past = t - 1;
    // At the halfway mark past is -0.5, so the result is 1 + 0.25 * (2.7 * -0.5 + 1.7), about
    // 1.09, already beyond the end.
    return 1 + past * past * ((overshoot + 1) * past + overshoot);
}

void Animator::SetTrigger(const std::string& name) {
    const auto clip = Clips.find(name);
    if (clip == Clips.end()) throw std::invalid_argument("there is no animation named " + name);
    playing_ = name;
    // Frame compares this count with the one it started with, so a listener that restarts the very
    // same clip still ends the old event loop.
    ++run_;
    frame_ = 0;
    nextEvent_ = 0;
    if (clip->second.Pose) clip->second.Pose(*this, 0);
}

int Animator::GetInteger(const std::string& name) const {
    const auto found = integers_.find(name);
    return found == integers_.end() ? 0 : found->second;
}

void Animator::Enabled() {
    if (!EntryTrigger.empty()) SetTrigger(EntryTrigger);
}

void Animator::Frame() {
    if (!playing_) return;
    // A copy, because Stop and listeners change playing_ while OnCompleted still needs the name.
    const std::string trigger = *playing_;
    const Clip& clip = Clips.at(trigger);
    // The floor of one step lets a clip of zero seconds end on its first Frame instead of dividing
    // by zero.
    const float t = std::min(1.0f, static_cast<float>(++frame_) / std::max(1.0f, clip.Seconds * FramesPerSecond));
    if (clip.Pose) clip.Pose(*this, t);

    // A listener may stop this clip or start another.
    const auto isStillPlaying = [this, run = run_] { return playing_ && run_ == run; };
    while (isStillPlaying() && nextEvent_ < clip.Events.size() && clip.Events[nextEvent_].At <= t) {
        OnEvent(clip.Events[nextEvent_++].Name);
    }
    if (!isStillPlaying() || t < 1) return;
    // Stopping first lets a listener of OnCompleted start the next clip without having it stopped
    // here.
    Stop();
    OnCompleted(trigger);
}

}  // namespace Engine
