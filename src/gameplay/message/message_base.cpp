// Showing and closing of a message.
#include "gameplay/message/message_base.h"

#include <utility>

#include "gameplay/view_controller.h"

namespace Korvel::GamePlay::Message {

// Holds the opener's payload and callback from Show until Hide, which gives them up and reports
// the result.
void MessageBase::Init() {
    for (const ButtonHandle& button : {CloseButtonObject, ReturnButtonObject}) {
        if (button) button->OnAction.Subscribe(this, [this] { Hide(true); });
    }
}

void MessageBase::Show(std::any payload, std::function<void(bool)> hideAction) {
    selectedObject_ = std::move(payload);
    hideAction_ = std::move(hideAction);
    // Fill reads the payload, so it comes after the payload is stored and before the message
    // becomes visible.
    Fill();
    GetObject().SetActive(true);
}

void MessageBase::Hide(bool result) {
    selectedObject_.reset();
    // Emptied before the call, so a callback that hides this message again is not run twice.
    if (const auto hideAction = std::exchange(hideAction_, nullptr)) hideAction(result);
    Views().HideMessage();
}

}  // namespace Korvel::GamePlay::Message
