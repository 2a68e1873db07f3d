// The look of the settings dialog, with the credits and the recovery note.
#include "gameplay/tutorial/tutorial_enable_check_box.h"
#include "kit/farsi_text.h"
#include "scenes/shell.h"
#include "screens/settings/setting.h"

namespace Korvel::Scenes {
namespace {

using GamePlay::Dialog::Setting;
namespace Words = Resources::FarsiText;

// A card with a switch that is on, and over that the look of one that is off.
Node SwitchCard(const Node& node, const char* picture, std::string_view title, Handle<Engine::Object>& off) {
    // Draws a whole switch in one state. In the 88 by 48 box used below, the padding of 4 on both
    // sides leaves 80 by 40, so the knob of 40 fills the height and sits 40 further right when it
    // is on than when it is off.
    const auto track = [](Engine::Color color, const char* sign, Align side) {
        const Node knob = Stack({Picture(sign, 20).Colored(color)}).Size(40).Fill(Colors::White, Metrics::Round);
        return Stack({knob.AlignX(side)}).Pad(4).Fill(color, Metrics::Round);
    };
    // The two tracks are stacked in one box, and the grey one comes second, so it covers the green
    // one while it is active. A script therefore sets the switch by showing or hiding the object
    // in off; the green track has no handle and stays as it is.
    return OnCard(node).AsRow().Touchable().Pad(16, 12).Holds({
        Tile(picture, Metrics::TouchSize),
        Label(title, Styles::Title).Grow(),
        Stack({
                  track(Colors::Green, "art/check", Align::End),
                  track(Colors::DisabledInk, "art/close", Align::Start).Named("Off").Bind(off),
              })
            .Width(88)
            .Height(48),
    });
}

Node TutorialSwitch() {
    const Node node("Tutorial");
    // The check box script sits on the card's own object instead of using a button field of the
    // dialog. Its MarkObject receives the look of the switch that is off, so an active mark means
    // that the tutorial is off. The script is added while the arguments are evaluated, before
    // SwitchCard lays out the node.
    return SwitchCard(node, "emoji/light-bulb", "راهنمای بازی",
                      node.Add<GamePlay::Tutorial::TutorialEnableCheckBox>().MarkObject);
}

// Hands field on to Button to be filled, so it must be a field of the script that answers the
// press, not a local handle. The name is that of the object, and need not resemble the field:
// AppStore goes with CafebazaarButtonObject.
Node TileButton(const char* name, ButtonHandle& field, const char* picture, std::string_view title) {
    return Button(
               name, field, Looks::White,
               {Column({Picture(picture, 48), Label(title, Styles::Note).Colored(Colors::Ink).TextCentred()}).Gap(4)})
        .Height(116);
}

Node Links(Setting& dialog) {
    const Node pages = ButtonRow({
        TileButton("Telegram", dialog.TelegramButtonObject, "emoji/speech-balloon", "تلگرام"),
        TileButton("Instagram", dialog.InstagramButtonObject, "emoji/camera-with-flash", "اینستاگرام"),
        TileButton("Website", dialog.WebsiteButtonObject, "emoji/globe-with-meridians", "وب‌سایت"),
        TileButton("AppStore", dialog.CafebazaarButtonObject, "emoji/shopping-bags", "بازار"),
    });
    // The heading and the tiles share one handle, so hiding LinksObject takes away the whole
    // section without leaving a heading over nothing.
    return Column({Label("ما را دنبال کن", Styles::Note), pages.Gap(10)}).Pad({.Bottom = 10}).Bind(dialog.LinksObject);
}

// The panel that the dialog opens on: unlike the credits and recovery panels, it is not made
// inactive. The three are bound to separate fields of the dialog, which is how its script can swap
// one for another.
Node MainPanel(Setting& dialog) {
    // For music and sound, Pressable first ties a blank node to the dialog's button field, and
    // SwitchCard then turns that same node into the card. The whole card is thus the button, while
    // the last argument is the handle to its off look.
    return Column({
                      SwitchCard(Pressable("Music", dialog.BackgroundMusicButtonObject, Node()), "emoji/musical-notes",
                                 "موسیقی", dialog.BackgroundMusicOffObject),
                      SwitchCard(Pressable("Sound", dialog.SoundEffectButtonObject, Node()), "emoji/bell",
                                 "صداهای بازی", dialog.SoundEffectOffObject),
                      TutorialSwitch(),
                      Grid(2,
                           {
                               TileButton("ShowCredits", dialog.CreditsButtonObject, "emoji/artist-palette",
                                          Words::Sazandegan),
                               TileButton("ShowRecovery", dialog.AccountRecoveryButtonObject, "emoji/key",
                                          Words::BazyabiAccount),
                           })
                          .Gap(Metrics::Gap),
                      Links(dialog),
                      Button("Reset", dialog.ResetAndExitButtonObject, Looks::Red, Words::ResetVaShorooeMojadadBazi),
                  })
        .Named("Main")
        .Bind(dialog.MainPanelObject);
}

// The column grows into the width left by the tile, so a long work or licence name gets as much
// room as the row has.
Node Credit(const char* picture, std::string_view role, std::string_view work, std::string_view licence) {
    return Row({
        Tile(picture),
        Column(
            {Label(role, Styles::Note), Label(work, Styles::Title), Label(licence, Styles::Note).Colored(Colors::Blue)})
            .Gap(0)
            .Grow(),
    });
}

// Starts inactive and waits for the dialog's script to show it. It has its own return button
// field, separate from that of the recovery panel, so the script can tell which panel is being
// left.
Node CreditsPanel(Setting& dialog) {
    return Column({
                      Picture("art/icon", 128),
                      Label(Words::Velmora, Styles::Display).TextCentred(),
                      MessageText("ممنون که با ما بازی می‌کنی!"),
                      Card({
                               Credit("emoji/fountain-pen", "قلم", "Vazirmatn Project Authors",
                                      "SIL Open Font License 1.1"),
                               Credit("emoji/artist-palette", "تصویرها", "Fluent Emoji, Microsoft", "MIT License"),
                               Credit("flag/ir", "پرچم‌ها", "Circle Flags, HatScripts", "MIT License"),
                               Credit("emoji/musical-notes", "سازها", "Fluid R3 GM, Frank Wen", "MIT License"),
                           })
                          .Gap(Metrics::Gap),
                      ReturnButton(dialog.CreditsReturnButtonObject),
                  })
        .Named("Credits")
        .Inactive()
        .Bind(dialog.CreditsPanelObject);
}

Node RecoveryPanel(Setting& dialog) {
    // The label grows so that the text wraps in the width beside the tile.
    const auto note = [](const char* picture, std::string_view text) {
        return Row({Tile(picture), Label(text, Styles::Paragraph).Grow()});
    };
    // This panel explains and does nothing else: its one control is the return button. The notes
    // promise that progress is saved on the device, and that after a reset it comes back only from
    // a copy of the data folder, so they have to change if saving does.
    return Column(
               {
                   Picture("emoji/key", 112),
                   Label("بازی تو کجا می‌ماند؟", Styles::Heading).TextCentred(),
                   Card(
                       {
                           note(
                               "emoji/floppy-disk",
                               "پیشرفتت خودکار و روی همین دستگاه ذخیره می‌شود."),
                           note(
                               "emoji/file-folder",
                               "برای ادامه روی دستگاهی دیگر، بازی را ببند و پوشه داده‌هایش را به آن دستگاه ببر."),
                           note(
                               "emoji/warning",
                               "بعد از ریست، پیشرفتت فقط با نسخه‌ای که از این پوشه نگه داشته‌ای برمی‌گردد."),
                       })
                       .Gap(Metrics::Margin),
                   ReturnButton(dialog.AccountRecoveryReturnButtonObject),
               })
        .Named("Recovery")
        .Inactive()
        .Bind(dialog.AccountRecoveryPanelObject);
}

}  // namespace

void AddSettings(Shell& shell) {
    const Node node;
    // Setting must be on the node before the panels are built, because they write their handles
    // straight into its fields. The node is left unnamed here, as AddDialog names it after its
    // type.
    auto& dialog = node.Add<Setting>();
    shell.AddDialog(DialogViewType::Setting,
                    FramedDialog(node, dialog, "emoji/gear", Words::Tanzimat,
                                 {MainPanel(dialog), CreditsPanel(dialog), RecoveryPanel(dialog)}));
}

}  // namespace Korvel::Scenes
