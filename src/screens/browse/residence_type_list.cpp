// Lists the residences.
#include "screens/browse/residence_type_list.h"

#include <utility>

#include "core/app/main.h"
#include "core/kit/farsi_text.h"
#include "gameplay/view_controller.h"

namespace Korvel::GamePlay {
namespace {

// An event's residence types are estate types already.
int EstateTypeId(int kindId) {
    if (Game().IsInEvent()) return kindId;
    switch (static_cast<PlayerResidenceType>(kindId)) {
        case PlayerResidenceType::MosaferKhooneh:
            return static_cast<int>(EsateType::MosaferKhaneh);
        case PlayerResidenceType::Hotel:
            return static_cast<int>(EsateType::Hotel);
        default:
            return static_cast<int>(EsateType::Maskooni);
    }
}

}  // namespace

ResidenceTypeList::ResidenceTypeList()
    : CatalogueView(Resources::FarsiText::AnvaeMahaleSokoonat, ViewType::PlayerResidenceType,
                    ViewType::PlayerResidenceChild) {}

void ResidenceTypeList::Init() {
    CatalogueView::Init();
    Hub().OnShowView.Subscribe(this, &ResidenceTypeList::ShowPanelOf);
}

void ResidenceTypeList::ShowPanelOf(ViewType place) {
    const bool isChild = place == ViewType::PlayerResidenceChild;
    ChildPanelObject->SetActive(isChild);
    ParentPanelObject->SetActive(!isChild);
}

std::vector<KeyValuePtr> ResidenceTypeList::Kinds() const {
    return Game().GetAllResidenceTypes();
}

ResidenceTypeList::RowModel ResidenceTypeList::RowOf(const EstatePtr& estate) {
    const auto isThis = [&](const EstatePtr& own) { return own && own->Id == estate->Id; };
    RowModel row = OfferRow(estate, estate->Id, estate->FullName(), CapacityText(estate->KorvelSafeCapacity));
    row.IsSelected = isThis(Game().Player.ResidenceEstate);
    row.IsInOperation = isThis(Game().Player.TakeResidenceEstate);
    return row;
}

ResidenceTypeList::RowModels ResidenceTypeList::Entries(int kindId) const {
    RowModels rows;
    for (const EstatePtr& estate : Game().GetAllResidenceEstates(Game().PlayerCountryType(), EstateTypeId(kindId))) {
        rows.push_back(RowOf(estate));
    }
    return rows;
}

void ResidenceTypeList::OpenKind(const DataObject::KeyValue& kind) {
    CatalogueView::OpenKind(kind);
    if (!Game().IsInEvent()) Hub().SelectPlayerResidenceType(static_cast<PlayerResidenceType>(kind.Id));
}

void ResidenceTypeList::ShowChildLevel() {
    Views().ShowGamePlayPlayerResidenceChild();
}

void ResidenceTypeList::OpenEntry(DataListViewItem& row) {
    Views().ShowEstateDetailDialog(row);
    Hub().SelectPlayerResidenceChild(Handle<Engine::Tracked>(row));
}

void ResidenceTypeList::FillMyList() {
    RowModels rows;
    for (const EstatePtr& estate : {Game().Player.ResidenceEstate, Game().Player.TakeResidenceEstate}) {
        if (estate) rows.push_back(RowOf(estate));
    }
    MyDataListViewObject->Fill(std::move(rows));
}

}  // namespace Korvel::GamePlay
