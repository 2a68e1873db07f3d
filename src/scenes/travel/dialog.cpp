// The look of the travel dialog and its visa panel.
#include "scenes/shell.h"
#include "scenes/travel/lists.h"
#include "screens/travel/adventure.h"

namespace Korvel::Scenes {
namespace {

using GamePlay::Dialog::Adventure;

// Keeps its height, so that the tabs stay under the finger when the list changes.
Node Destinations(Adventure& dialog) {
    // Goes to the Events tab alone, as the last part of its entry below.
    const Node unread = Badge(dialog.EventUnreadCountTextMesh).Bind(dialog.EventUnreadObject);
    const Node tabs = Tabs(dialog.TabObject, {{"Countries", "کشورها", CountryList(dialog.CountryListViewObject)},
                                              {"Events", "رویدادها", EventList(dialog.EventListObject), {unread}}});
    // Gives the tab the number of its enum value, so that code can compare the two. It has to
    // follow Tabs, which makes the items, and it relies on Events being the last entry: with
    // another tab after it, the wrong one would get the number.
    dialog.TabObject->TabItems.back().Index = static_cast<int>(AdventureTabItemType::Event);
    return tabs.Height(850).Bind(dialog.MainObject);
}

// Starts inactive and is bound to VisaObject, as the tabs are to MainObject, so that the dialog
// can put one in place of the other.
Node VisaPanel(Adventure& dialog) {
    // Only the card with the degrees grows, so the buttons stay at the bottom whether that list is
    // short or long.
    const Node panel =
        Column({
                   Picture({}, 112).Bind(dialog.VisaFlagSpriteRenderer),
                   Row({Label("ویزای", Styles::Heading), Text(dialog.CountryNameValueTextMesh, Styles::Heading),
                        Text(dialog.VisaFlagTitleTextMesh, Styles::Note)})
                       .Gap(8)
                       .Justify(Align::Centre),
                   Card({
                       ValueLine("هزینه", dialog.VisaPriceValueTextMesh).Named("Price"),
                       Label("موجودی‌ات برای این ویزا کافی نیست", Styles::Warning)
                           .Named("PriceHint")
                           .Bind(dialog.VisaPriceHintObject),
                       ValueLine("مدت عملیات", dialog.VisaOperationPeriodValueTextMesh).Named("Period"),
                   }),
                   Card({
                            Label("مدارک لازم", Styles::Note),
                            ListView("Degrees", dialog.VisaPreRequestEducationList, PlainRow()),
                            Label("مدرک لازم را هنوز نگرفته‌ای", Styles::Warning)
                                .Named("DegreeHint")
                                .Bind(dialog.VisaEducationHintObject),
                        })
                       .Grow(),
                   ButtonRow({Button("Send", dialog.VisaSendRequestButtonObject, Looks::Green, "ارسال درخواست"),
                              ReturnButton(dialog.VisaReturnButtonObject)}),
               })
            .Named("VisaPanel")
            .Inactive()
            .Bind(dialog.VisaObject);
    // Needs the price's text and its hint, which the tree above has just bound, so it cannot come
    // earlier.
    MarkShortfall(dialog.VisaPriceValueTextMesh, dialog.VisaPriceHintObject);
    return panel;
}

}  // namespace

void AddTravel(Shell& shell) {
    const Node node;
    // Added before the frame is built, because the frame and both of its panels take the script.
    // The visa panel is told to grow, while the tabs keep their height of 850.
    auto& dialog = node.Add<Adventure>();
    shell.AddDialog(DialogViewType::Adventure, FramedDialog(node, dialog, "emoji/airplane", "ماجراجویی",
                                                            {Destinations(dialog), VisaPanel(dialog).Grow()}));
}

}  // namespace Korvel::Scenes
