// The look of the paper-cash dialog.
#include "scenes/shell.h"
#include "screens/charities/paper_korvel.h"

namespace Korvel::Scenes {

// Builds the dialog for buying paper cash and registers it. The card on top shows the number held,
// and the one below sets how many to buy and shows the price, with fields of the PaperKorvel
// component behind both.
void AddPaperCash(Shell& shell) {
    const Node node;
    auto& dialog = node.Add<GamePlay::Dialog::PaperKorvel>();
    // The number being chosen, which the stepper gets along with its two arrows; the number
    // already held has a separate field.
    const Node count = Text(dialog.PaperKorvelCountValueTextMesh, Styles::Display).Named("Value").TextCentred();
    const Nodes body{
        MessageText(
            "اوراق بهادار جایی از ظرفیت پول نقدت نمی‌گیرد و جزو دارایی‌هایت حساب می‌شود. "
            "برای حمایت از خیریه‌ها هم به آن نیاز داری."),
        OnCard(Row({
                   Tile("emoji/scroll"),
                   Label("اوراقی که داری", Styles::Title).Grow(),
                   Text(dialog.CurrentPaperKorvelCountValueTextMesh, Styles::Display).Named("Held"),
               }))
            .Pad(16),
        Card({
                 Label("چند برگ می‌خری؟", Styles::Note).TextCentred(),
                 Stepper("Count", dialog.ArrowUpButtonObject, count, dialog.ArrowDownButtonObject),
                 ValueLine("قیمت", dialog.CashValueTextMesh).Named("Price"),
             })
            .Gap(Metrics::Gap),
        Button("Buy", dialog.ExchangeButtonObject, Looks::Green, "خرید"),
    };
    // Has to follow the body: ExchangeButtonObject is followed here, and it is the Buy button
    // above that sets it.
    MarkShortfall(dialog.CashValueTextMesh, dialog.ExchangeButtonObject->DisableObject);
    shell.AddDialog(DialogViewType::PaperKorvel, FramedDialog(node, dialog, "emoji/scroll", "اوراق بهادار", body));
}

}  // namespace Korvel::Scenes
