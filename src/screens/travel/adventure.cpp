// What the travel dialog lists, and what its buttons do.
#include "screens/travel/adventure.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/main.h"
#include "gameplay/game_play_controller.h"
#include "gameplay/tasks/tasks.h"
#include "gameplay/view_controller.h"
#include "kit/farsi_text.h"
#include "platform/environment.h"
#include "screens/acquisition/requirements.h"

namespace Korvel::GamePlay::Dialog {
namespace {

namespace FarsiText = Resources::FarsiText;

// Drives the travel dialog: a list of countries, a list of events, and a visa panel that takes
// their place. Init connects the rows' signals to free functions that open messages and to methods
// that change the player's records. Both ways to launch end in ConfirmLaunch, an event being
// attached first to the country of type Event. A visa request passes through ShowVisa, which keeps
// the country that SendVisaRequest later reads. The lists hold no live state, so the requests fill
// the countries again after changing a record.
void ConfirmLaunch(const CountryPtr& country) {
    Views().ShowMessage(MessageViewType::CountryLaunchConfirm, country);
}

// Charges nothing itself: the country and its price travel in the message that asks for the gold.
void OfferUnlock(const CountryPtr& country) {
    DataObject::PayGoldMessage offer;
    offer.Type = PayGoldMessageType::BuyCountry;
    offer.Object = country;
    offer.AskedGoldCount = country->UnlockGoldCount;
    offer.TextValue = Fa::ToFaString(FarsiText::ParvazBeInKeshvarRaAzadKonid);
    Views().ShowMessage(MessageViewType::PayGold, offer);
}

void ChangeCountry(const EventPtr& event) {
    const CountryPtr country = Game().GetCountryByType(CountryType::Event);
    // Events share the one country of this type, so the chosen event has to be set on it before
    // the confirmation receives the country.
    country->Event = event;
    ConfirmLaunch(country);
}

void ShowEventHelp(const EventPtr& event) {
    // Without a help text the press does nothing, and the event keeps its unread state.
    if (event->HelpText.empty()) return;
    if (!event->IsRead) {
        // The flag is false for the help and true in LaunchEvent, where the terms are shown.
        Game().ReadPlayerEvent(event->EventId, false);
        Hub().ReadEvents();
    }
    DataObject::MessageInformation help;
    help.MessageInformationType = MessageInformationType::EventHelpText;
    help.HasText = true;
    help.Text = Fa::ToFaString(event->HelpText);
    Views().ShowMessage(MessageViewType::Information, help);
}

// The terms of an event are shown once, whatever the answer.
void LaunchEvent(const EventPtr& event) {
    if (!Game().IsEventTermsDue(*event)) return ChangeCountry(event);
    Game().ReadPlayerEvent(event->EventId, true);
    Hub().ReadEvents();

    DataObject::MessageInformation terms;
    terms.MessageInformationType = MessageInformationType::TermOfUseEvent;
    terms.IsYesNoQuestion = true;
    // The event is captured by value, because the answer comes after this function has returned
    // and its reference parameter may be gone by then.
    terms.ConfirmAction = [event](bool isAccepted) {
        if (isAccepted) ChangeCountry(event);
    };
    Views().ShowMessage(MessageViewType::Information, terms);
}

}  // namespace

void Adventure::Init() {
    DialogBase::Init();
    TabObject->OnChangeTabItem.Subscribe(this, [this](int index) {
        // Each list is filled when its tab is chosen; an index other than that of Event fills the
        // countries.
        static_cast<AdventureTabItemType>(index) == AdventureTabItemType::Event ? FillEvent() : FillCountry();
    });
    GamePlayController::Instance->OnRefreshCountryList.Subscribe(this, &Adventure::FillCountry);
    // The rows of events listen to the same signal for their own mark, so the count and the marks
    // change together.
    Hub().OnReadEvents.Subscribe(this, &Adventure::CheckUnReadEvents);

    CountryListViewObject->OnTouchLaunch.Subscribe(this, ConfirmLaunch);
    CountryListViewObject->OnTouchUnLockWithGold.Subscribe(this, OfferUnlock);
    CountryListViewObject->OnTouchPassportRequest.Subscribe(this, &Adventure::RequestPassport);
    CountryListViewObject->OnTouchVisaRequest.Subscribe(this, &Adventure::ShowVisa);
    EventListObject->OnHelpButtonAction.Subscribe(this, ShowEventHelp);
    EventListObject->OnLaunchButtonAction.Subscribe(this, LaunchEvent);

    VisaReturnButtonObject->OnAction.Subscribe(this, &Adventure::ShowMain);
    VisaSendRequestButtonObject->OnAction.Subscribe(this, &Adventure::SendVisaRequest);
    VisaPreRequestEducationList->OnRowSelected.Subscribe(this,
                                                         [](DataListViewItem&) { Views().ShowGamePlayEducation(); });

    // The first opening chose its tab before anybody listened.
    FillCountry();
}

void Adventure::FillViewItems() {
    // The dialog may have been left on the visa panel, so the main one is brought back before the
    // tab is chosen.
    ShowMain();
    TabObject->ShowTabItemByIndex(static_cast<int>(AdventureTabItemType::Country));
}

void Adventure::ShowMain() {
    MainObject->SetActive(true);
    VisaObject->SetActive(false);
    CheckUnReadEvents();
}

void Adventure::CheckUnReadEvents() {
    const int unread = Game().GetUnreadEventCount();
    EventUnreadObject->SetActive(unread > 0);
    EventUnreadCountTextMesh->SetText(std::to_string(unread));
}

void Adventure::FillCountry() {
    std::vector<DataObject::CountryListViewItem> items;
    for (const CountryPtr& country : Game().GetAllCountries()) {
        if (country->IsVisible) items.emplace_back().CountryDataObject = country;
    }
    CountryListViewObject->Fill(items);
}

void Adventure::FillEvent() {
    std::vector<DataObject::EventListViewItem> items;
    for (const EventPtr& event : Game().PlayerEvents) {
        if (!event->IsEnable) continue;
        auto& item = items.emplace_back();
        item.EventDataObject = event;
        // An empty list here makes the row of an ended event ask the server for its winners.
        item.WinnerPlayers = Game().GetEventPlayerWinners(event->EventId);
    }
    // The latest start comes first: events starting on days 5, 9 and 7 are listed as 9, 7, 5.
    // Those that start together keep their order in PlayerEvents.
    std::ranges::stable_sort(items, std::greater{}, [](const auto& item) { return item.EventDataObject->StartDate; });
    EventListObject->Fill(items);
}

void Adventure::RequestPassport() {
    Tasks::AnnounceRequest(InternalNotificationType::PassportRequestOperation,
                           FarsiText::DarkhastePassportDarhaleAnjamAst);
    Game().UpdatePlayer({.isPassportRequest = true, .passportRequestTime = Platform::UtcNow()});
    Hub().RequestPlayerCard(PlayerCardType::Passport);
    Hub().AddTaskItem(TaskCategory::Operation);
    // Must follow the update of the player, since a row reads IsPassportRequest while it is
    // filled. Rows that asked for a passport then show it as under way.
    FillCountry();
}

void Adventure::ShowVisa(const CountryPtr& country) {
    // The send button passes no country, so SendVisaRequest takes it from here.
    selectedCountry_ = country;
    MainObject->SetActive(false);
    VisaObject->SetActive(true);

    VisaFlagSpriteRenderer->SetPicture(country->Flag);
    VisaFlagTitleTextMesh->SetText(country->Code);
    CountryNameValueTextMesh->SetText(Fa::ToFaString(country->Name()));
    VisaPriceValueTextMesh->SetText(Fa::ToFaPriceInOneLine(country->VisaPrice));
    VisaOperationPeriodValueTextMesh->SetText(Fa::ToTime(country->VisaOperationSecond()));

    const auto degrees = DegreeRequirements(country->PreRequestEducations, Game().GetAllPlayerEducations({}));
    // Filling the list also tells whether the degrees suffice, which decides on the hint and the
    // button below.
    const bool hasTrueEducation = FillRequirementList(*VisaPreRequestEducationList, degrees);
    // The exact price is enough: 500 in cash pays for a visa of 500.
    const bool hasTruePrice = Game().Player.Cash >= country->VisaPrice;
    VisaEducationHintObject->SetActive(!hasTrueEducation);
    VisaPriceHintObject->SetActive(!hasTruePrice);
    VisaSendRequestButtonObject->SetEnabled(hasTrueEducation && hasTruePrice);
}

void Adventure::SendVisaRequest() {
    // The button was enabled from the cash at the time the panel opened, and the cash may have
    // fallen since. The panel stays open in that case and nothing is saved.
    if (Game().Player.Cash < selectedCountry_->VisaPrice) return Views().ShowMessage(MessageViewType::NotEnoughCash);
    Game().SavePlayerCountry(selectedCountry_->Id,
                             {.isSendVisaRequest = true, .sendVisaRequestTime = Platform::UtcNow()});
    Game().SetPlayerCost(selectedCountry_->VisaPrice);
    Hub().SelectEmployee();
    Hub().AddTaskItem(TaskCategory::Operation);
    ShowMain();
    // Runs after the request is saved, so that the country's row moves from needing a visa to
    // awaiting it.
    FillCountry();
}

}  // namespace Korvel::GamePlay::Dialog
