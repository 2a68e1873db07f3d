// The view of the businesses, by type.
#pragma once

#include "screens/browse/catalogue_view.h"

namespace Korvel::GamePlay {

// Plugs business types and businesses into the two levels of CatalogueView.
class Business final : public CatalogueView {
public:
    Business();

private:
    std::vector<KeyValuePtr> Kinds() const override;
    RowModels Entries(int kindId) const override;
    void ShowChildLevel() override;
    void OpenEntry(DataListViewItem& row) override;
    void FillMyList() override;

    // Gives an unmarked row; callers add the player's marks with Mark.
    static RowModel RowOf(const BusinessPtr& business);
};

}  // namespace Korvel::GamePlay
