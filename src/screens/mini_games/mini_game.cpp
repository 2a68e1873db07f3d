// Takes the stake, draws a game, and passes a win on to the operation.
#include "screens/mini_games/mini_game.h"

#include <iterator>

#include "app/audio_controller.h"
#include "app/main.h"
#include "gameplay/game_play_audio_controller.h"
#include "gameplay/game_play_controller.h"
#include "gameplay/tasks/tasks.h"
#include "gameplay/view_controller.h"
#include "kit/farsi_text.h"
#include "platform/environment.h"
#include "platform/random.h"

namespace Korvel::GamePlay::Dialog {

namespace FarsiText = Resources::FarsiText;

// Leads the player from stake to game in stages, each started by a button, a timer or a clip.
// FillViewItems sets the price, Start takes it and runs a countdown, Spin draws the game and sets
// the reel going, ShowPickedGame frees the buttons when the reel stops, and PlayPickedGame hands
// over to the hosted game. That game reports back through OnWinning and OnReturn.
// selectedMiniGameType_ carries the draw between the stages.
void MiniGame::Init() {
    DialogBase::Init();
    InfoStartButtonObject->OnAction.Subscribe(this, &MiniGame::AskToStart);
    InfoReturnButtonObject->OnAction.Subscribe(this, &DialogBase::Hide);
    RandomSelectionTimer->OnFinish.Subscribe(this, &MiniGame::Spin);
    SpinObject->OnAnimationCompleted.Subscribe(this, &MiniGame::ShowPickedGame);
    RandomSelectionSelectionStartButtonObject->OnAction.Subscribe(this, &MiniGame::PlayPickedGame);
    RandomSelectionSelectionReturnButtonObject->OnAction.Subscribe(this, &DialogBase::Hide);
    for (const auto& [type, hosted] : Games) {
        hosted.Game->OnReturn.Subscribe(this, &DialogBase::Hide);
        hosted.Game->OnWinning.Subscribe(this, [this] {
            // The row is looked up at the moment of the win, since it may have been replaced
            // during the game; if the operation has left the board, the win changes nothing.
            if (const auto row = SelectedOperationTaskListViewRow()) row->ChangeOperationFactor(true);
        });
    }
}

void MiniGame::FillViewItems() {
    // The item is kept rather than its row, because it can still find the operation after the
    // board has made new rows.
    selectedOperationTaskListViewItem_ =
        As<DataObject::OperationTaskListViewItem>(SelectedObject<Handle<TaskListViewRow>>()->TaskListViewItem);
    InfoObject->SetActive(true);
    RandomSelectionObject->SetActive(false);
    // The last opening may have been left in the middle of a game.
    HideGames();

    // A capacity of 1,000 gives a price of 500, and exactly 500 in cash is enough. Start charges
    // this stored figure, so the player pays what was shown.
    miniGamePrice_ = Game().Player.TotalKorvelSafeCapacity() / 2;
    InfoPriceValueTextMesh->SetText(Fa::ToFaPriceInOneLine(miniGamePrice_));
    const bool canPay = Game().Player.Cash >= miniGamePrice_;
    InfoStartButtonObject->SetEnabled(canPay);
    InfoErrorObject->SetActive(!canPay);
}

void MiniGame::Closed() {
    // The dialog counts as paid from Start until here, so also while a result is on view.
    isPaid_ = false;
    GamePlayAudioController::Instance->RestoreBackgroundMusic();
}

Handle<OperationTaskListViewRow> MiniGame::SelectedOperationTaskListViewRow() const {
    return GamePlayController::Instance->TasksObject->FindOperationRow(*selectedOperationTaskListViewItem_);
}

void MiniGame::AskToStart() {
    DataObject::ConfirmMessage question;
    question.TextValue = FarsiText::PardakhteMablaghVaShorooeBazi;
    question.Action = [this] { Start(); };
    Views().ShowMessage(MessageViewType::Confirm, question);
}

void MiniGame::Start() {
    // The back key closes the dialog under the question, and the operation may finish while the player thinks.
    if (!IsActive()) return;
    const auto row = SelectedOperationTaskListViewRow();
    // Leaving here costs neither cash nor a play, as both are taken below.
    if (!row || row->IsProgressCompleted()) return Hide();

    isPaid_ = true;
    row->DecreaseMiniGamePlayCount();
    Game().SetPlayerCost(miniGamePrice_);

    InfoObject->SetActive(false);
    RandomSelectionObject->SetActive(true);
    RandomSelectionTitleTextMesh->SetText(Fa::ToFaString(FarsiText::Amadeiee));
    RandomSelectionSelectionObject->SetActive(false);
    RandomSelectionTimer->GetObject().SetActive(true);
    RandomSelectionTimer->Start();
    GamePlayAudioController::Instance->FadeoutBackgroundMusic();
}

void MiniGame::Spin() {
    GamePlayAudioController::Instance->FadeInQuizBackgroundMusic();
    RandomSelectionTimer->GetObject().SetActive(false);
    RandomSelectionSelectionObject->SetActive(true);
    // Neither button works until the reel has stopped and ShowPickedGame has named the game.
    EnableSelectionButtons(false);
    RandomSelectionTitleTextMesh->SetText(Fa::ToFaString(FarsiText::DarHaleEntekhabeBazi));
    RandomSelectionSelectionGameNameTextMesh->SetText(Fa::ToFaString(FarsiText::EntekhabNashodeh));

    // The upper bound is excluded: three games give 0, 1 or 2. The number is a position in the
    // map, not a type, and needs at least one game.
    const int drawn = Platform::Env().Random->Next(0, static_cast<int>(Games.size()));
    selectedMiniGameType_ = std::next(Games.begin(), drawn)->first;
    SpinObject->Animator->SetInteger("TypeId", static_cast<int>(selectedMiniGameType_));
    SpinObject->Animator->SetTrigger("Start");
}

void MiniGame::ShowPickedGame() const {
    RandomSelectionSelectionGameNameTextMesh->SetText(
        Fa::ToFaString(EnumHelper::GetEnumDescription(selectedMiniGameType_)));
    RandomSelectionTitleTextMesh->SetText(Fa::ToFaString(FarsiText::BaziEntekhabShod));
    EnableSelectionButtons(true);
    AudioController::Instance->PlayDailyChanceSpinWin();
}

void MiniGame::EnableSelectionButtons(bool isEnabled) const {
    RandomSelectionSelectionStartButtonObject->SetEnabled(isEnabled);
    RandomSelectionSelectionReturnButtonObject->SetEnabled(isEnabled);
}

void MiniGame::PlayPickedGame() const {
    RandomSelectionObject->SetActive(false);
    const HostedGame& picked = Games.at(selectedMiniGameType_);
    // Filled before it is shown, so that the state of the last play is not seen.
    picked.Game->Fill();
    picked.Game->GetObject().SetActive(true);
    picked.HeaderSelected->SetActive(true);
}

void MiniGame::HideGames() const {
    for (const auto& [type, hosted] : Games) {
        hosted.Game->GetObject().SetActive(false);
        hosted.HeaderSelected->SetActive(false);
    }
}

}  // namespace Korvel::GamePlay::Dialog
