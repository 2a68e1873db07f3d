// Shows a bank account, and requests it.
#include "screens/acquisition/bank_account_detail.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "app/main.h"
#include "gameplay/tasks/tasks.h"
#include "kit/fa.h"
#include "kit/farsi_text.h"
#include "platform/environment.h"

namespace Korvel::GamePlay::Dialog {

void BankAccountDetail::FillViewItems() {
    account_ = SelectedRow()->Source<DataObject::BankAccount>();
    FillOffer(*account_);
    WriteLine(BankNameValueTextMesh, account_->BankName());
    WriteLine(AccountTypeValueTextMesh, account_->AccountName());
    KorvelSafeCapacityValueTextMesh->SetText(Fa::ToFaPriceInOneLine(account_->KorvelSafeCapacity));

    // Every bank asks for both documents, and none insists on the degrees that it lists.
    std::vector<Requirement> requirements =
        DegreeRequirements(account_->Educations, Game().GetAllPlayerEducations(Game().PlayerCountryType()));
    for (Requirement& degree : requirements) degree.IsBinding = false;
    std::ranges::move(DocumentRequirements(true, true), std::back_inserter(requirements));
    FillRequirements(requirements);
    CheckSelectEnable(AccountHolding());
}

Holding BankAccountDetail::AccountHolding() const {
    const auto isShown = [this](const BankAccountPtr& account) {
        return account && account->BankAccountId == account_->BankAccountId;
    };
    if (isShown(Game().Player.TakeBankAccount)) return Holding::InProgress;
    return isShown(Game().Player.BankAccount) ? Holding::Taken : Holding::None;
}

// The price is an opening balance: it must be on hand, and stays the player's.
void BankAccountDetail::Select() {
    if (!CheckCash()) return;
    Game().UpdatePlayer({.takeBankAccountId = account_->BankAccountId,
                         .isTakeBankAccount = false,
                         .bankAccountRequestTime = Platform::UtcNow()});
    MarkAsOnlyOperation(SelectedRow());
    Tasks::AnnounceRequest(InternalNotificationType::BankAccountOperation,
                           Resources::FarsiText::EzafeShodaneYekAmaliateJadid);
    FinishRequest();
}

}  // namespace Korvel::GamePlay::Dialog
