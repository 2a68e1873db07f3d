// Opening and closing of a dialog.
#include "gameplay/dialog/dialog_base.h"

#include <utility>

#include "gameplay/view_controller.h"

namespace Korvel::GamePlay::Dialog {

void DialogBase::Init() {
    CloseButtonObject->OnAction.Subscribe(this, &DialogBase::Hide);
}

void DialogBase::Show(std::any dialogObject, std::function<void()> hideAction) {
    selectedObject_ = std::move(dialogObject);
    hideAction_ = std::move(hideAction);
    FillViewItems();
    GetObject().SetActive(true);
}

void DialogBase::Back() {
    Views().HideDialog();
}

void DialogBase::Hide() {
    // The action may open this dialog again, with another action.
    const std::function<void()> hideAction = hideAction_;
    Views().HideDialog();
    if (hideAction) hideAction();
}

}  // namespace Korvel::GamePlay::Dialog
