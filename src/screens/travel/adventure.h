// The travel dialog.
#pragma once

#include "gameplay/dialog/dialog_base.h"
#include "screens/travel/country_list_view.h"
#include "screens/travel/event_list_view.h"
#include "ui/data_list_view.h"
#include "ui/tab.h"

namespace Korvel::GamePlay::Dialog {

// Unlocks countries, requests the passport and visas, and picks the country or event to fly to. The journey itself
// starts in the message that confirms it.
class Adventure final : public DialogBase {
public:
    // One of the two panels is shown at a time.
    Handle<Engine::Object> MainObject;
    Handle<Engine::Object> VisaObject;

    // Its indices are those of AdventureTabItemType.
    Handle<Tab> TabObject;
    Handle<CountryListView> CountryListViewObject;
    Handle<EventListView> EventListObject;
    Handle<Engine::Object> EventUnreadObject;
    Handle<Engine::TextMesh> EventUnreadCountTextMesh;

    Handle<Engine::Sprite> VisaFlagSpriteRenderer;
    Handle<Engine::TextMesh> VisaFlagTitleTextMesh;
    Handle<Engine::TextMesh> CountryNameValueTextMesh;
    Handle<Engine::TextMesh> VisaPriceValueTextMesh;
    Handle<Engine::TextMesh> VisaOperationPeriodValueTextMesh;
    Handle<DataListView> VisaPreRequestEducationList;
    Handle<Engine::Object> VisaEducationHintObject;
    Handle<Engine::Object> VisaPriceHintObject;
    ButtonHandle VisaReturnButtonObject;
    ButtonHandle VisaSendRequestButtonObject;

    void Init() override;
    void FillCountry();

private:
    void FillViewItems() override;
    void ShowMain();
    void CheckUnReadEvents();
    void FillEvent();
    void RequestPassport();
    void ShowVisa(const CountryPtr& country);
    void SendVisaRequest();

    // The country of the visa panel.
    CountryPtr selectedCountry_;
};

}  // namespace Korvel::GamePlay::Dialog
