// The bar and the rows that the browse views share.
#include "gameplay/browse_view.h"

#include <utility>

#include <fmt/format.h>

#include "app/main.h"
#include "gameplay/view_controller.h"
#include "kit/fa.h"

namespace Korvel::GamePlay {

void BrowseView::Init() {
    ParentDataListViewObject->Fill(ParentRows());
    // The cast relies on ParentRows giving each row a KeyValue as its source, as KindRow does.
    ParentDataListViewObject->OnRowSelected.Subscribe(
        this, [this](DataListViewItem& row) { OpenKind(*row.Source<DataObject::KeyValue>()); });
    if (MyDataListViewObject) MyDataListViewObject->OnListEnable.Subscribe(this, &BrowseView::FillMyList);
    NavigationReturnKorvelButtonObject->OnAction.Subscribe(this, [] { Views().GoBack(); });
    Hub().OnShowView.Subscribe(this, &BrowseView::UpdateBar);
}

// Runs for each place the hub announces. One outside this view has an empty trail and leaves the
// title as it was.
void BrowseView::UpdateBar(ViewType place) {
    const std::vector<std::string> trail = Trail(place);
    if (trail.empty()) return;
    // Shaped text runs from left to right, so each deeper level goes in front.
    std::string title = Fa::ToFaString(trail.front());
    // A trail of A, B, C grows from "A" to "B « A" and then "C « B « A".
    for (std::size_t i = 1; i < trail.size(); ++i) title = fmt::format("{} « {}", Fa::ToFaString(trail[i]), title);
    NavigationTitleTextMesh->SetText(title);
}

BrowseView::RowModel BrowseView::KindRow(const KeyValuePtr& kind, const KindPictures& pictures) {
    RowModel row;
    row.Source = kind;
    row.Id = kind->Id;
    row.Title = Fa::ToFaString(kind->Name);
    // A kind without a picture of its own gets the default one.
    row.IconSprite = pictures.ById.contains(kind->Id) ? pictures.ById.at(kind->Id) : pictures.Default;
    return row;
}

BrowseView::RowModels BrowseView::KindRows(const std::vector<KeyValuePtr>& kinds, const KindPictures& pictures,
                                           const std::function<RowModels(int)>& entries) {
    RowModels rows;
    for (const KeyValuePtr& kind : kinds) {
        // The reference holds only until the next emplace_back, which may move the rows, so each
        // row is finished within its own pass.
        RowModel& row = rows.emplace_back(KindRow(kind, pictures));
        if (!Game().IsInEvent()) continue;
        const RowModels ofKind = entries(kind->Id);
        // Overrides the picture that KindRow chose by id, since an event's ids may match unrelated
        // entries in the map. A kind with no entries gets the default even if its id is listed.
        row.IconSprite = ofKind.empty() ? pictures.Default : ofKind.front().IconSprite;
    }
    return rows;
}

BrowseView::RowModel BrowseView::OfferRow(const std::shared_ptr<DataObject::OfferBase>& offer, int id,
                                          const std::string& title, std::string description) {
    RowModel row;
    row.Source = offer;
    row.Id = id;
    row.Title = Fa::ToFaString(title);
    row.Description = std::move(description);
    row.IconSprite = offer->Picture;
    // The offer's own level is enough: at level 5 an offer of level 5 is open and one of level 6
    // is locked.
    row.IsLevelPercentLocked = Game().Player.Level < offer->Level;
    return row;
}

// Sets one flag and leaves the other untouched, so it expects a freshly built row.
void BrowseView::Mark(RowModel& row, const DataObject::OfferBase& holding) {
    (holding.IsTake ? row.IsSelected : row.IsInOperation) = true;
}

}  // namespace Korvel::GamePlay
