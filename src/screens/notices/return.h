// The dialog that welcomes the player back with what the accountants have collected.
#pragma once

#include "gameplay/dialog/dialog_base.h"

namespace Korvel::GamePlay::Dialog {

class Return final : public DialogBase {
public:
    ButtonHandle DailyChanceButtonObject;
    ButtonHandle ContinueButtonObject;
    Handle<Engine::TextMesh> AbsenceLengthTimeValueTextMesh;
    Handle<Engine::TextMesh> AbsenceIncomeTotalValueTextMesh;

    void Init() override;

private:
    void FillViewItems() override;
};

}  // namespace Korvel::GamePlay::Dialog
