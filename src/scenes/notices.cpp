// The look of the cash-full and welcome-back dialogs.
#include "kit/farsi_text.h"
#include "scenes/shell.h"
#include "screens/notices/korvel_safe_capacity_is_full.h"
#include "screens/notices/return.h"

namespace Korvel::Scenes {
namespace {

using namespace GamePlay::Dialog;

// Builds the cash-full and the welcome-back dialogs and registers each under its DialogViewType.
// Both builders add the dialog component to a new node first, then pass node and component to
// FramedDialog with a body whose values and buttons are built with the component's fields. The
// captions are fixed here, and the amounts are left to those fields.
Node SafeIsFull() {
    const Node node;
    auto& dialog = node.Add<KorvelSafeCapacityIsFull>();
    return FramedDialog(
        node, dialog, "emoji/money-bag", "ظرفیت پول نقدت پر شده",
        {
            MessageText("دیگر جایی برای پول نداری. کمی خرج کن، یا با محل سکونت بهتر و حساب بانکی ظرفیتت را بیشتر کن."),
            Card({
                ValueLine("ظرفیت پول نقد", dialog.TotalKorvelSafeCapacityValueTextMesh).Named("Capacity"),
                ValueLine("موجودی", dialog.CashValueTextMesh, Styles::Money).Named("Cash"),
            }),
            ReturnButton(dialog.ReturnKorvelButtonTwoPhaseObject),
        });
}

// Unlike SafeIsFull, the body has no return button; it offers two ways on, to continue or to go to
// the daily chance. The card pairs the time away with the income of that time, so both belong to
// the same absence.
Node WelcomeBack() {
    const Node node;
    auto& dialog = node.Add<Return>();
    return FramedDialog(
        node, dialog, "emoji/waving-hand", "خوش برگشتی!",
        {
            Picture("emoji/money-bag", 128),
            MessageText("وقتی نبودی، حسابدارهایت بیکار ننشستند."),
            Card({
                ValueLine("مدتی که نبودی", dialog.AbsenceLengthTimeValueTextMesh).Named("Absence"),
                ValueLine("درآمد این مدت", dialog.AbsenceIncomeTotalValueTextMesh, Styles::Money).Named("Income"),
            }),
            ButtonRow({
                Button("Continue", dialog.ContinueButtonObject, Looks::Green, "ادامه"),
                Button("DailyChance", dialog.DailyChanceButtonObject, Looks::Blue, Resources::FarsiText::ShanseEmrooz),
            }),
        });
}

}  // namespace

void AddNotices(Shell& shell) {
    shell.AddDialog(DialogViewType::KorvelSafeCapacityIsFull, SafeIsFull());
    shell.AddDialog(DialogViewType::Return, WelcomeBack());
}

}  // namespace Korvel::Scenes
