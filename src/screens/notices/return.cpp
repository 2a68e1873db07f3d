// Shows how long the player was away and how much the cash grew.
#include "screens/notices/return.h"

#include "app/main.h"
#include "gameplay/view_controller.h"
#include "platform/environment.h"

namespace Korvel::GamePlay::Dialog {

void Return::Init() {
    DialogBase::Init();
    ContinueButtonObject->OnAction.Subscribe(this, &DialogBase::Hide);
    DailyChanceButtonObject->OnAction.Subscribe(this, [this] {
        Hide();
        Views().ShowGamePlayDailyChance();
    });
}

void Return::FillViewItems() {
    AbsenceLengthTimeValueTextMesh->SetText(Fa::ToTime(Platform::UtcNow().SecondsSince(Game().Korvel.ExitTime)));
    AbsenceIncomeTotalValueTextMesh->SetText(Fa::ToFaPriceInOneLine(Game().Player.Cash - Game().Korvel.ExitCash));
}

}  // namespace Korvel::GamePlay::Dialog
