// What the notices show and where their buttons lead.
#include "gameplay/message/notices.h"

#include <string>

#include "app/main.h"
#include "gameplay/view_controller.h"

namespace Korvel::GamePlay::Message {

// Adds buttons and content to the plain message. Each Init here calls the base one as well, which
// connects the close and return buttons. Fill and the handlers read the payload by its exact type,
// and a mismatch throws.
void NotEnoughCash::Init() {
    MessageBase::Init();
    StoreButtonObject->OnAction.Subscribe(this, [this] {
        Views().ShowGamePlayStore();
        // The opener's callback runs in Hide, so here it comes after the store has been opened.
        Hide(true);
    });
}

void AddNewOperation::Init() {
    MessageBase::Init();
    OperationListObject->OnAction.Subscribe(this, [this] {
        // Here the callback runs before the view changes.
        Hide(true);
        Views().ShowGamePlayHomeWithOperationTask();
    });
}

void WebServiceResultError::Fill() {
    // The payload is optional, and without one the text stays as it was.
    if (HasSelectedObject()) MessageTextMesh->SetText(SelectedObject<std::string>());
}

void KorvelNotification::Init() {
    MessageBase::Init();
    OKButtonObject->OnAction.Subscribe(this, [this] {
        // A copy, because Hide clears the payload.
        const auto gift = SelectedObject<DataObject::KorvelNotification>();
        Game().SetPlayerIncome(gift.Korvel);
        Game().UpdateKorvel({.lastNotificationId = gift.KorvelNotificationId});
        Hide(true);
    });
}

void KorvelNotification::Fill() {
    const auto& gift = SelectedObject<DataObject::KorvelNotification>();
    TitleTextMesh->SetText(Fa::ToFaString(gift.Title));
    TextTextMesh->SetText(Fa::ToFaString(gift.Text) + '\n' + Fa::ToFaPriceInOneLine(gift.Korvel));
}

void Information::Init() {
    MessageBase::Init();
    YesButtonObject->OnAction.Subscribe(this, [this] { Answer(true); });
    NoButtonObject->OnAction.Subscribe(this, [this] { Answer(false); });
}

void Information::Fill() {
    const auto& information = SelectedObject<DataObject::MessageInformation>();
    // Goes through all the views, so the one left on by an earlier message is switched off.
    for (const auto& [type, view] : Views) {
        const bool isAsked = type == information.MessageInformationType;
        if (isAsked && information.HasText) view.TextMesh->SetText(information.Text);
        view.ViewObject->SetActive(isAsked);
    }
    // Either the return button or the yes and no pair is shown, never both.
    ReturnButtonObject->GetObject().SetActive(!information.IsYesNoQuestion);
    YesButtonObject->GetObject().SetActive(information.IsYesNoQuestion);
    NoButtonObject->GetObject().SetActive(information.IsYesNoQuestion);
}

// The answer is given once the message is gone, so the asker may open another.
void Information::Answer(bool isYes) {
    // Copied first, since hiding the message destroys the payload that holds it.
    const auto confirmAction = SelectedObject<DataObject::MessageInformation>().ConfirmAction;
    // The opener's callback gets true even for a no; only the confirm action learns the answer.
    Hide(true);
    if (confirmAction) confirmAction(isYes);
}

}  // namespace Korvel::GamePlay::Message
