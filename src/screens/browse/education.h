// The view of the degrees, by category.
#pragma once

#include "screens/browse/catalogue_view.h"

namespace Korvel::GamePlay {

class Education final : public CatalogueView {
public:
    Education();

private:
    std::vector<KeyValuePtr> Kinds() const override;
    RowModels Entries(int kindId) const override;
    void ShowChildLevel() override;
    void OpenEntry(DataListViewItem& row) override;
    void FillMyList() override;
};

}  // namespace Korvel::GamePlay
