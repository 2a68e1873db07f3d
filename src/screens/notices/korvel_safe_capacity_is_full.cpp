// Shows the safe's capacity beside the cash.
#include "screens/notices/korvel_safe_capacity_is_full.h"

#include "app/main.h"

namespace Korvel::GamePlay::Dialog {

// Both figures are read from the player whenever FillViewItems runs and share the one-line price
// format, so they compare directly; the return button only hides the dialog.
void KorvelSafeCapacityIsFull::Init() {
    DialogBase::Init();
    ReturnKorvelButtonTwoPhaseObject->OnAction.Subscribe(this, &DialogBase::Hide);
}

void KorvelSafeCapacityIsFull::FillViewItems() {
    TotalKorvelSafeCapacityValueTextMesh->SetText(Fa::ToFaPriceInOneLine(Game().Player.TotalKorvelSafeCapacity()));
    CashValueTextMesh->SetText(Fa::ToFaPriceInOneLine(Game().Player.Cash));
}

}  // namespace Korvel::GamePlay::Dialog
