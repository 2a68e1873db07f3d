// The base of the views that list kinds of things first and then the things of one kind.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/enums.h"
#include "model/records/data_object.h"
#include "ui/button.h"
#include "ui/data_list_view.h"

namespace Korvel::GamePlay {

// The top level shows the kinds and, under them, what the player holds. The view switcher changes the level, and the
// title follows it.
class BrowseView : public BehaviourBase {
public:
    using RowModel = DataObject::DataListViewItem;
    using RowModels = std::vector<RowModel>;

    // The pictures of a set of kinds, by their ids.
    struct KindPictures {
        std::map<int, std::string> ById;
        std::string Default;
    };

    ButtonHandle NavigationReturnKorvelButtonObject;
    Handle<Engine::TextMesh> NavigationTitleTextMesh;
    Handle<DataListView> ParentDataListViewObject;
    // Empty in a view that lists no holdings.
    Handle<DataListView> MyDataListViewObject;
    KindPictures ParentPictures;

    void Init() override;

protected:
    virtual RowModels ParentRows() const = 0;
    virtual void OpenKind(const DataObject::KeyValue& kind) = 0;
    // Called each time the player's list comes on screen.
    virtual void FillMyList() {}
    // The names of the levels from the top down to a place; none for a place outside this view.
    virtual std::vector<std::string> Trail(ViewType place) const = 0;

    static RowModel KindRow(const KeyValuePtr& kind, const KindPictures& pictures);
    // An event numbers its kinds in its own way, so there each takes the picture of its first entry.
    static RowModels KindRows(const std::vector<KeyValuePtr>& kinds, const KindPictures& pictures,
                              const std::function<RowModels(int kindId)>& entries);
    // The description is already shaped. A thing above the player's level is locked.
    static RowModel OfferRow(const std::shared_ptr<DataObject::OfferBase>& offer, int id, const std::string& title,
                             std::string description);
    // Marks a row as held or as on its way, after the player's own record of the thing.
    static void Mark(RowModel& row, const DataObject::OfferBase& holding);

private:
    void UpdateBar(ViewType place);
};

}  // namespace Korvel::GamePlay
