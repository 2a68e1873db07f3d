// Registers the player and opens the home view.
#include "screens/registration/player_register.h"

#include "app/main.h"
#include "gameplay/game_play_audio_controller.h"
#include "gameplay/view_controller.h"

namespace Korvel::GamePlay {

// Lets the player go on once the nickname is not empty, then stores nickname, gender and default
// avatar together with the registered mark in one update and opens the home view. CheckNickname
// runs on every change of the text and keeps the error and the button in step.
void PlayerRegister::Init() {
    NextButtonObject->OnAction.Subscribe(this, &PlayerRegister::Register);
    NameInputField->Entry->OnChanged.Subscribe(this, &PlayerRegister::CheckNickname);
    // A choice cannot be taken back, so from here on there always is one.
    GenderRadioButtonObject->SelectValue(static_cast<int>(GenderType::Male));
    // No change has been raised yet, so the first state is set by hand.
    CheckNickname();
}

void PlayerRegister::CheckNickname() {
    const bool isEmpty = NameInputField->Value().empty();
    NicknameErrorObject->SetActive(isEmpty);
    NextButtonObject->SetEnabled(!isEmpty);
}

void PlayerRegister::Register() {
    // Relies on Init having selected an item, since the selection is read without a test.
    const auto gender = static_cast<GenderType>(GenderRadioButtonObject->SelectedRadioButtonItem->Value);
    Game().UpdatePlayer({.nickname = NameInputField->Value(),
                         .isRegister = true,
                         .genderType = gender,
                         .avatarId = PlayerDefaults().DefaultAvatarId(gender)});
    GamePlayAudioController::Instance->PlayBackgroundMusicByCountry(Game().PlayerCountryType());
    GamePlayAudioController::Instance->StopRegisterBackgroundMusic();
    Views().ShowGamePlayHomeWithIncomeTask();
}

}  // namespace Korvel::GamePlay
