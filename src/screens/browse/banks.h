// The view of the banks and their accounts.
#pragma once

#include "screens/browse/catalogue_view.h"

namespace Korvel::GamePlay {

// Plugs banks and bank accounts into the two levels of CatalogueView, which decides when each
// override runs.
class Banks final : public CatalogueView {
public:
    Banks();

private:
    std::vector<KeyValuePtr> Kinds() const override;
    KindPictures Pictures() const override;
    RowModels Entries(int kindId) const override;
    void ShowChildLevel() override;
    void OpenEntry(DataListViewItem& row) override;
    void FillMyList() override;

    // Used by Entries and FillMyList alike, so an account's marks agree in both.
    static RowModel RowOf(const BankAccountPtr& account);
};

}  // namespace Korvel::GamePlay
