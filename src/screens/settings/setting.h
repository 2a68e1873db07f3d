// The settings dialog: sound switches, the reset, the credits and the publisher's pages.
#pragma once

#include <string_view>

#include "gameplay/dialog/dialog_base.h"

namespace Korvel::GamePlay::Dialog {

class Setting final : public DialogBase {
public:
    ButtonHandle BackgroundMusicButtonObject, SoundEffectButtonObject;
    // Each lies over its switch while that is off.
    Handle<Engine::Object> BackgroundMusicOffObject, SoundEffectOffObject;
    ButtonHandle ResetAndExitButtonObject;
    ButtonHandle CreditsButtonObject, CreditsReturnButtonObject;
    ButtonHandle AccountRecoveryButtonObject, AccountRecoveryReturnButtonObject;
    // Hidden where the settings name no such page.
    ButtonHandle InstagramButtonObject, TelegramButtonObject, WebsiteButtonObject, CafebazaarButtonObject;
    // Holds the four, and is hidden with the last of them.
    Handle<Engine::Object> LinksObject;
    // One is shown at a time.
    Handle<Engine::Object> MainPanelObject, CreditsPanelObject, AccountRecoveryPanelObject;

    void Init() override;

private:
    void Enabled() override { ShowMainPanel(); }
    void ShowMainPanel();
    void ShowPanel(const Handle<Engine::Object>& shown, std::string_view title);
    void FillSwitches();
    void InitLinks();
};

}  // namespace Korvel::GamePlay::Dialog
