// The general list and its rows.
#pragma once

#include <memory>
#include <vector>

#include "engine/shapes.h"
#include "engine/text_mesh.h"
#include "model/records/list_rows.h"
#include "ui/data_list_view_base.h"

namespace Korvel::GamePlay {

// A row with a number, texts and marks. Every part is optional.
class DataListViewRowBase : public BehaviourBase {
public:
    Signal<> OnSelected;
    // Call Refresh after changing it.
    DataObject::DataListViewItem ListRowDataObject;
    int Index = 0;

    Handle<Engine::TextMesh> NumberTextMesh;
    Handle<Engine::TextMesh> TitleTextMesh;
    Handle<Engine::TextMesh> DescriptionTextMesh;
    Handle<Engine::Object> SelectedObject;
    Handle<Engine::Object> InOperationObject;

    // The record behind the row; empty when it has none or one of another kind.
    template <class Record>
    std::shared_ptr<Record> Source() const {
        return std::dynamic_pointer_cast<Record>(ListRowDataObject.Source);
    }

    void Fill(DataObject::DataListViewItem model);
    virtual void Refresh();

    // Called by its list for a tap.
    void Touched2D(Engine::TouchArea& collider, Engine::TouchPhase touchPhase, Engine::Vec2 touchPosition) override;
};

// Adds a picture, a value and the share of a level that the thing is worth.
class DataListViewItem : public DataListViewRowBase {
public:
    Handle<Engine::TextMesh> ValueTextMesh;
    Handle<Engine::TextMesh> LevelPercentValueTextMesh;
    Handle<Engine::Object> LevelPercentLockObject;
    Handle<Engine::Object> LevelPercentObject;
    // What shows that a row leads on; the lock stands in its place.
    Handle<Engine::Object> ArrowObject;
    Handle<Engine::Panel> BackgroundSpriteRenderer;
    Handle<Engine::Sprite> IconSpriteRenderer;

    void Refresh() override;
};

class DataListView : public DataListViewBase {
public:
    Signal<DataListViewItem&> OnRowSelected;
    Handle<DataListViewItem> TemplateDataListViewItem;

    // Rebuilds all rows.
    void Fill(std::vector<DataObject::DataListViewItem> models);
    const std::vector<Handle<DataListViewItem>>& Rows() const { return rowViews_; }

private:
    std::vector<Handle<DataListViewItem>> rowViews_;
};

}  // namespace Korvel::GamePlay
