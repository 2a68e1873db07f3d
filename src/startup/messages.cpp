// Shows the start-up messages and answers their buttons.
#include "startup/messages.h"

#include <string>
#include <utility>

#include "app/audio_controller.h"
#include "app/main.h"
#include "app/plugin_controller.h"
#include "kit/farsi_text.h"
#include "startup/view_controller.h"

namespace Korvel::Loading {

// Shows the start-up messages one at a time and ties their buttons to leaving, resetting, updating
// or playing on. ShowView puts away the open message, has the next one filled and activated, and
// then limits touch to the host. A message closed by its own buttons goes through
// MessageBase::Hide, which runs the hide action and then has the host clear its state. Derived
// classes call MessageBase::Init first, or their close and return buttons would do nothing.
void Controls::MessageBase::Init() {
    for (const GamePlay::ButtonHandle& button : {CloseButtonObject, ReturnButtonObject}) {
        if (button) button->OnAction.Subscribe(this, [this] { Hide(true); });
    }
}

void Controls::MessageBase::Show(const std::any& payload, std::function<void(bool)> hideAction) {
    hideAction_ = std::move(hideAction);
    // Filled before it is activated, so the player does not see the texts of an earlier showing.
    Fill(payload);
    GetObject().SetActive(true);
}

void Controls::MessageBase::Hide(bool result) {
    // The action is taken out before it runs, so a second Hide cannot run it again.
    if (const auto hideAction = std::exchange(hideAction_, nullptr)) hideAction(result);
    ViewController::Instance->HideMessage();
}

namespace Message {

void MessageController::ShowView(LoadingMessageViewType type, const std::any& payload,
                                 std::function<void(bool)> hideAction) {
    AudioController::Instance->PlayShowMessage();
    // Must come before HideView, which empties openMessage_.
    previousMessage_ = openMessage_;
    HideView();
    MessageViews.at(type)->Show(payload, std::move(hideAction));
    openMessage_ = type;
    TouchController::Instance->DisableAllTouchWithMessageException(*this);
}

void MessageController::HideView(std::optional<LoadingMessageViewType> type) {
    // A type that is not the open one leaves everything as it is, so a late request cannot close
    // another message.
    if (!openMessage_ || (type && type != openMessage_)) return;
    TouchController::Instance->ResetMessageTouchException(*this);
    MessageViews.at(*std::exchange(openMessage_, std::nullopt))->GetObject().SetActive(false);
}

void DeadEnd::Init() {
    MessageBase::Init();
    ExitAndReopenObject->OnAction.Subscribe(this, [] { Main::Instance->Exit(); });
    if (!ResetAndReopenObject) return;
    ResetAndReopenObject->OnAction.Subscribe(this, [] {
        ViewController::Instance->ShowMessage(LoadingMessageViewType::ResetAndExitConfirm,
                                              Fa::ToFaString(Resources::FarsiText::ResetVaShorooeMojadadBazi));
    });
}

void ResetAndExitConfirm::Init() {
    MessageBase::Init();
    YesObject->OnAction.Subscribe(this, [] { Main::Instance->ResetAndExit(); });
    NoObject->OnAction.Subscribe(this, [] {
        ViewController& views = *ViewController::Instance;
        // With LoadFailed open, asking for a reset makes it the previous message, and a no shows
        // it again. It comes back without a payload, so the message that offers the reset must not
        // need one in Fill.
        views.ShowMessage(views.MessageControllerObject->PreviousMessage().value());
    });
}

void ResetAndExitConfirm::Fill(const std::any& payload) {
    // The cast throws for anything but a std::string, even for a string literal.
    ValueTextMesh->SetText(std::any_cast<std::string>(payload));
}

void Update::Init() {
    MessageBase::Init();
    ContinueObject->OnAction.Subscribe(this, [] { ViewController::Instance->ShowGamePlay(); });
    UpdateObject->OnAction.Subscribe(this, [] {
        PluginController::Instance->OpenTavrinStudioCafebazaarPage();
        Main::Instance->Exit();
    });
}

void Update::Fill(const std::any& payload) {
    // The payload must hold exactly a bool; an int would throw.
    const bool isForced = std::any_cast<bool>(payload);
    ContinueObject->SetEnabled(!isForced);
    ForcedNoteObject->SetActive(isForced);
}

}  // namespace Message
}  // namespace Korvel::Loading
