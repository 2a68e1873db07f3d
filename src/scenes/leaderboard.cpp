// The look of the leaderboard.
#include <array>

#include "scenes/shell.h"
#include "screens/leaderboard/richest_players.h"

namespace Korvel::Scenes {
namespace {

using GamePlay::RichestPlayers;

// A row on which a medal, if it has a place for one, stands in for the first three numbers.
class PlayerRow final : public GamePlay::DataListViewItem {
public:
    // Standing binds this only in rows built with medals. In other rows it stays empty, and
    // Refresh then leaves the number alone.
    Handle<Engine::Sprite> Medal;

    // Places count from 1 and the array from 0: place 3 takes medals[2], while place 4 returns
    // early and keeps its number.
    void Refresh() override {
        DataListViewItem::Refresh();
        constexpr std::array medals{"emoji/1st-place-medal", "emoji/2nd-place-medal", "emoji/3rd-place-medal"};
        const int place = ListRowDataObject.RowNumber;
        // The lower bound matters as much as the upper one: with place 0 the cast below would turn
        // -1 into a huge index. std::ssize is signed, so it compares correctly with the int.
        if (!Medal || place < 1 || place > std::ssize(medals)) return;
        Medal->SetPicture(medals[static_cast<std::size_t>(place - 1)]);
        NumberTextMesh->GetObject().SetActive(false);
    }
};

// Turns for as long as it is shown.
class Spinner final : public Engine::Component {
    // The step is per frame and not per second: 60 frames add 360.
    void Frame() override { GetObject().SetRotation(GetObject().Rotation() + 6); }
};

// The inner margin of a row's card.
constexpr float RowPadding = 16;

// Makes the row that a ListView is given for its entries. The PlayerRow goes onto the card first,
// because the texts and pictures below are built with its fields.
Node Standing(bool hasMedals) {
    const Node node = OnCard(Row()).Pad(RowPadding, 10);
    auto& row = node.Add<PlayerRow>();
    row.BackgroundSpriteRenderer =
        node.Add<Engine::Panel>(Engine::Panel::Style{.Fill = Colors::White, .Corners = Metrics::CardCorner});
    const Node place =
        Stack({Text(row.NumberTextMesh, Styles::Heading).Named("Number").Colored(Colors::Muted).TextCentred()})
            .MinWidth(56);
    // The medal joins the stack that already holds the number, so the two share one slot and the
    // titles start at the same spot with either. Its picture is empty until Refresh picks one.
    if (hasMedals) place.Holds({Picture({}, 56).Bind(row.Medal)});
    return node.Holds({
        place,
        Tile().Bind(row.IconSpriteRenderer),
        Column(
            {
                Text(row.TitleTextMesh, Styles::Title).Named("Name"),
                Row({
                    Text(row.DescriptionTextMesh, Styles::Money).Named("Assets").Grow(),
                    Row({Picture("emoji/sports-medal", 30), Text(row.ValueTextMesh, Styles::Note).Named("GoodGrades")})
                        .Gap(4),
                }),
            })
            .Gap(0)
            .Grow(),
    });
}

// The list and the empty note share a stack, so the note can stand where the rows would be; it
// starts inactive, and EmptyObject is the handle for showing it. Only the TopPlayer board asks for
// medals, so places 1 to 3 keep their digits on the other one.
Node Board(RichestPlayers& panel, TopPlayerType type, std::string_view note) {
    RichestPlayers::Board& board = panel.Boards[type];
    return Column({
        // The note lines up with the texts of the rows under it.
        Row({
                Label(note, Styles::Note).Named("Note").Lines(2).Grow(),
                Button("Refresh", board.RefreshButtonObject, Looks::Blue,
                       {Picture("art/refresh", 28), Label("تازه کن", Looks::Blue.Style())}),
            })
            .Pad({.Right = RowPadding}),
        Stack({
                  ListView("List", board.DataListViewObject, Standing(type == TopPlayerType::TopPlayer)),
                  EmptyNote("emoji/satellite-antenna", "جدول دریافت نشد؛ کمی بعد دوباره امتحان کن.")
                      .Inactive()
                      .Bind(board.EmptyObject),
              })
            .Grow(),
    });
}

// Starts inactive. AddLeaderboard binds it to LoadingObject and puts it beside the page, not
// inside it, so it belongs to neither tab.
Node Waiting() {
    const Node spinner = Picture("art/refresh", 72).Colored(Colors::Blue);
    spinner.Add<Spinner>();
    return Column({spinner, Label("در حال دریافت جدول...", Styles::Body).Colored(Colors::Muted).TextCentred()})
        .Named("Loading")
        .AlignY(Align::Centre)
        .Inactive();
}

}  // namespace

void AddLeaderboard(Shell& shell) {
    const Node view("RichestPlayers");
    auto& panel = view.Add<RichestPlayers>();
    panel.MyRecordBackgroundColor = Colors::PaleGold;
    const Node tabs =
        Tabs(panel.TabObject,
             {
                 {"MyRank", "جایگاه من",
                  Board(panel, TopPlayerType::PlayerPosition, "تو و نزدیک‌ترین رقیب‌هایت")},
                 {"Top", "برترین‌ها",
                  Board(panel, TopPlayerType::TopPlayer,
                        "اول مدال‌ها حساب می‌شود، بعد دارایی")},
             });
    // Gives the last tab the enum value of its board as index, whatever its position in the list.
    // It needs Tabs to have set TabObject already, and "Top" to stay last in the list above; a tab
    // added after it would get this index instead.
    panel.TabObject->TabItems.back().Index = static_cast<int>(TopPlayerType::TopPlayer);
    shell.AddView(GamePlayViewType::RichestPlayer,
                  view.Holds({Page({ViewHeader("emoji/crown", Label("پولدارترین‌ها", Styles::Heading)),
                                    tabs.Grow()}),
                              Waiting().Bind(panel.LoadingObject)}));
}

}  // namespace Korvel::Scenes
