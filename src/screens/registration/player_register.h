// The screen on which a new player gives a nickname and a gender.
#pragma once

#include "ui/button.h"
#include "ui/radio_button.h"
#include "ui/text_field.h"

namespace Korvel::GamePlay {

class PlayerRegister final : public BehaviourBase {
public:
    ButtonHandle NextButtonObject;
    // Its items carry GenderType values.
    Handle<RadioButton> GenderRadioButtonObject;
    Handle<KorvelTextField> NameInputField;
    // Shown while the nickname is empty.
    Handle<Engine::Object> NicknameErrorObject;

    void Init() override;

private:
    void CheckNickname();
    void Register();
};

}  // namespace Korvel::GamePlay
