// The dialog that says that the cash safe is full.
#pragma once

#include "gameplay/dialog/dialog_base.h"

namespace Korvel::GamePlay::Dialog {

class KorvelSafeCapacityIsFull final : public DialogBase {
public:
    Handle<Engine::TextMesh> TotalKorvelSafeCapacityValueTextMesh;
    Handle<Engine::TextMesh> CashValueTextMesh;
    ButtonHandle ReturnKorvelButtonTwoPhaseObject;

    void Init() override;

private:
    void FillViewItems() override;
};

}  // namespace Korvel::GamePlay::Dialog
