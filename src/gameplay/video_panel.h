// The desktop's rewarded video: a panel that counts a few seconds down.
#pragma once

#include "engine/shapes.h"
#include "engine/text_mesh.h"
#include "platform/rewarded_video.h"
#include "ui/button.h"

namespace Korvel::GamePlay {

// It never shows where an ad network plays real videos.
class VideoPanel final : public BehaviourBase {
public:
    Handle<Engine::Object> PanelObject;
    Handle<Engine::Panel> BarValueObject;
    Handle<Engine::TextMesh> SecondsTextMesh;
    ButtonHandle CloseButtonObject;

    void Init() override;

    bool IsShowing() const { return video_ && video_->IsShowing(); }
    // Gives up the reward.
    void Close() { video_->Close(); }

private:
    // A video may already be playing when the scene starts again, and then it holds the screen from the first frame.
    void FirstFrame() override { Follow(); }
    void Frame() override { Follow(); }
    void Follow();

    Platform::TimedRewardedVideo* video_ = nullptr;
};

}  // namespace Korvel::GamePlay
