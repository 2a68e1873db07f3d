// Lists the residences.
#include "screens/browse/residence_type_list.h"

#include "app/main.h"
#include "gameplay/view_controller.h"
#include "kit/farsi_text.h"

namespace Korvel::GamePlay {
namespace {

// Supplies the catalogue with residence types as kinds and estates as entries, and switches
// between its two panels as the hub announces views. Outside an event, a tapped residence type is
// turned into the wider estate type that the entries are looked up by. Two types have an estate
// type of their own, and the rest fall under Maskooni. Row marks come from the player's two
// residence records.
EsateType EstateTypeOf(PlayerResidenceType type) {
    if (type == PlayerResidenceType::MosaferKhooneh) return EsateType::MosaferKhaneh;
    return type == PlayerResidenceType::Hotel ? EsateType::Hotel : EsateType::Maskooni;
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
    // The hub announces other views as well; those leave both panels as they are.
    if (!isChild && place != ViewType::PlayerResidenceType) return;
    ChildPanelObject->SetActive(isChild);
    ParentPanelObject->SetActive(!isChild);
}

std::vector<KeyValuePtr> ResidenceTypeList::Kinds() const {
    return Game().GetAllResidenceTypes();
}

ResidenceTypeList::RowModels ResidenceTypeList::Entries(int estateTypeId) const {
    const DataObject::Player& player = Game().Player;
    RowModels rows;
    for (const EstatePtr& estate : Game().GetAllResidenceEstates(Game().PlayerCountryType(), estateTypeId)) {
        RowModel& row = rows.emplace_back(
            OfferRow(estate, estate->Id, estate->FullName(), CapacityText(estate->KorvelSafeCapacity)));
        // Either record may be null, so it is tested before its id is read. The two marks are
        // independent of each other.
        row.IsSelected = player.ResidenceEstate && player.ResidenceEstate->Id == estate->Id;
        row.IsInOperation = player.TakeResidenceEstate && player.TakeResidenceEstate->Id == estate->Id;
    }
    return rows;
}

void ResidenceTypeList::OpenKind(const DataObject::KeyValue& kind) {
    // An event's residence types are estate types already.
    if (Game().IsInEvent()) return CatalogueView::OpenKind(kind);

    // From here the tapped type and the estate type are kept apart: Hotel becomes
    // EsateType::Hotel, while a type without its own case becomes Maskooni.
    const auto type = static_cast<PlayerResidenceType>(kind.Id);
    DataObject::KeyValue estateType;
    estateType.Id = static_cast<int>(EstateTypeOf(type));
    // The crumb names what was tapped, not the wider kind of estate that it lists.
    estateType.Name = kind.Name;
    CatalogueView::OpenKind(estateType);
    // The hub is told the tapped type, because several types can share one estate type and could
    // not be told apart by it.
    Hub().SelectPlayerResidenceType(type);
}

void ResidenceTypeList::ShowChildLevel() {
    Views().ShowGamePlayPlayerResidenceChild();
}

void ResidenceTypeList::OpenEntry(DataListViewItem& row) {
    Views().ShowEstateDetailDialog(row);
    Hub().SelectPlayerResidenceChild(Handle<Engine::Tracked>(row));
}

}  // namespace Korvel::GamePlay
