// Opens the game-play scene and notes when it is left.
#include "gameplay/game_play_controller.h"

#include "app/main.h"
#include "gameplay/game_play_audio_controller.h"
#include "gameplay/home/assets.h"
#include "gameplay/home/home.h"
#include "gameplay/tasks/tasks.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "gameplay/view_controller.h"
#include "platform/environment.h"
#include "platform/preferences.h"

namespace Korvel::GamePlay {

// Opens the scene with either the country's music and the home view or the registration music,
// depending on whether the player is registered. After that, each frame watches for failing saves,
// and a pause or a quit ends the session while tasks run. The other methods only pass calls from
// one part of the scene to another through the handles, so those must be set before anyone calls
// them.
void GamePlayController::Init() {
    Instance = this;
    VideoAdsController::Instance->OnRewarded.Subscribe(this, [](VideoAdsPlacementType placement) {
        // The gold is paid first, and then the next video is requested for the same placement.
        Game().AddPlayerGold(Game().AdVideoGiftGoldCount());
        VideoAdsController::Instance->Request(placement);
    });
}

void GamePlayController::FirstFrame() {
    VideoAdsController::Instance->Request(VideoAdsPlacementType::StoreFreeGold);
    if (Game().Player.IsRegister) {
        GamePlayAudioController::Instance->PlayBackgroundMusicByCountry(Game().PlayerCountryType());
        Views().ShowGamePlayHomeWithIncomeTask();
        // Comes after the home view has been opened, and only when there is background income to
        // report.
        if (Game().HasBackgroundIncome()) Views().ShowReturnDialog();
    } else {
        GamePlayAudioController::Instance->PlayRegisterBackgroundMusic();
        // The tutorial's welcome opens the registration itself when it closes.
        if (!TutorialControllerObject->IsInTutorial()) Views().ShowGamePlayPlayerRegister();
    }
    // Applies a level that is already due.
    Game().AddPlayerLevelProgressValue(0);
}

// Play goes on in memory while the disk is full, so the player must hear of it before quitting.
void GamePlayController::Frame() {
    // Working saves clear the flag, so each new spell of failure gives one warning. If a message
    // or the tutorial is in the way, the flag stays false and the check is made again on the next
    // frame, which delays the warning rather than losing it.
    if (!Platform::Env().Preferences->IsFailing()) {
        hasWarnedOfFailedSave_ = false;
    } else if (!hasWarnedOfFailedSave_ && !Views().IsInShowMessage() && !TutorialControllerObject->IsInTutorial()) {
        hasWarnedOfFailedSave_ = true;
        DataObject::MessageInformation warning;
        warning.MessageInformationType = MessageInformationType::SaveFailed;
        Views().ShowMessage(MessageViewType::Information, warning);
    }
}

void GamePlayController::Paused(bool isPaused) {
    // A pause counts as leaving, while a resume does nothing here. A pause followed by a quit
    // reaches the check below twice.
    if (isPaused) Quitting();
}

void GamePlayController::Quitting() {
    if (Main::Instance->AreTasksRunning()) Game().Exit();
}

void GamePlayController::RefreshPlayerBasicInfo() {
    // FillData also chooses NextJob anew, so this does more than redraw the panel.
    HomeObject->FillData();
}

void GamePlayController::RefreshHomeIncomeTasks() {
    TasksObject->RefreshIncomeTasks();
}

void GamePlayController::RefreshHomeOperationTasks() {
    TasksObject->RefreshOperationTasks();
}

void GamePlayController::StartFirstEmployeeIncomeTaskProgress() {
    TasksObject->StartEmployeeIncomeProgress();
}

void GamePlayController::StartFirstEmployeeOperationTaskProgress() {
    TasksObject->StartEmployeeOperationProgress();
}

void GamePlayController::ShowHomeAssetEstateChild() {
    HomeAssetsObject->ShowAssetChild(AssetType::Estate);
}

bool GamePlayController::GetIsTutorialActiveForDisplay(TutorialViewType step) const {
    return TutorialControllerObject->GetIsActiveForDisplayByType(step);
}

}  // namespace Korvel::GamePlay
