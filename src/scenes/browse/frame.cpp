// Builds the levels of a browse view.
#include "scenes/browse/frame.h"

namespace Korvel::Scenes {
namespace {

// The returned node is only a pattern: KindGrid hands it to ListView as the row to repeat.
Node KindTile() {
    const Node node = OnCard(Column()).Touchable().Gap(8).Pad(10, 16);
    auto& tile = node.Add<GamePlay::DataListViewItem>();
    return node.Holds({
        Picture({}, 88).Bind(tile.IconSpriteRenderer),
        Text(tile.TitleTextMesh, Styles::Title).Lines(2).TextCentred().Grow(),
    });
}

// It takes no more room than its tiles need.
Node KindGrid(Handle<GamePlay::DataListView>& field, int columns) {
    const Node list = ListView("Kinds", field, KindTile()).Grow(0);
    // The field can be followed only after ListView has filled it. The rows then flow as a grid,
    // so with three columns a fourth tile starts the second line.
    Engine::Layout& layout = field->RowsObject->EditLayout();
    layout.Flow = Engine::Flow::Grid;
    layout.Columns = columns;
    return list;
}

}  // namespace

// Reads the default picture at once, so the view's pictures have to be set before this call too.
Node BrowsePage(GamePlay::BrowseView& view, const Nodes& levels) {
    return Page({
        ViewHeader(view.NavigationReturnKorvelButtonObject, view.ParentPictures.Default,
                   Text(view.NavigationTitleTextMesh, Styles::Heading)),
        Stack(levels).Grow(),
    });
}

Node TopLevel(GamePlay::BrowseView& view, const TopLevelLook& look) {
    const Node kinds = KindGrid(view.ParentDataListViewObject, look.Columns);
    const Node note = EmptyNote(view.ParentPictures.Default, look.NoneText).Pad(40, 12);
    // Without a heading the note is an ordinary part of the page, and MyDataListViewObject is
    // never bound here.
    if (look.MyTitle.empty()) return ScrollArea({kinds, note});

    Nodes parts{
        kinds,
        Row({Label(look.MyTitle, Styles::Title), Node().Height(2).Fill(Colors::Sand).Grow()}).Pad(6, 4),
    };
    parts.insert(parts.end(), look.Summary.begin(), look.Summary.end());
    // Here the note is handed to the list as what it shows while empty.
    parts.push_back(ListView("Mine", view.MyDataListViewObject, ListRow(RowEnd::None), {note}).Grow(0));
    return ScrollArea(parts);
}

// Starts inactive, so the caller must bind the result for a script to open it.
Node EntryList(std::string name, Handle<GamePlay::DataListView>& field, RowEnd end) {
    return ListView(std::move(name), field, ListRow(end),
                    {EmptyNote("emoji/magnifying-glass-tilted-left",
                               "اینجا از این نوع چیزی پیدا نمی‌شود.")})
        .Inactive();
}

}  // namespace Korvel::Scenes
