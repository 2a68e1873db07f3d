// The messages that can stop the start of the game, and their host.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>

#include "engine/text_mesh.h"
#include "model/enums/views.h"
#include "ui/button.h"

namespace Korvel::Loading {
namespace Controls {

class MessageBase : public BehaviourBase {
public:
    // Either may be absent. Both close the message with true.
    GamePlay::ButtonHandle CloseButtonObject;
    GamePlay::ButtonHandle ReturnButtonObject;

    void Init() override;
    bool IsInShow() const { return GetObject().IsActiveSelf(); }
    void Show(const std::any& payload, std::function<void(bool)> hideAction);
    virtual void Hide(bool result);

protected:
    virtual void Fill(const std::any& /*payload*/) {}

private:
    std::function<void(bool)> hideAction_;
};

}  // namespace Controls

namespace Message {

// Shows one message at a time, and lets nothing else be touched meanwhile.
class MessageController final : public BehaviourBase {
public:
    std::map<LoadingMessageViewType, Handle<Controls::MessageBase>> MessageViews;

    std::optional<LoadingMessageViewType> OpenMessage() const { return openMessage_; }
    // The message that the open one took the place of.
    std::optional<LoadingMessageViewType> PreviousMessage() const { return previousMessage_; }
    bool IsInShowMessage() const { return openMessage_.has_value(); }

    void ShowView(LoadingMessageViewType type, const std::any& payload, std::function<void(bool)> hideAction);
    // Runs no hide action.
    void HideView(std::optional<LoadingMessageViewType> type = {});

private:
    std::optional<LoadingMessageViewType> openMessage_;
    std::optional<LoadingMessageViewType> previousMessage_;
};

// Says why the game cannot be played. The only ways on are to quit and, where that would help, to reset.
class DeadEnd : public Controls::MessageBase {
public:
    GamePlay::ButtonHandle ExitAndReopenObject;
    // Optional.
    GamePlay::ButtonHandle ResetAndReopenObject;

    void Init() override;
};

using GameDateWrong = DeadEnd;

// Its payload is a shaped std::string. A no leads back to the message that offered the reset.
class ResetAndExitConfirm final : public Controls::MessageBase {
public:
    GamePlay::ButtonHandle YesObject;
    GamePlay::ButtonHandle NoObject;
    Handle<Engine::TextMesh> ValueTextMesh;

    void Init() override;

private:
    void Fill(const std::any& payload) override;
};

// Its payload is a bool: whether the update is forced.
class Update final : public Controls::MessageBase {
public:
    GamePlay::ButtonHandle ContinueObject;
    GamePlay::ButtonHandle UpdateObject;
    // Explains the disabled button.
    Handle<Engine::Object> ForcedNoteObject;

    void Init() override;

private:
    void Fill(const std::any& payload) override;
};

}  // namespace Message
}  // namespace Korvel::Loading
