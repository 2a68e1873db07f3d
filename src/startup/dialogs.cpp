// Opens and closes the loading scene's dialogs.
#include "startup/dialogs.h"

#include <utility>

#include "startup/view_controller.h"

namespace Korvel::Loading {

// Keeps at most one dialog open: ShowDialog closes the current one, restricts touch to the next
// and fills it before it appears. A dialog's own Hide runs its hide action, while one that is
// replaced is merely deactivated.
void Controls::DialogBase::Show(const std::any& payload, std::function<void()> hideAction) {
    hideAction_ = std::move(hideAction);
    FillViewItems(payload);
    GetObject().SetActive(true);
}

void Controls::DialogBase::Hide() {
    ViewController::Instance->HideDialog();
    // Emptied before the call, so an action that shows this dialog again does not lose the new
    // action it sets.
    if (const auto hideAction = std::exchange(hideAction_, nullptr)) hideAction();
}

void Dialog::DialogController::ShowDialog(LoadingDialogViewType type, const std::any& payload,
                                          std::function<void()> hideAction) {
    HideView();
    Controls::DialogBase& dialog = *DialogViews.at(type);
    openDialog_ = type;
    TouchController::Instance->DisableAllTouchWithException(*this, {dialog.GetObject()});
    dialog.Show(payload, std::move(hideAction));
}

void Dialog::DialogController::HideView(std::optional<LoadingDialogViewType> type) {
    // Without a type whichever dialog is open gets closed; a type that is not the open one changes
    // nothing.
    if (!openDialog_ || (type && type != openDialog_)) return;
    TouchController::Instance->ResetTouchException(*this);
    DialogViews.at(*std::exchange(openDialog_, std::nullopt))->GetObject().SetActive(false);
}

}  // namespace Korvel::Loading
