// The root script of the game-play scene.
#pragma once

#include "kit/behaviour_base.h"
#include "model/enums.h"
#include "model/records/pointers.h"

namespace Korvel::GamePlay {

class Tasks;
namespace Home {
class Assets;
class Home;
}  // namespace Home
namespace Tutorial {
class TutorialController;
}

// Starts the scene, notes the exit, pays for watched videos, and lets the parts of the scene refresh one another.
class GamePlayController final : public BehaviourBase {
public:
    static inline Handle<GamePlayController> Instance;

    Handle<Home::Home> HomeObject;
    Handle<Tasks> TasksObject;
    Handle<Home::Assets> HomeAssetsObject;
    Handle<Tutorial::TutorialController> TutorialControllerObject;
    // The travel dialog listens.
    Signal<> OnRefreshCountryList;

    // Set by the achievement checker; read and cleared by the achievements view.
    bool IsCompletedNewAchievement = false;
    // The job that the home screen offers.
    JobPtr NextJob;

    void Init() override;

    void RefreshPlayerBasicInfo();
    void RefreshHomeIncomeTasks();
    void RefreshHomeOperationTasks();
    void StartFirstEmployeeIncomeTaskProgress();
    void StartFirstEmployeeOperationTaskProgress();
    void RefreshCountryList() const { OnRefreshCountryList(); }
    void ShowHomeAssetEstateChild();
    bool GetIsTutorialActiveForDisplay(TutorialViewType step) const;

private:
    void FirstFrame() override;
    void Frame() override;
    void Paused(bool isPaused) override;
    void Quitting() override;

    bool hasWarnedOfFailedSave_ = false;
};

}  // namespace Korvel::GamePlay
