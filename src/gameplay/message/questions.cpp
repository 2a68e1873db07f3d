// What a yes does.
#include "gameplay/message/questions.h"

#include "app/main.h"
#include "kit/farsi_text.h"

namespace Korvel::GamePlay::Message {

// Connects each question's yes button to its virtual Yes, so a derived class only supplies the
// answer. A derived Init has to call this one, or the yes button does nothing.
void QuestionBase::Init() {
    MessageBase::Init();
    YesButtonObject->OnAction.Subscribe(this, &QuestionBase::Yes);
}

void ProfileEditCancel::Init() {
    QuestionBase::Init();
    NoButtonObject->OnAction.Subscribe(this, [this] { Hide(false); });
}

void Exit::Fill() {
    const bool isRegistered = Game().Player.IsRegister;
    // Exactly one of the two notes is active, whichever way the registration stands.
    KeptNoteObject->SetActive(isRegistered);
    UnregisteredNoteObject->SetActive(!isRegistered);
}

void Exit::Yes() {
    Main::Instance->Exit();
}

void CountryLaunchConfirm::Fill() {
    const DataObject::Country& country = *SelectedObject<CountryPtr>();
    CountryNameTextMesh->SetText(Fa::ToFaString(
        country.IsEvent() ? Fa::JoinName({Resources::FarsiText::Rooydad, country.Event->Name}) : country.Name()));
}

void CountryLaunchConfirm::Yes() {
    const CountryPtr country = SelectedObject<CountryPtr>();
    // The journey is put together first, then the current game is left, the player updated and the
    // new country launched last. The event id is set only for an event.
    PlayerUpdate journey{.countryId = country->Id};
    if (country->IsEvent()) journey.eventId = country->Event->EventId;
    Game().Exit();
    Game().UpdatePlayer(journey);
    Main::Instance->LaunchCountry();
}

void Confirm::Fill() {
    const auto& question = SelectedObject<DataObject::ConfirmMessage>();
    TextValueTextMesh->SetText(Fa::ToFaString(question.TextValue));
    WarningTextMesh->SetText(Fa::ToFaString(question.Warning));
    WarningTextMesh->GetObject().SetActive(!question.Warning.empty());
    OnFill(question.IsLoss);
}

void Confirm::Yes() {
    // Copied out of the payload, so the call does not rely on the message still holding it.
    const auto action = SelectedObject<DataObject::ConfirmMessage>().Action;
    action();
    Hide(true);
}

}  // namespace Korvel::GamePlay::Message
