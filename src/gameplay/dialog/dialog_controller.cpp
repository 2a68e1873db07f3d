// Opens and closes dialogs and locks touches to them.
#include "gameplay/dialog/dialog_controller.h"

#include <utility>

#include "app/main.h"

namespace Korvel::GamePlay::Dialog {

void DialogController::ShowDialog(DialogViewType viewType, std::any dialogObject, std::function<void()> hideAction) {
    const Handle<DialogBase> dialog = DialogViews.at(viewType);
    HideView();
    openDialog_ = viewType;
    TouchController::Instance->DisableAllTouchWithException(*this, {dialog->GetObject()}, [dialog] {
        if (dialog.IsAlive()) dialog->Back();
    });
    try {
        dialog->Show(std::move(dialogObject), std::move(hideAction));
    } catch (...) {
        // A dialog that could not be filled must not leave the screen locked.
        HideView();
        throw;
    }
    Hub().ShowDialog(viewType);
}

void DialogController::HideView(std::optional<DialogViewType> viewType) {
    if (!openDialog_ || (viewType && viewType != openDialog_)) return;
    TouchController::Instance->ResetTouchException(*this);
    DialogBase& dialog = *DialogViews.at(*std::exchange(openDialog_, std::nullopt));
    dialog.GetObject().SetActive(false);
    dialog.Closed();
}

}  // namespace Korvel::GamePlay::Dialog
