// The dialog in which the player opens a bank account.
#pragma once

#include "screens/acquisition/acquisition_dialog.h"

namespace Korvel::GamePlay::Dialog {

// Opened with the row of an account.
class BankAccountDetail final : public AcquisitionDialog {
public:
    Handle<Engine::TextMesh> BankNameValueTextMesh;
    Handle<Engine::TextMesh> AccountTypeValueTextMesh;
    Handle<Engine::TextMesh> KorvelSafeCapacityValueTextMesh;

private:
    void FillViewItems() override;
    void Select() override;
    // Its requirements are only listed.
    void OpenRequirements() override {}
    Holding AccountHolding() const;

    BankAccountPtr account_;
};

}  // namespace Korvel::GamePlay::Dialog
