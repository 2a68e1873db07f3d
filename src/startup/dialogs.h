// The loading scene's dialogs and their host.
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

class DialogBase : public BehaviourBase {
public:
    Handle<Engine::TextMesh> TitleTextMesh;
    GamePlay::ButtonHandle CloseButtonObject;

    void Init() override { CloseButtonObject->OnAction.Subscribe(this, &DialogBase::Hide); }
    void Show(const std::any& payload, std::function<void()> hideAction);
    virtual void Hide();

protected:
    virtual void FillViewItems(const std::any& /*payload*/) {}

private:
    std::function<void()> hideAction_;
};

}  // namespace Controls

namespace Dialog {

// While a dialog is open, only what lies inside it can be touched.
class DialogController final : public BehaviourBase {
public:
    std::map<LoadingDialogViewType, Handle<Controls::DialogBase>> DialogViews;

    std::optional<LoadingDialogViewType> OpenDialog() const { return openDialog_; }
    bool IsInShowDialog() const { return openDialog_.has_value(); }

    void ShowDialog(LoadingDialogViewType type, const std::any& payload = {}, std::function<void()> hideAction = {});
    // Closes the open dialog, and lifts its touch lock, if it is of that type or none is given.
    void HideView(std::optional<LoadingDialogViewType> type = {});

private:
    std::optional<LoadingDialogViewType> openDialog_;
};

}  // namespace Dialog
}  // namespace Korvel::Loading
