// The look of the country list.
#include "kit/farsi_text.h"
#include "scenes/travel/lists.h"
#include "scenes/widgets/all.h"

namespace Korvel::Scenes {
namespace {

namespace FarsiText = Resources::FarsiText;

// Builds a list whose template row holds the marks and buttons for every stage of a country, from
// unlocking to launching. They stand side by side after the flag and the texts, each bound to a
// field of the row's script, and none starts inactive, so it is the script that picks the one to
// show.
Node CountryRow() {
    // Shared by the chip and the Unlock and Launch buttons, so that the texts beside them get the
    // same width from row to row while the captions fit into 124.
    constexpr float actionWidth = 124;
    const Node node = OnCard(Row()).Pad(16);
    auto& row = node.Add<GamePlay::CountryListViewRow>();
    return node.Holds({
        Stack({
            Picture({}, 68).Bind(row.FlagSpriteRenderer),
            Picture("emoji/locked", 32).Named("Locked").AtLeft().AtBottom().Offset(-6, 4).Bind(row.LockObject),
        }),
        Column({
                   Row({Text(row.CountryNameTextMesh, Styles::Title).Named("Name"),
                        Text(row.FlagTitleTextMesh, Styles::Note)})
                       .Gap(8),
                   Text(row.StandingTextMesh, Styles::Note).Named("Standing"),
                   Row({Label(FarsiText::Sath, Styles::Note), Text(row.LevelValueTextMesh, Styles::Note)})
                       .Named("Level")
                       .Gap(6)
                       .Bind(row.LevelObject),
               })
            .Gap(0)
            .Grow(),

        // A row shows one of these.
        Chip({Label("به‌زودی", Styles::Note)})
            .Named("ComingSoon")
            .MinWidth(actionWidth)
            .Bind(row.ComingSoonObject),
        GoldButton("Unlock", row.UnlockByGoldButtonObject, {}, row.UnlockByGoldCountTextMesh).MinWidth(actionWidth),
        Button("Passport", row.PassportRequestButtonObject, Looks::Blue, FarsiText::DarkhastePassport),
        Picture("emoji/hourglass-not-done", 44).Named("PassportPending").Bind(row.PassportInProgressObject),
        Button("Visa", row.VisaRequestButtonObject, Looks::Blue, "درخواست ویزا"),
        Picture("emoji/hourglass-not-done", 44).Named("VisaPending").Bind(row.VisaInProgressObject),
        Button("Launch", row.LaunchButtonObject, Looks::Green, FarsiText::Parvaz).MinWidth(actionWidth),
        Picture("emoji/round-pushpin", 44).Named("Current").Bind(row.CurrentCountryObject),
    });
}

}  // namespace

// Hands the new list script back through field, which must be set before the row is bound to the
// template handle inside it. Unlike the events, this list gets no note for when it is empty.
Node CountryList(Handle<GamePlay::CountryListView>& field) {
    const Node list;
    field = list.Add<GamePlay::CountryListView>();
    return DressList(list, CountryRow().Bind(field->TemplateCountryListViewRow));
}

}  // namespace Korvel::Scenes
