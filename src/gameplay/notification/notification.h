// The ticker at the foot of the screen, which shows the facade's queue of notifications.
#pragma once

#include <optional>

#include "engine/text_mesh.h"
#include "gameplay/notification/row.h"
#include "kit/behaviour_base.h"
#include "model/records/pointers.h"
#include "ui/button.h"

namespace Korvel::GamePlay::InternalNotification {

// While its panel is closed the line rests on the latest news; while it is open the line goes round the queue.
// Either way an entry of the kind Auto leaves the queue once it has had its time.
class Notification final : public BehaviourBase {
public:
    Handle<Row> RowObject;
    Handle<RowText> RowTextObject;
    Handle<Engine::TouchArea> LineTouchArea;
    // The number of the other entries.
    Handle<Engine::TextMesh> UnReadCountTextMesh;
    Handle<Engine::Object> UnReadObject;
    ButtonHandle OpenButtonObject;

    void Init() override;
    void Show();
    void Hide() const;
    void ChangeNotification() const { RowTextObject->Hide(); }
    // Time stands still for the ticker while a tutorial step is shown.
    void Pause();
    void Resume();

    void Touched2D(Engine::TouchArea& collider, Engine::TouchPhase touchPhase, Engine::Vec2 touchPosition) override;
    void Touched2DMissed() override { Hide(); }

private:
    void Enabled() override;
    void FirstFrame() override;
    void Frame() override;

    void RestartTime();
    bool HasHadItsTime() const;
    bool HasNotification() const;
    void FollowLatest();
    void RemoveCurrentIfAuto() const;
    InternalNotificationPtr GetNextNotification() const;
    void SetCurrent(InternalNotificationPtr entry);

    // Stands in for an entry while the queue is empty.
    InternalNotificationPtr placeholder_;
    InternalNotificationPtr current_;
    double showTime_ = 0;
    std::optional<double> pauseTime_;
    int shownCount_ = -1;
};

}  // namespace Korvel::GamePlay::InternalNotification
