// Plays the timed video and shows how much is left.
#include "gameplay/video_panel.h"

#include <cmath>
#include <string>

#include "kit/touch_controller.h"
#include "platform/environment.h"

namespace Korvel::GamePlay {

void VideoPanel::Init() {
    video_ = dynamic_cast<Platform::TimedRewardedVideo*>(Platform::Env().RewardedVideo);
    CloseButtonObject->OnAction.Subscribe(this, &VideoPanel::Close);
}

// The video hides the whole game, so only its own button answers, and the back key gives the reward up too.
void VideoPanel::Follow() {
    PanelObject->SetActive(IsShowing());
    if (!IsShowing()) return TouchController::Instance->ResetCover(*this);
    TouchController::Instance->DisableAllTouchUnderCover(*this, {PanelObject}, [this] { Close(); });
    SecondsTextMesh->SetText(std::to_string(std::lround(std::ceil(video_->SecondsLeft()))));
    BarValueObject->SetShare(
        static_cast<float>(1 - video_->SecondsLeft() / Platform::TimedRewardedVideo::LengthSeconds));
}

}  // namespace Korvel::GamePlay
