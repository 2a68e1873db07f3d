// The look that the browse views and the assets view share.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "gameplay/browse_view.h"
#include "scenes/widgets/all.h"

namespace Korvel::Scenes {

template <class Kind>
GamePlay::BrowseView::KindPictures PicturesOf(std::string other,
                                              std::initializer_list<std::pair<Kind, const char*>> table) {
    GamePlay::BrowseView::KindPictures pictures;
    pictures.Default = std::move(other);
    for (const auto& [kind, picture] : table) pictures.ById[static_cast<int>(kind)] = picture;
    return pictures;
}

struct TopLevelLook {
    int Columns = 2;
    // Of the player's own list: its heading, and what stands in its place while it is empty. Without a heading there
    // is no list, and the text stays.
    std::string_view MyTitle;
    std::string_view NoneText;
    // Shown between the heading and the list.
    Nodes Summary;
};

// The title bar over the levels, of which one is active at a time.
Node BrowsePage(GamePlay::BrowseView& view, const Nodes& levels);
// The kinds, and under them what the player holds. The view's pictures must have been set.
Node TopLevel(GamePlay::BrowseView& view, const TopLevelLook& look);
// A level below the top.
Node EntryList(std::string name, Handle<GamePlay::DataListView>& field, RowEnd end = RowEnd::Arrow);

}  // namespace Korvel::Scenes
