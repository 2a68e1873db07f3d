// Builds and draws the rows of the general list.
#include "ui/data_list_view.h"

#include <string>
#include <utility>

#include "app/audio_controller.h"

namespace Korvel::GamePlay {
namespace {

// An empty text gives up its line, so the others stay centred in the row.
void Write(const Handle<Engine::TextMesh>& mesh, const std::string& text) {
    if (!mesh) return;
    mesh->SetText(text);
    mesh->GetObject().SetActive(!text.empty());
}

void Switch(const Handle<Engine::Object>& mark, bool isShown) {
    if (mark) mark->SetActive(isShown);
}

}  // namespace

void DataListViewRowBase::Fill(DataObject::DataListViewItem model) {
    ListRowDataObject = std::move(model);
    // Refresh is virtual, so a derived row draws its own parts as well.
    Refresh();
}

void DataListViewRowBase::Refresh() {
    Write(NumberTextMesh, std::to_string(ListRowDataObject.RowNumber));
    Write(TitleTextMesh, ListRowDataObject.Title);
    Write(DescriptionTextMesh, ListRowDataObject.Description);
    Switch(SelectedObject, ListRowDataObject.IsSelected);
    Switch(InOperationObject, ListRowDataObject.IsInOperation);
}

// The phase is not looked at: every call counts as one tap, so the caller must not pass on each
// phase of a touch.
void DataListViewRowBase::Touched2D(Engine::TouchArea&, Engine::TouchPhase, Engine::Vec2) {
    AudioController::Instance->PlayButton_1();
    OnSelected();
}

void DataListViewItem::Refresh() {
    DataListViewRowBase::Refresh();
    const DataObject::DataListViewItem& model = ListRowDataObject;
    Write(ValueTextMesh, model.Value);
    // The lock counts only if the row has an object to show it. A locked row without one still
    // shows its share, 12 as "12%".
    const bool showsLock = LevelPercentLockObject && model.IsLevelPercentLocked;
    // The empty text makes Write hide the mesh, so the lock does not stand beside a number.
    Write(LevelPercentValueTextMesh, showsLock ? "" : std::to_string(model.LevelPercent) + "%");
    Switch(LevelPercentLockObject, showsLock);
    Switch(ArrowObject, !showsLock);
    // The share gives way to the mark of a selected row or of one in operation.
    Switch(LevelPercentObject, !model.IsSelected && !model.IsInOperation);
    // A model without a colour leaves the background as it was.
    if (BackgroundSpriteRenderer && model.BackgroundColor) BackgroundSpriteRenderer->SetColor(*model.BackgroundColor);
    if (IconSpriteRenderer) IconSpriteRenderer->SetPicture(model.IconSprite);
}

void DataListView::Fill(std::vector<DataObject::DataListViewItem> models) {
    ClearRows();
    rowViews_.clear();
    for (DataObject::DataListViewItem& model : models) {
        DataListViewItem& row = AddRow(TemplateDataListViewItem);
        // Taken before the row is appended, so the indices run 0, 1, 2 in the order of the models.
        row.Index = static_cast<int>(rowViews_.size());
        // The reference is to the row itself, not to an element of rowViews_, so it stays valid
        // when the vector grows.
        row.OnSelected.Subscribe(this, [this, &row] { OnRowSelected(row); });
        row.Fill(std::move(model));
        rowViews_.emplace_back(row);
        // Activated last, so a row appears with its texts and marks already in place.
        row.GetObject().SetActive(true);
    }
}

}  // namespace Korvel::GamePlay
