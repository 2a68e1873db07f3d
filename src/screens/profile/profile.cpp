// Fills the identity card.
#include "screens/profile/profile.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "app/main.h"
#include "gameplay/view_controller.h"
#include "kit/farsi_text.h"

namespace Korvel::GamePlay::Dialog {

// Shows the stored player as a card and wires up the dialog, leaving the documents and the editor
// to their own set-up methods. DisplayViewProfile is the way back to the card: it runs when the
// dialog is enabled, after a save and after a confirmed cancel. Each time it reads the player
// afresh, so the card never depends on what the editor's fields hold.
void Profile::Init() {
    DialogBase::Init();
    HelpLightButtonObject->OnAction.Subscribe(this, [] {
        DataObject::MessageInformation help;
        help.MessageInformationType = MessageInformationType::Profile;
        Views().ShowMessage(MessageViewType::Information, help);
    });
    InitDocuments();
    InitEditor();
}

void Profile::DisplayViewProfile() {
    EditPanelObject->SetActive(false);
    ViewPanelObject->SetActive(true);
    FillViewItems();
    // The editor disables this button while it is open.
    CloseButtonObject->Enable();
}

void Profile::FillViewItems() {
    const auto showValue = [this](const Handle<Engine::TextMesh>& text, const std::string& value) {
        text->SetText(Fa::ToFaString(value.empty() ? Resources::FarsiText::VaredNashodeh : value));
        // The muted colour has to be cleared for a given value, or it would remain from a time
        // when the value was missing.
        text->GetObject().SetMuted(value.empty() ? std::optional(NoValueColor) : std::nullopt);
    };
    const auto showLineIfGiven = [](const Handle<Engine::TextMesh>& text, const std::string& value) {
        text->SetText(Fa::ToFaString(value));
        // The parent is switched, so that the whole line goes and not just its value.
        text->GetObject().Parent()->SetActive(!value.empty());
    };

    const DataObject::Player& player = Game().Player;
    ViewPictureSpriteRenderer->SetPicture(player.AvatarSprite());
    showLineIfGiven(ViewFirstNameValueTextMesh, player.FirstName);
    showLineIfGiven(ViewLastNameValueTextMesh, player.LastName);
    showLineIfGiven(ViewFatherNameValueTextMesh, player.FatherName);
    showValue(ViewNicknameValueTextMesh, player.Nickname);
    showValue(ViewGenderValueTextMesh, EnumHelper::GetEnumDescription(player.GenderType));
    showValue(
        ViewBirthdayValueTextMesh,
        player.HasBirthdayValue() ? fmt::format("{}/{}/{}", player.Birthyear, player.Birthmonth, player.Birthday) : "");
    showValue(ViewPhoneNumberValueTextMesh, player.PhoneNumber);
    showValue(ViewStateValueTextMesh, player.HasStateValue() ? EnumHelper::GetEnumDescription(player.State) : "");
    showValue(ViewCityValueTextMesh, player.City ? player.City->Name : "");
    showValue(ViewEmailValueTextMesh, player.Email);
    // A nickname or phone number that was just saved can make a document available, so the
    // requests are checked along with the card.
    CheckRequestButtonStatus();
}

}  // namespace Korvel::GamePlay::Dialog
