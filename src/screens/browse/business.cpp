// Lists the businesses.
#include "screens/browse/business.h"

#include <utility>

#include "app/main.h"
#include "gameplay/view_controller.h"
#include "kit/farsi_text.h"

namespace Korvel::GamePlay {

// Supplies the catalogue with business types as kinds and the businesses of one type as entries.
// Rows start out plain from RowOf and are then marked from the player's own record of the
// business. In the catalogue that record has to be searched for, while in the player's own list
// the business is itself the record.
Business::Business()
    : CatalogueView(Resources::FarsiText::Businessha, ViewType::BusinessType, ViewType::BusinessChild) {}

std::vector<KeyValuePtr> Business::Kinds() const {
    return Game().GetAllBusinessTypes();
}

Business::RowModel Business::RowOf(const BusinessPtr& business) {
    return OfferRow(business, business->Id, business->Name(), Labelled("درآمد", business->Income()));
}

Business::RowModels Business::Entries(int kindId) const {
    const std::vector<BusinessPtr> holdings = Game().GetAllPlayerBusinesses(std::nullopt);
    RowModels rows;
    for (const BusinessPtr& business : Game().GetAllBusinesses(Game().PlayerCountryType(), kindId)) {
        RowModel& row = rows.emplace_back(RowOf(business));
        for (const BusinessPtr& holding : holdings) {
            // The id is matched together with the type, so a holding with the same id but another
            // type leaves the row unmarked.
            if (holding->Id == business->Id && holding->BusinessType == business->BusinessType) Mark(row, *holding);
        }
    }
    return rows;
}

void Business::ShowChildLevel() {
    Views().ShowGamePlayBusinessTypeChilds();
}

void Business::OpenEntry(DataListViewItem& row) {
    DataObject::DataListViewItemSelected selection;
    // The dialog takes the row together with its source object, so both are packed into one
    // selection.
    selection.DataListViewItem = row;
    selection.Source = row.ListRowDataObject.Source;
    Views().ShowBusinessDetail(selection);
}

void Business::FillMyList() {
    RowModels rows;
    for (const BusinessPtr& business : Game().GetAllPlayerBusinesses(Game().PlayerCountryType())) {
        Mark(rows.emplace_back(RowOf(business)), *business);
    }
    MyDataListViewObject->Fill(std::move(rows));
}

}  // namespace Korvel::GamePlay
