// The look of the registration screen.
#include "kit/farsi_text.h"
#include "model/records/tuning.h"
#include "scenes/shell.h"
#include "screens/registration/player_register.h"

namespace Korvel::Scenes {
namespace {

using GamePlay::PlayerRegister;

// The title over a town at dawn.
Node Welcome() {
    // The title column grows to take the spare height, which keeps the sunrise at its fixed 240
    // along the bottom edge. With the outer gap at 0, nothing but the night fill lies between
    // them.
    return Column({
                      Column({
                                 Label(Resources::FarsiText::Velmora, Styles::Logo).TextCentred(),
                                 Label("از جیب خالی تا پولدارترین آدم شهر", Styles::Title)
                                     .Colored(Colors::NightMuted)
                                     .TextCentred(),
                             })
                          .Gap(0)
                          .Justify(Align::Centre)
                          .Pad({.Top = 40})
                          .Grow(),
                      // It floats, so that a narrow screen cuts its sides off.
                      Stack({Picture("art/sunrise", 640).Height(240).Floating()}).Height(240).Offset(0, 1),
                  })
        .Gap(0)
        .Fill(Colors::Night);
}

// Makes one choice of the radio group. The card's object carries the RadioButtonItem, and the enum
// value is stored in it as an int, so whoever reads the choice has to cast it back to GenderType.
// ChosenFrame is bound to the item's PointObject, which lets the item mark itself as chosen.
Node GenderCard(RadioButton& group, GenderType gender) {
    const Node card = OnCard(Column()).Named(EnumHelper::GetEnumName(gender));
    auto& item = card.Add<RadioButtonItem>();
    // The link goes both ways: the item knows its group, and the group lists the item. A card that
    // lacks either half is not fully part of the choice.
    item.RadioButtonObject = group;
    item.Value = static_cast<int>(gender);
    group.RadioButtonItems.emplace_back(item);
    return card.Touchable().Gap(6).Pad(16).Holds({
        Portrait(CurrentDesignerValues().GetAvatar(gender).AvatarSprite, 128),
        Label(EnumHelper::GetEnumDescription(gender), Styles::Title).TextCentred(),
        ChosenFrame().Bind(item.PointObject),
    });
}

// The RadioButton sits on the grid that holds the cards, and the screen's script keeps a handle to
// it. It has to exist before the cards, since GenderCard adds its items to it.
Node Genders(PlayerRegister& screen) {
    const Node cards = Grid(2).Gap(Metrics::Margin);
    auto& group = cards.Add<RadioButton>();
    screen.GenderRadioButtonObject = group;
    // A braced list is evaluated from left to right, so the male item comes first in
    // RadioButtonItems as well as on the screen.
    return cards.Holds({GenderCard(group, GenderType::Male), GenderCard(group, GenderType::Female)});
}

}  // namespace

void AddRegistration(Shell& shell) {
    const Node view = Column().Named("Register").Gap(0);
    // The script goes on the view's own object before the contents are built, because the error
    // label, the text field, the button and the gender group each fill one of its fields.
    auto& screen = view.Add<PlayerRegister>();
    shell.AddView(
        GamePlayViewType::PlayerRegister,
        view.Holds({
            Welcome().Grow(),
            Column(
                {
                    Column({
                               Label("خوش آمدی!", Styles::Display).TextCentred(),
                               Label("داستان تو از همین‌جا شروع می‌شود.", Styles::Body)
                                   .Colored(Colors::Muted)
                                   .TextCentred(),
                           })
                        .Gap(0)
                        .Pad({.Bottom = 10}),
                    Row({
                        Label("تو را چه صدا کنیم؟", Styles::Title).Grow(),
                        Label("یک نام بنویس", Styles::Warning).Named("NicknameError").Bind(screen.NicknameErrorObject),
                    }),
                    TextField("Nickname", screen.NameInputField, "نام مستعار", NicknameMaxLength),
                    Genders(screen).Pad(0, 10),
                    Button("Next", screen.NextButtonObject, Looks::Green, "بزن بریم!").Height(88),
                })
                .Pad({8, 36, 44, 36})
                .Fill(Colors::Paper),
        }));
}

}  // namespace Korvel::Scenes
