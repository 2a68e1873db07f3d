// Moves from the kinds to the entries of one kind.
#include "screens/browse/catalogue_view.h"

#include "kit/fa.h"

namespace Korvel::GamePlay {

// Drives the step from a list of kinds to the entries of one kind, leaving the data and the views
// to derived classes. A tapped kind fills the child list before its level is shown, and its name
// is kept for the trail.
void CatalogueView::Init() {
    BrowseView::Init();
    ChildDataListViewObject->OnRowSelected.Subscribe(this, &CatalogueView::OpenEntry);
}

CatalogueView::RowModels CatalogueView::ParentRows() const {
    return KindRows(Kinds(), Pictures(), [this](int kindId) { return Entries(kindId); });
}

void CatalogueView::OpenKind(const DataObject::KeyValue& kind) {
    selectedKindName_ = kind.Name;
    ChildDataListViewObject->Fill(Entries(kind.Id));
    ShowChildLevel();
}

std::vector<std::string> CatalogueView::Trail(ViewType place) const {
    if (place == parentLevel_) return {title_};
    if (place == childLevel_) return {title_, selectedKindName_};
    // Any other place gets no trail from this view.
    return {};
}

std::string CatalogueView::Labelled(std::string_view label, std::int64_t amount) {
    return Fa::ToFaPriceInOneLine(amount) + " " + Fa::ToFaString(label);
}

}  // namespace Korvel::GamePlay
