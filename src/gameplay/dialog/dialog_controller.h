// The dialog layer, which shows one dialog at a time.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>

#include "gameplay/dialog/dialog_base.h"
#include "model/enums/views.h"

namespace Korvel::GamePlay::Dialog {

// While a dialog is open, only what lies inside it can be touched.
class DialogController final : public BehaviourBase {
public:
    std::map<DialogViewType, Handle<DialogBase>> DialogViews;

    std::optional<DialogViewType> OpenDialog() const { return openDialog_; }
    bool IsInShowDialog() const { return openDialog_.has_value(); }

    void ShowDialog(DialogViewType viewType, std::any dialogObject = {}, std::function<void()> hideAction = {});
    // Closes the open dialog, and lifts its touch lock, if it is of that type or none is given.
    void HideView(std::optional<DialogViewType> viewType = {});

private:
    std::optional<DialogViewType> openDialog_;
};

}  // namespace Korvel::GamePlay::Dialog
