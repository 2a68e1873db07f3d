// The travel dialog's list of countries.
#pragma once

#include <vector>

#include "engine/shapes.h"
#include "engine/text_mesh.h"
#include "model/records/list_rows.h"
#include "ui/button.h"
#include "ui/data_list_view_base.h"

namespace Korvel::GamePlay {

// Offers the one step that brings the player nearer to its country.
class CountryListViewRow final : public BehaviourBase {
public:
    Signal<CountryPtr> OnTouchLaunch;
    Signal<CountryPtr> OnTouchUnLockWithGold;
    Signal<CountryPtr> OnTouchVisaRequest;
    Signal<> OnTouchPassportRequest;

    Handle<Engine::Sprite> FlagSpriteRenderer;
    Handle<Engine::TextMesh> FlagTitleTextMesh;
    Handle<Engine::TextMesh> CountryNameTextMesh;
    // Says where the player stands, or gives way to the level that a locked country asks for.
    Handle<Engine::TextMesh> StandingTextMesh;
    Handle<Engine::Object> LevelObject;
    Handle<Engine::TextMesh> LevelValueTextMesh;
    Handle<Engine::TextMesh> UnlockByGoldCountTextMesh;

    ButtonHandle LaunchButtonObject;
    ButtonHandle UnlockByGoldButtonObject;
    ButtonHandle PassportRequestButtonObject;
    ButtonHandle VisaRequestButtonObject;

    Handle<Engine::Object> LockObject;
    Handle<Engine::Object> CurrentCountryObject;
    Handle<Engine::Object> ComingSoonObject;
    Handle<Engine::Object> PassportInProgressObject;
    Handle<Engine::Object> VisaInProgressObject;

    void Init() override;
    void Fill(const DataObject::CountryListViewItem& item);

private:
    CountryPtr country_;
};

class CountryListView final : public DataListViewBase {
public:
    Signal<CountryPtr> OnTouchLaunch;
    Signal<CountryPtr> OnTouchUnLockWithGold;
    Signal<CountryPtr> OnTouchVisaRequest;
    Signal<> OnTouchPassportRequest;

    Handle<CountryListViewRow> TemplateCountryListViewRow;

    // Rebuilds all rows.
    void Fill(const std::vector<DataObject::CountryListViewItem>& items);
};

}  // namespace Korvel::GamePlay
