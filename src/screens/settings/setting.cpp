// What the buttons of the settings dialog do.
#include "screens/settings/setting.h"

#include <functional>

#include "app/main.h"
#include "app/plugin_controller.h"
#include "gameplay/view_controller.h"
#include "kit/farsi_text.h"
#include "kit/settings.h"

namespace Korvel::GamePlay::Dialog {

namespace Text = Resources::FarsiText;

// Wires the dialog's buttons once: two sound switches, a reset that asks first, two side panels
// with their return buttons, and the links. The switches keep no state of their own, as each press
// flips the stored setting and FillSwitches then draws what is stored. All changes of panel go
// through ShowPanel, which sets the title as well.
void Setting::Init() {
    DialogBase::Init();
    BackgroundMusicButtonObject->OnAction.Subscribe(this, [this] {
        Game().UpdateKorvel({.isBackgroundMusicEnable = !Game().Korvel.IsBackgroundMusicEnable});
        FillSwitches();
    });
    SoundEffectButtonObject->OnAction.Subscribe(this, [this] {
        Game().UpdateKorvel({.isSoundEffectEnable = !Game().Korvel.IsSoundEffectEnable});
        FillSwitches();
    });
    FillSwitches();

    ResetAndExitButtonObject->OnAction.Subscribe(this, [] {
        DataObject::ConfirmMessage question;
        question.TextValue = Text::ResetVaShorooeMojadadBazi;
        question.Warning = Text::HamePishraftPakMishavad;
        question.IsLoss = true;
        // Nothing is reset here. The action travels with the question, for the message to run.
        question.Action = [] { Main::Instance->ResetAndExit(); };
        Views().ShowMessage(MessageViewType::Confirm, question);
    });

    CreditsButtonObject->OnAction.Subscribe(this, [this] { ShowPanel(CreditsPanelObject, Text::Sazandegan); });
    CreditsReturnButtonObject->OnAction.Subscribe(this, &Setting::ShowMainPanel);
    AccountRecoveryButtonObject->OnAction.Subscribe(
        this, [this] { ShowPanel(AccountRecoveryPanelObject, Text::BazyabiAccount); });
    AccountRecoveryReturnButtonObject->OnAction.Subscribe(this, &Setting::ShowMainPanel);
    InitLinks();
}

void Setting::InitLinks() {
    const auto link = [this](const ButtonHandle& button, void (PluginController::*open)(), bool isSet) {
        // The controller is looked up at the press, so it need not exist yet when the dialog is
        // set up.
        button->OnAction.Subscribe(this, [open] { std::invoke(open, *PluginController::Instance); });
        button->GetObject().SetActive(isSet);
        // One link is enough to show the group, and an unset one never hides it again.
        if (isSet) LinksObject->SetActive(true);
    };
    const Settings& settings = CurrentSettings();
    // Must come before the calls below, or it would hide what they have shown.
    LinksObject->SetActive(false);
    link(WebsiteButtonObject, &PluginController::OpenNorbraskWebsite, settings.HasWebsite());
    link(InstagramButtonObject, &PluginController::OpenTavrinStudioInstagramPage, settings.HasInstagramPage());
    link(TelegramButtonObject, &PluginController::OpenTavrinStudioTelegramChannel, settings.HasTelegramChannel());
    link(CafebazaarButtonObject, &PluginController::OpenTavrinStudioCafebazaarPage, settings.HasStorePage());
}

void Setting::ShowMainPanel() {
    ShowPanel(MainPanelObject, Text::Tanzimat);
}

void Setting::ShowPanel(const Handle<Engine::Object>& shown, std::string_view title) {
    TitleTextMesh->SetText(Fa::ToFaString(title));
    // Compares handles, so the panel passed in must be one of these three, or all of them would be
    // hidden.
    for (const auto& panel : {MainPanelObject, CreditsPanelObject, AccountRecoveryPanelObject})
        panel->SetActive(panel == shown);
}

void Setting::FillSwitches() {
    // The objects mark the off state, hence the negation.
    BackgroundMusicOffObject->SetActive(!Game().Korvel.IsBackgroundMusicEnable);
    SoundEffectOffObject->SetActive(!Game().Korvel.IsSoundEffectEnable);
}

}  // namespace Korvel::GamePlay::Dialog
