// Builds lists and rows.
#include "scenes/widgets/lists.h"

#include <utility>

namespace Korvel::Scenes {
namespace {

// The node must already carry a list script, or Bind throws. The node itself clips and takes the
// touches, while an inner column, handed to the script as RowsObject, is what scrolls.
Node Scrolling(const Node& node, const Nodes& children) {
    Handle<GamePlay::DataListViewBase> list;
    node.Bind(list);
    // The padding keeps the last card's shadow inside the clip.
    const Node rows = Column(children).Pad({.Bottom = 6}).Bind(list->RowsObject);
    rows->EditLayout().IsScrolled = true;
    return node.Touchable().Clipped().Grow().Holds({rows});
}

}  // namespace

// The template is held beside the rows column, not in it, so it never counts as a row. A node can
// have one parent, so a template serves a single list. Without `empty`, the script's EmptyObject
// stays unbound.
Node DressList(const Node& node, const Node& rowTemplate, const Nodes& empty) {
    Scrolling(node, {}).Holds({rowTemplate.Named("Template").Inactive()});
    if (!empty.empty())
        node.Holds({Stack(empty).Inactive().Bind(node->Get<GamePlay::DataListViewBase>()->EmptyObject)});
    return node;
}

Node ScrollArea(const Nodes& children) {
    Node area;
    area.Add<GamePlay::DataListViewBase>();
    return Scrolling(area, children);
}

// The script is added first because the row's item is bound into its template field. A row without
// a DataListViewItem throws here.
Node ListView(std::string name, Handle<GamePlay::DataListView>& field, const Node& row, const Nodes& empty) {
    Node list(std::move(name));
    field = list.Add<GamePlay::DataListView>();
    return DressList(list, row.Bind(field->TemplateDataListViewItem), empty);
}

// The arrow or percentage shares one stack with the lock, so either can stand in the same place.
// With RowEnd::None the stack stays empty and the lock and arrow handles stay unbound. Its least
// width of 44 matches the held and pending marks, so a 28 wide arrow takes as much room as the
// mark that replaces it.
Node ListRow(RowEnd end) {
    const Node node = OnCard(Row()).Pad(16);
    if (end != RowEnd::None) node.Touchable();
    auto& row = node.Add<GamePlay::DataListViewItem>();
    const Node open = Stack().Bind(row.LevelPercentObject);
    if (end == RowEnd::LevelPercent) {
        open.Holds({Text(row.LevelPercentValueTextMesh, Styles::Title).Colored(Colors::Blue).TextCentred()});
    } else if (end == RowEnd::Arrow) {
        open.Holds({Picture("art/left", 28).Colored(Colors::Line).Bind(row.ArrowObject)});
    }
    if (end != RowEnd::None) open.Holds({Picture("emoji/locked", 40).Named("Locked").Bind(row.LevelPercentLockObject)});
    return node.Holds({
        Tile().Bind(row.IconSpriteRenderer),
        Column({
                   Text(row.TitleTextMesh, Styles::Title).Lines(2),
                   Text(row.DescriptionTextMesh, Styles::Note),
                   Text(row.ValueTextMesh, Styles::Money),
               })
            .Gap(0)
            .Grow(),
        open.MinWidth(44),
        Picture("emoji/check-mark-button", 44).Named("Held").Bind(row.SelectedObject),
        Picture("emoji/hourglass-not-done", 44).Named("Pending").Bind(row.InOperationObject),
    });
}

// Binds just the picture, the title and the held mark; the item's other handles, such as its
// description and value, stay unbound.
Node PlainRow() {
    const Node node = Row().Touchable().MinHeight(Metrics::TouchSize);
    auto& row = node.Add<GamePlay::DataListViewItem>();
    return node.Holds({
        Picture({}, 40).Bind(row.IconSpriteRenderer),
        Text(row.TitleTextMesh, Styles::Title).Lines(2).Grow(),
        Picture("emoji/check-mark-button", 36).Named("Held").Bind(row.SelectedObject),
    });
}

}  // namespace Korvel::Scenes
