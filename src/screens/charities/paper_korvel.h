// The dialog that sells paper cash.
#pragma once

#include "gameplay/dialog/dialog_base.h"

namespace Korvel::GamePlay::Dialog {

// Paper cash keeps its value outside the cash safe, and is what charities ask for.
class PaperKorvel final : public DialogBase {
public:
    ButtonHandle ArrowUpButtonObject;
    ButtonHandle ArrowDownButtonObject;
    ButtonHandle ExchangeButtonObject;
    // The units held, the units chosen, and their price.
    Handle<Engine::TextMesh> CurrentPaperKorvelCountValueTextMesh;
    Handle<Engine::TextMesh> PaperKorvelCountValueTextMesh;
    Handle<Engine::TextMesh> CashValueTextMesh;

    void Init() override;

private:
    static constexpr int DefaultPaperKorvelCount = 1;

    void FillViewItems() override;
    void Choose(int count);
    void ConfirmPurchase();
    void BuyPaperKorvel();

    int paperKorvelCount_ = DefaultPaperKorvelCount;
};

}  // namespace Korvel::GamePlay::Dialog
