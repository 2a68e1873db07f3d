// The look of the events list.
#include <fmt/format.h>

#include "scenes/travel/lists.h"
#include "scenes/widgets/all.h"

namespace Korvel::Scenes {
namespace {

using GamePlay::EventListViewRow;

// Of a thumbnail's proportions.
Node Banner(EventListViewRow& row) {
    constexpr float rounding = 0.18f;
    const Node thumbnail("Thumbnail");
    row.ImageSpriteRenderer = thumbnail.Add<Engine::Sprite>("", rounding);
    // Later parts lie over earlier ones: first the winners' background, then the thumbnail, the
    // loading note and the "New" chip. The note starts inactive, while the chip is left to the
    // row's script. At 228 by 96 the banner is 2.375 times as wide as it is high, so change both
    // numbers together.
    return Stack({
                     Picture({}, 68).Bind(row.WinnersBackgroundSpriteRenderer),
                     thumbnail,
                     Stack({Label("در حال دریافت...", Styles::Note).TextCentred()})
                         .Named("Loading")
                         .Fill(Colors::Mist, Metrics::Corner)
                         .Inactive()
                         .Bind(row.LoadingObject),
                     Chip({Label("جدید", Looks::Red.Style())}, Colors::Red)
                         .Named("New")
                         .Pad(12, 0)
                         .AtRight()
                         .AtTop()
                         .Offset(8, -8)
                         .Bind(row.NewObject),
                 })
        .Width(228)
        .Height(96)
        .Fill(Colors::PaleGold, Metrics::Corner);
}

Node CountDown(EventListViewRow& row) {
    const Node timer = Label({}, Styles::Title).Named("Timer");
    // The script sits on the label's own node, and the row keeps a handle to it. The clock, the
    // title and the time are bound together to TimerObject, so they show and hide as one.
    row.TimerTextMeshObject = timer.Add<Tavrin::Core::TimerTextMesh>();
    return Row({Picture("emoji/stopwatch", 44),
                Column({Text(row.TimerTitleTextMesh, Styles::Note), timer}).Gap(0).Grow()})
        .Gap(8)
        .Bind(row.TimerObject);
}

Node Winners(EventListViewRow& row) {
    // One picture for each winner's line, matched by position. The loop runs over WinnerLines and
    // not over this array, so a fourth line would need a fourth medal here.
    const char* const medals[] = {"emoji/1st-place-medal", "emoji/2nd-place-medal", "emoji/3rd-place-medal"};
    const Node lines = Column().Named("Winners").Gap(4);
    // The reference matters: Text and Bind work on the handles inside the script's own lines, and
    // with a copy the script would never see them.
    for (std::size_t place = 0; auto& line : row.WinnerLines) {
        // The names count from one, so the line at place 0 becomes "Place_1". Each line starts
        // inactive by itself, so that a place without a winner can stay hidden.
        lines.Holds({Row({
                             Picture(medals[place], 44),
                             Column({Text(line.NameTextMesh, Styles::Title).Named("Name"),
                                     Text(line.KorvelTextMesh, Styles::Note).Named("Amount").Colored(Colors::Green)})
                                 .Gap(0)
                                 .Grow(),
                         })
                         .Named(fmt::format("Place_{}", place + 1))
                         .Gap(8)
                         .Inactive()
                         .Bind(line.LineObject)});
        ++place;
    }
    // The group starts inactive as well, so a winner shows only once both the group and that line
    // have been made active.
    return lines.Inactive().Bind(row.WinnersObject);
}

Node EventRow() {
    const Node node = Card().Gap(12);
    auto& row = node.Add<EventListViewRow>();
    // Stacks everything that can stand at the foot of the card in one spot: the countdown, the
    // note that the winners are not known yet and, added further down, the winners. Only the
    // countdown starts active.
    const Node footer = Stack({
        CountDown(row),
        Label("نام برنده‌ها هنوز اعلام نشده", Styles::Note)
            .Named("NoWinners")
            .Lines(2)
            .Inactive()
            .Bind(row.WinnersInPreparationObject),
    });
    // The footer grows and the buttons keep their width. The launch button's title is a text of
    // the row's script, which can therefore change it, while the help button has a fixed caption.
    return node.Holds({
        Row({
            Banner(row),
            Column({Text(row.EventNameTextMesh, Styles::Title).Named("Name").Lines(2),
                    Text(row.EventDescriptionTextMesh, Styles::Note).Named("Description").Lines(4)})
                .Gap(0)
                .Grow(),
        }),
        Row({
                footer.Holds({Winners(row)}).Grow(),
                Button("Launch", row.LaunchButtonObject, Looks::Green,
                       {Text(row.LaunchButtonTitleTextMesh, Looks::Green.Style())})
                    .MinWidth(160),
                Button("Help", row.HelpButtonObject, Looks::Plain, "؟"),
            })
            .Gap(10),
    });
}

}  // namespace

Node EventList(Handle<GamePlay::EventListView>& field) {
    const Node list;
    // Comes first because the row's template handle belongs to this script. An empty list shows
    // the note that is passed along with the row.
    field = list.Add<GamePlay::EventListView>();
    return DressList(list, EventRow().Bind(field->TemplateEventListViewRow),
                     {EmptyNote("emoji/calendar", "فعلاً رویدادی نیست. بعداً دوباره سر بزن!")});
}

}  // namespace Korvel::Scenes
