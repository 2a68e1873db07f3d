// The view of the residences, by type.
#pragma once

#include "screens/browse/catalogue_view.h"

namespace Korvel::GamePlay {

// Plugs residence types and estates into the two levels of CatalogueView, and adds a panel for
// each level.
class ResidenceTypeList final : public CatalogueView {
public:
    Handle<Engine::Object> ParentPanelObject;
    Handle<Engine::Object> ChildPanelObject;

    ResidenceTypeList();
    void Init() override;

private:
    std::vector<KeyValuePtr> Kinds() const override;
    RowModels Entries(int estateTypeId) const override;
    void ShowChildLevel() override;
    void OpenEntry(DataListViewItem& row) override;
    void OpenKind(const DataObject::KeyValue& kind) override;

    // Runs for each view the hub shows. After either residence level is shown, exactly one of the
    // two panels is active.
    void ShowPanelOf(ViewType place);
};

}  // namespace Korvel::GamePlay
