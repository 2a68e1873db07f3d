// The count-down that stands for a video on the desktop.
#include "platform/rewarded_video.h"

#include <utility>

namespace Platform {

void TimedRewardedVideo::Show(const std::string&, Callback onReward) {
    if (IsShowing()) return;
    secondsLeft_ = LengthSeconds;
    onReward_ = std::move(onReward);
}

void TimedRewardedVideo::Advance(double seconds) {
    if (!IsShowing()) return;
    secondsLeft_ -= seconds;
    if (IsShowing()) return;
    const Callback reward = std::move(onReward_);
    Close();
    reward();
}

void TimedRewardedVideo::Close() {
    secondsLeft_ = 0;
    onReward_ = nullptr;
}

}  // namespace Platform
