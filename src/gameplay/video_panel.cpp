// Plays the timed video and shows how much is left.
#include "gameplay/video_panel.h"

#include <cmath>
#include <string>

#include "platform/environment.h"

namespace Korvel::GamePlay {

void VideoPanel::Init() {
    video_ = dynamic_cast<Platform::TimedRewardedVideo*>(Platform::Env().RewardedVideo);
    CloseButtonObject->OnAction.Subscribe(this, &VideoPanel::Close);
}

void VideoPanel::Frame() {
    PanelObject->SetActive(IsShowing());
    if (!IsShowing()) return;
    SecondsTextMesh->SetText(std::to_string(std::lround(std::ceil(video_->SecondsLeft()))));
    BarValueObject->SetShare(
        static_cast<float>(1 - video_->SecondsLeft() / Platform::TimedRewardedVideo::LengthSeconds));
}

}  // namespace Korvel::GamePlay
