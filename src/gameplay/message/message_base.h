// The base of every pop-up message of the game-play scene.
#pragma once

#include <any>
#include <functional>

#include "kit/behaviour_base.h"
#include "ui/button.h"

namespace Korvel::GamePlay::Message {

// On its own it is a message with nothing to do but close.
class MessageBase : public BehaviourBase {
public:
    // Either may be absent. Both close the message with true.
    ButtonHandle CloseButtonObject;
    ButtonHandle ReturnButtonObject;

    void Init() override;

    bool IsInShow() const { return GetObject().IsActiveSelf(); }
    void Show(std::any payload, std::function<void(bool)> hideAction);
    // Runs the opener's callback and then hides every message, also one that the callback has opened.
    virtual void Hide(bool result);

protected:
    virtual void Fill() {}

    // What the opener gave, in the type in which it gave it. Copy it before anything that may show a message.
    template <class T>
    const T& SelectedObject() const {
        return std::any_cast<const T&>(selectedObject_);
    }
    bool HasSelectedObject() const { return selectedObject_.has_value(); }

private:
    std::any selectedObject_;
    std::function<void(bool)> hideAction_;
};

}  // namespace Korvel::GamePlay::Message
