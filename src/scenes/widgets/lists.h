// Scrolling areas, lists and their standard rows.
#pragma once

#include <string>

#include "scenes/widgets/displays.h"
#include "ui/data_list_view.h"

namespace Korvel::Scenes {

// Makes a node that carries a list script scroll, and takes the spare room of its column. `rowTemplate` is kept
// hidden for the script to clone; `empty` is shown while there are no rows.
Node DressList(const Node& node, const Node& rowTemplate, const Nodes& empty = {});

// A column that scrolls when it is given less room than it needs.
Node ScrollArea(const Nodes& children);

// The general list. The row is a ListRow, a PlainRow or any touchable node with a DataListViewItem.
Node ListView(std::string name, Handle<GamePlay::DataListView>& field, const Node& row, const Nodes& empty = {});

// What a card row shows at its left while its thing is neither held nor on its way; either gives way to a lock while
// the player's level is too low for it. A row that ends in nothing leads nowhere and takes no touches.
enum class RowEnd { Arrow, LevelPercent, None };
// A card with a picture, a title, a description, a green value and the marks for held and on its way.
Node ListRow(RowEnd end = RowEnd::Arrow);
// A small picture and a title, for a short list inside a card.
Node PlainRow();

}  // namespace Korvel::Scenes
