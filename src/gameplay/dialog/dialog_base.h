// The base of every dialog of the game-play scene.
#pragma once

#include <any>
#include <functional>

#include "engine/text_mesh.h"
#include "kit/behaviour_base.h"
#include "ui/button.h"

namespace Korvel::GamePlay::Dialog {

class DialogBase : public BehaviourBase {
public:
    Handle<Engine::TextMesh> TitleTextMesh;
    ButtonHandle CloseButtonObject;

    void Init() override;

    // Fills the dialog, then activates it; so the first filling comes before Init.
    void Show(std::any dialogObject, std::function<void()> hideAction);
    // Closes it as the player does, and then runs the opener's hide action.
    virtual void Hide();
    // The back key, while the dialog is on top: as a rule it closes the dialog as another screen would, without the
    // opener's hide action.
    virtual void Back();
    // Called after every closing, also by the back key or another screen.
    virtual void Closed() {}
    // Whether the player is in the middle of something paid for, which a closing would forfeit.
    virtual bool IsPaidActivityRunning() const { return false; }
    // What the opener gave. It stays until the next opening.
    const std::any& Payload() const { return selectedObject_; }

protected:
    virtual void FillViewItems() {}

    // What the opener gave, in the type in which it gave it. It stays until the next opening.
    template <class T>
    const T& SelectedObject() const {
        return std::any_cast<const T&>(selectedObject_);
    }

private:
    std::any selectedObject_;
    std::function<void()> hideAction_;
};

}  // namespace Korvel::GamePlay::Dialog
