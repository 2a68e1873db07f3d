// The memory game: the cards are shown for a moment, then the game turns one and the player must find its twin.
#pragma once

#include <vector>

#include "screens/education/timer.h"
#include "screens/mini_games/cell.h"
#include "screens/mini_games/mini_game_play_base.h"

namespace Korvel::GamePlay::Dialog {

class GamePlayImageGuess final : public MiniGamePlayBase {
public:
    int GamePlaySecondCount = 30;
    int AllowWrongCount = 3;
    int ShowAllImageSecondCount = 5;

    // Two for each of the catalogue's pictures.
    std::vector<Handle<Cell>> Cells;

    Handle<Engine::Object> StartObject;
    Handle<Engine::TextMesh> StartTimeTextMesh;
    Handle<Engine::TextMesh> StartWrongCountTextMesh;
    ButtonHandle StartStartButtonObject;

    Handle<Education::CountDownTimer> GamePlayTimerObject;

    Handle<Engine::Object> GamePlayObject;
    Handle<Engine::TextMesh> GamePlayStatusTimeTextMesh;
    Handle<Engine::TextMesh> GamePlayStatusWrongCountTextMesh;

    Handle<Engine::Object> ResultObject;
    Handle<Engine::Object> ResultWinObject;
    Handle<Engine::Object> ResultLoseObject;
    Handle<Engine::TextMesh> ResultStatusTitleTextMesh;
    Handle<Engine::TextMesh> ResultStatusTimeTextMesh;
    Handle<Engine::TextMesh> ResultStatusAllowWrongTextMesh;

    void Init() override;
    void Fill() override;

    void Touched2D(Engine::TouchArea& collider, Engine::TouchPhase touchPhase, Engine::Vec2 touchPosition) override;
    bool IsTouchable() const override { return phase_ == Phase::PlayerTurn; }

private:
    // The clock runs from ComputerTurn on.
    enum class Phase { Idle, Preview, Hiding, ComputerTurn, PlayerTurn, PlayerCardTurning, Checking };

    void FirstFrame() override;
    void Frame() override;

    void ShowPanel(const Engine::Object& panel) const;
    void FillStatus() const;
    void Deal();
    void StartPreview();
    void CellTurned();
    void PlayComputerTurn();
    void CheckPair();
    void EndGamePlay();
    std::vector<Handle<Cell>> CellsShowing(Cell::Face face) const;

    Phase phase_ = Phase::Idle;
    // Frames since the preview began, and later since the clock started.
    int frames_ = 0;
    int currentSecond_ = 0;
    int wrongCount_ = 0;
    Handle<Cell> computerSelectedCellObject_;
    Handle<Cell> playerSelectedCellObject_;
};

}  // namespace Korvel::GamePlay::Dialog
