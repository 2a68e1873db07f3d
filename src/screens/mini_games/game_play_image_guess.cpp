// The deal, the turns and the clock of the memory game.
#include "screens/mini_games/game_play_image_guess.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

#include "app/audio_controller.h"
#include "app/main.h"
#include "kit/farsi_text.h"
#include "platform/environment.h"
#include "platform/random.h"

namespace Korvel::GamePlay::Dialog {

// Drives the game through phase_: the start button and the countdown lead to StartPreview, Frame
// ends the preview, and from then on the cards' finished turns move play forward through
// CellTurned. Each round turns one card for the computer and one for the player, and CheckPair
// compares them. Frame also runs the play clock. EndGamePlay closes the game when no card is left
// face down, the mistakes run out or the time does, and its Idle phase makes CellTurned ignore
// later signals.
void GamePlayImageGuess::Init() {
    MiniGamePlayBase::Init();
    for (const auto& cell : Cells) cell->OnAnimationCompleted.Subscribe(this, &GamePlayImageGuess::CellTurned);
    StartStartButtonObject->OnAction.Subscribe(this, [this] {
        ShowPanel(GamePlayTimerObject->GetObject());
        GamePlayTimerObject->Start();
    });
    GamePlayTimerObject->OnFinish.Subscribe(this, &GamePlayImageGuess::StartPreview);
}

void GamePlayImageGuess::FirstFrame() {
    for (const auto& cell : Cells) {
        TouchController::Instance->Register({cell->GetObject().Get<Engine::TouchArea>(), this});
    }
}

void GamePlayImageGuess::Fill() {
    // Idle makes CellTurned ignore a card that finishes a turn left over from an abandoned play.
    phase_ = Phase::Idle;
    wrongCount_ = 0;
    currentSecond_ = 0;
    StartTimeTextMesh->SetText(Fa::ToTime(GamePlaySecondCount));
    StartWrongCountTextMesh->SetText(std::to_string(AllowWrongCount));
    FillStatus();
    ShowPanel(*StartObject);
    Deal();
}

// The panel is found by address, so it must be one of these four; another would leave all of them
// hidden.
void GamePlayImageGuess::ShowPanel(const Engine::Object& panel) const {
    for (Engine::Object* each : {&*StartObject, &GamePlayTimerObject->GetObject(), &*GamePlayObject, &*ResultObject}) {
        each->SetActive(each == &panel);
    }
}

void GamePlayImageGuess::FillStatus() const {
    GamePlayStatusTimeTextMesh->SetText(Fa::ToTime(GamePlaySecondCount - currentSecond_));
    GamePlayStatusWrongCountTextMesh->SetText(std::to_string(wrongCount_));
}

void GamePlayImageGuess::Deal() {
    // The cards are shuffled and not just the pictures, or twins would lie in the same two places in every game.
    Platform::Env().Random->Shuffle(Cells);
    const auto& images = Catalogue().GetAllMiniGameImageGuessImages();
    // The picture index wraps, so 8 pictures on 16 cards put picture 0 on cards 0 and 8.
    for (std::size_t i = 0; i < Cells.size(); ++i) Cells[i]->Fill(images[i % images.size()]);
}

void GamePlayImageGuess::StartPreview() {
    ShowPanel(*GamePlayObject);
    phase_ = Phase::Preview;
    frames_ = 0;
    for (const auto& cell : Cells) cell->ShowImage();
}

void GamePlayImageGuess::Frame() {
    if (phase_ == Phase::Idle || phase_ == Phase::Hiding) return;
    if (++frames_ % Engine::FramesPerSecond != 0) return;
    const int seconds = frames_ / Engine::FramesPerSecond;
    if (phase_ != Phase::Preview) {
        currentSecond_ = seconds;
        FillStatus();
        if (currentSecond_ >= GamePlaySecondCount) EndGamePlay();
    } else if (seconds >= ShowAllImageSecondCount) {
        phase_ = Phase::Hiding;
        // The clock shares this counter; without the reset, play would begin with the 5 preview
        // seconds already spent.
        frames_ = 0;
        for (const auto& cell : Cells) cell->ShowQuestionMark();
    }
}

void GamePlayImageGuess::Touched2D(Engine::TouchArea& collider, Engine::TouchPhase touchPhase, Engine::Vec2) {
    if (touchPhase != Engine::TouchPhase::Began || phase_ != Phase::PlayerTurn) return;
    Cell& cell = *collider.GetObject().Get<Cell>();
    // This also bars the computer's card, which already shows its image and would match itself.
    if (cell.CurrentCellType() != Cell::Face::QuestionMark) return;
    // One card a turn: the turn is over as soon as it begins to move.
    phase_ = Phase::PlayerCardTurning;
    playerSelectedCellObject_ = cell;
    cell.ShowImage();
}

void GamePlayImageGuess::CellTurned() {
    if (phase_ == Phase::ComputerTurn) {
        phase_ = Phase::PlayerTurn;
    } else if (phase_ == Phase::PlayerCardTurning) {
        CheckPair();
    } else if (phase_ == Phase::Hiding || phase_ == Phase::Checking) {
        // The next round waits for the last card to finish: after a miss, the first of the two
        // still finds the other showing its image.
        if (CellsShowing(Cell::Face::Image).empty()) PlayComputerTurn();
    }
}

void GamePlayImageGuess::PlayComputerTurn() {
    const auto hidden = CellsShowing(Cell::Face::QuestionMark);
    // No card shows an image here, so none face down means that all are ticked.
    if (hidden.empty()) return EndGamePlay();
    phase_ = Phase::ComputerTurn;
    computerSelectedCellObject_ = hidden[Platform::Env().Random->Next(0, static_cast<int>(hidden.size()))];
    computerSelectedCellObject_->ShowImage();
}

void GamePlayImageGuess::CheckPair() {
    phase_ = Phase::Checking;
    const bool isPair =
        computerSelectedCellObject_->SelectedGuessImage().Id == playerSelectedCellObject_->SelectedGuessImage().Id;
    for (const auto& cell : {computerSelectedCellObject_, playerSelectedCellObject_}) {
        isPair ? cell->ShowTick() : cell->ShowQuestionMark();
    }
    // No mistake is counted, and the next round starts from CellTurned once both ticks are shown.
    if (isPair) return AudioController::Instance->PlayMiniGameTick();

    AudioController::Instance->PlayMiniGameCross();
    ++wrongCount_;
    FillStatus();
    // With 3 allowed, the third miss ends the game while its two cards are still turning back.
    if (wrongCount_ >= AllowWrongCount) EndGamePlay();
}

void GamePlayImageGuess::EndGamePlay() {
    namespace FarsiText = Resources::FarsiText;
    phase_ = Phase::Idle;
    // Read from the cards, as the callers end the game for different reasons; a tick counts only
    // when its clip has finished.
    const bool isWin = CellsShowing(Cell::Face::Tick).size() == Cells.size();
    ShowPanel(*ResultObject);
    ResultWinObject->SetActive(isWin);
    ResultLoseObject->SetActive(!isWin);
    ResultStatusTitleTextMesh->SetText(
        Fa::ToFaString(isWin ? FarsiText::ShomaBarandehShodid : FarsiText::ShomaBazandehShodid));
    ResultStatusAllowWrongTextMesh->SetText(std::to_string(wrongCount_));
    // Time spent, not time left: a game of 30 seconds ended after 12 shows 12, where the running
    // status showed 18.
    ResultStatusTimeTextMesh->SetText(Fa::ToTime(currentSecond_));
    PlayResult(isWin);
    Report(isWin);
}

std::vector<Handle<Cell>> GamePlayImageGuess::CellsShowing(Cell::Face face) const {
    std::vector<Handle<Cell>> cells;
    std::ranges::copy_if(Cells, std::back_inserter(cells),
                         [face](const auto& cell) { return cell->CurrentCellType() == face; });
    return cells;
}

}  // namespace Korvel::GamePlay::Dialog
