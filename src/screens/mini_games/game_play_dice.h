// The dice game: the player bets on even or odd.
#pragma once

#include "model/enums/games.h"
#include "screens/mini_games/mini_game_play_base.h"

namespace Korvel::GamePlay::Dialog {

// The picker of the bet, which keeps its choice from game to game.
class GamePlayDiceNumberType final : public BehaviourBase {
public:
    Signal<> OnSelecyedChange;
    Handle<Engine::TextMesh> ValueTextMesh;
    ButtonHandle LeftButtonObject;
    ButtonHandle RightButtonObject;

    void Init() override;
    NumberType SelectedNumberType() const { return selectedNumberType_; }
    void SetSelectedNumberType(NumberType type);
    void SetEnabled(bool isEnabled) const;

private:
    NumberType selectedNumberType_ = NumberType::Even;
};

class GamePlayDice final : public MiniGameOfChance {
public:
    Handle<GamePlayDiceNumberType> NumberTypeObject;

    void Fill() override;

private:
    bool IsWin(int number) const override;
    void Started() override;
};

}  // namespace Korvel::GamePlay::Dialog
