// The loading scene's own small view layer, which works before there is a game.
#pragma once

#include <any>
#include <functional>
#include <optional>

#include "startup/dialogs.h"
#include "startup/messages.h"

namespace Korvel::Loading {

// Passes requests from the start-up code and the messages on to the scene's two hosts, which
// callers reach through Instance once Init has run. Hiding without a type closes whatever that
// host has open, while a given type closes only that view and leaves another one alone.
class ViewController final : public BehaviourBase {
public:
    static inline Handle<ViewController> Instance;

    Handle<Dialog::DialogController> DialogControllerObject;
    Handle<Message::MessageController> MessageControllerObject;

    void Init() override { Instance = this; }

    void ShowMessage(LoadingMessageViewType type, std::any payload = {}, std::function<void(bool)> hideAction = {});
    void HideMessage(std::optional<LoadingMessageViewType> type = {}) { MessageControllerObject->HideView(type); }
    void ShowReturnDialog() { DialogControllerObject->ShowDialog(LoadingDialogViewType::Return); }
    void HideDialog(std::optional<LoadingDialogViewType> type = {}) { DialogControllerObject->HideView(type); }
    void ShowGamePlay();
};

}  // namespace Korvel::Loading
