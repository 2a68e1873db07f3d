// The bet and whether a roll wins it.
#include "screens/mini_games/game_play_dice.h"

#include "app/audio_controller.h"
#include "kit/fa.h"

namespace Korvel::GamePlay::Dialog {

void GamePlayDiceNumberType::Init() {
    SetSelectedNumberType(selectedNumberType_);
    // There are two bets and the picker wraps around, so either arrow leads to the other one.
    for (const ButtonHandle& arrow : {LeftButtonObject, RightButtonObject}) {
        arrow->OnAction.Subscribe(this, [this] {
            SetSelectedNumberType(selectedNumberType_ == NumberType::Even ? NumberType::Odd : NumberType::Even);
        });
    }
}

void GamePlayDiceNumberType::SetSelectedNumberType(NumberType type) {
    selectedNumberType_ = type;
    ValueTextMesh->SetText(Fa::ToFaString(EnumHelper::GetEnumDescription(type)));
    OnSelecyedChange();
}

void GamePlayDiceNumberType::SetEnabled(bool isEnabled) const {
    LeftButtonObject->SetEnabled(isEnabled);
    RightButtonObject->SetEnabled(isEnabled);
}

void GamePlayDice::Fill() {
    MiniGameOfChance::Fill();
    NumberTypeObject->SetEnabled(true);
}

bool GamePlayDice::IsWin(int number) const {
    return (number % 2 == 0) == (NumberTypeObject->SelectedNumberType() == NumberType::Even);
}

void GamePlayDice::Started() {
    NumberTypeObject->SetEnabled(false);
    AudioController::Instance->PlayDiceRotate();
}

}  // namespace Korvel::GamePlay::Dialog
