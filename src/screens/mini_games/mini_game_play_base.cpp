// Results, and the course of a game of chance.
#include "screens/mini_games/mini_game_play_base.h"

#include "app/audio_controller.h"
#include "kit/fa.h"
#include "kit/farsi_text.h"
#include "platform/environment.h"
#include "platform/random.h"

namespace Korvel::GamePlay::Dialog {

namespace FarsiText = Resources::FarsiText;

// A game of chance is decided before it is shown. Play draws the number, stores the outcome in
// isWin_ and reports it while the prop's clip is only starting; ShowResult reads the stored
// outcome when the clip ends. Fill must run before each new play to restore the buttons and the
// prop.
void MiniGamePlayBase::Init() {
    ReturnButtonObject->OnAction.Subscribe(this, [this] { OnReturn(); });
}

void MiniGamePlayBase::PlayResult(bool isWin) const {
    if (!isWin) return AudioController::Instance->PlayMiniGameLosing();
    AudioController::Instance->PlayMiniGameWinning();
    WinParticleSystem->Play();
}

void MiniGameOfChance::Init() {
    MiniGamePlayBase::Init();
    FeelingLuckyButtonObject->OnAction.Subscribe(this, &MiniGameOfChance::Play);
    PropObject->OnAnimationCompleted.Subscribe(this, &MiniGameOfChance::ShowResult);
}

void MiniGameOfChance::Fill() {
    // Play disables this button and ShowResult hides it, so both are undone.
    FeelingLuckyButtonObject->Show();
    FeelingLuckyButtonObject->Enable();
    ReturnButtonObject->Hide();
    StatusValueTextMesh->SetText(Fa::ToFaString(FarsiText::AmadehShoroo));
    // "Reset" raises no completion, so it does not bring up a result.
    PropObject->Animator->SetTrigger("Reset");
}

void MiniGameOfChance::Play() {
    // The upper bound is excluded, so this gives 1 to 6.
    const int number = Platform::Env().Random->Next(1, 7);
    isWin_ = IsWin(number);
    FeelingLuckyButtonObject->Disable();
    StatusValueTextMesh->SetText(Fa::ToFaString(FarsiText::MargYaZendegi));
    PropObject->Animator->SetInteger("Id", number);
    PropObject->Animator->SetTrigger("Start");
    Started();
    Report(isWin_);
}

void MiniGameOfChance::ShowResult() const {
    ReturnButtonObject->Show();
    FeelingLuckyButtonObject->Hide();
    StatusValueTextMesh->SetText(
        Fa::ToFaString(isWin_ ? FarsiText::TabrikMigamZamaneAmaliatetNesfShow : FarsiText::ShomaBazandehShodid));
    PlayResult(isWin_);
}

}  // namespace Korvel::GamePlay::Dialog
