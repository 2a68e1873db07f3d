// The panel above the task board, which offers the next job.
#pragma once

#include "engine/animator.h"
#include "engine/shapes.h"
#include "engine/text_mesh.h"
#include "ui/button.h"

namespace Korvel::DataObject {
struct JobIncomePeriodReduce;
}

namespace Korvel::GamePlay::Home {

class Home final : public BehaviourBase {
public:
    Handle<Engine::Sprite> NextJobSpriteRenderer;
    Handle<Engine::TextMesh> NextJobNameTextMesh;
    Handle<Engine::TextMesh> NextJobIncomeTextMesh;
    ButtonHandle NextJobAddButtonObject;
    // Shown when the player holds the best job.
    std::string NoJobSprite;
    // The banner that tells of a shorter income period.
    Handle<Engine::TextMesh> IncomePeriodReduceMessageJobTitleTextMesh;
    Handle<Engine::Animator> IncomePeriodReduceMessageAnimator;

    void Init() override;
    // Chooses and shows the job that pays just more than the player's best.
    void FillData();

private:
    void FirstFrame() override { FillData(); }
    void AnnounceShorterPeriod(const DataObject::JobIncomePeriodReduce& change);
};

}  // namespace Korvel::GamePlay::Home
