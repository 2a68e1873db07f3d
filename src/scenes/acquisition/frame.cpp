// Builds the frame, cards, marks and hints of an acquisition dialog.
#include "scenes/acquisition/frame.h"

#include <utility>

#include "kit/farsi_text.h"

namespace Korvel::Scenes {
namespace {

using GamePlay::Dialog::AcquisitionDialog;

// Starts inactive, so a freshly built dialog shows no mark. The bound field is what a script needs
// to switch it on.
Node Mark(std::string name, Handle<Engine::Object>& field, std::string picture, std::string_view text,
          Engine::Color ground) {
    return Chip({Picture(std::move(picture), 34), Label(text, Styles::Title)}, ground)
        .Named(std::move(name))
        .Inactive()
        .Bind(field);
}

// The lines stand far enough apart for the guide to frame any one of them.
Node Lines(const Nodes& lines) {
    return Card(lines).Gap(10).Pad(18, 12);
}

Node RequirementsCard(AcquisitionDialog& dialog) {
    const Node list = ListView("Requirements", dialog.PreRequestDataListView, PlainRow());
    // ListView has to run first: it fills PreRequestDataListView, which this line then follows to
    // reach the layout of the rows.
    dialog.PreRequestDataListView->RowsObject->EditLayout().Gap = 0;
    return Card({Label("مدارک لازم", Styles::Note), list}).Gap(10).Pad({12, 18, 0, 18});
}

// Fixes the order of the hints: requirements, level, those of the look, price. A business yields
// four, an asset only Level and Price.
Nodes Hints(AcquisitionDialog& dialog, const OfferLook& look) {
    // Turns every caption given through it into an empty one when the look wants no buttons, and
    // Hint then leaves the button out. Entries in look.Hints arrive already built, so
    // HasHintButtons has no effect on them.
    const auto caption = [&](std::string_view text) { return look.HasHintButtons ? text : std::string_view(); };
    Nodes hints;
    if (look.Needs != Requirements::None) {
        const bool isDegrees = look.Needs == Requirements::Degrees;
        hints.push_back(Hint("Requirements", dialog.PreRequestHint, "مدارک لازم را هنوز نداری",
                             caption(isDegrees ? Resources::FarsiText::Madarek : "پروفایل")));
    }
    hints.push_back(Hint("Level", dialog.LevelHint, "سطحت هنوز کافی نیست", caption("دارایی‌ها")));
    hints.insert(hints.end(), look.Hints.begin(), look.Hints.end());
    // The text starts empty, but its TextMesh is bound like the others, so the script can write
    // it.
    hints.push_back(Hint("Price", dialog.PriceHint, {}, caption("افزایش")));
    return hints;
}

}  // namespace

// Builds an inactive line and fills the handles of the HintLine: the text and the whole line in
// each case, the button only when there is a caption. For the name "Level" the nodes are
// "LevelHint" and "LevelHint/Go".
Node Hint(const std::string& name, GamePlay::Dialog::HintLine& hint, std::string_view text, std::string_view caption) {
    const Node line = Row({Label(text, Styles::Warning).Grow().Bind(hint.TextMesh)})
                          .Named(name + "Hint")
                          .Pad({.Right = 18})
                          .MinHeight(48);
    if (!caption.empty())
        line.Holds({Button("Go", hint.ButtonObject, Looks::Blue, caption).Width(144).Height(Metrics::TouchSize)});
    return line.Fill(Colors::PaleRed, Metrics::Corner).Inactive().Bind(hint.Object);
}

// Binds the fields common to all offers and takes the rest from the look. The price, period and
// level lines are appended to the card of gains, so that card is never empty.
Node OfferPanel(AcquisitionDialog& dialog, const OfferLook& look) {
    Nodes cards{
        Lines(look.Facts).Named("Facts"),
        Lines(look.Gains)
            .Holds({
                ValueLine(look.PriceLabel, dialog.PriceValueTextMesh).Named("Price"),
                ValueLine(look.PeriodLabel, dialog.OperationPeriodValueTextMesh).Named("OperationPeriod"),
                ValueLine("سطح لازم", dialog.LevelValueTextMesh).Named("Level"),
            }),
    };
    if (look.Needs != Requirements::None) cards.push_back(RequirementsCard(dialog));

    Nodes buttons{Button("Select", dialog.SelectButtonObject, Looks::Green, look.SelectCaption)};
    buttons.insert(buttons.end(), look.Buttons.begin(), look.Buttons.end());
    // Runs before the return button is added, so only the select button and those of the look get
    // this share of the width. With two of them the shares are equal, and either can stand in for
    // the other.
    for (const Node& button : buttons) button.Grow(2);
    buttons.push_back(ReturnButton(dialog.ReturnButtonObject));

    // Only the cards scroll, so that what is lacking is always in sight.
    return Column(
               {
                   Mark("Taken", dialog.TakenMarkObject, "emoji/check-mark-button", "این را داری", Colors::PaleGreen),
                   Mark("InProgress", dialog.InProgressMarkObject, "emoji/hourglass-not-done", "در حال انجام است",
                        Colors::PaleGold),
                   ScrollArea(cards),
               })
        .Holds(Hints(dialog, look))
        .Holds({ButtonRow(buttons).Pad({.Top = 4})})
        .Gap(8)
        .Grow();
}

// The title is only a starting value: the label is bound to TitleTextMesh, so an empty one can be
// filled later.
Node OfferDialog(const Node& node, AcquisitionDialog& dialog, std::string_view title, const Nodes& body) {
    return DialogFrame(node, Tile({}, 72).Bind(dialog.PictureSpriteRenderer),
                       Label(title, Styles::Heading).Bind(dialog.TitleTextMesh), dialog.CloseButtonObject, body);
}

}  // namespace Korvel::Scenes
