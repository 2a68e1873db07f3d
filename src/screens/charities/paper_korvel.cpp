// Choosing and buying paper cash.
#include "screens/charities/paper_korvel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/main.h"
#include "gameplay/view_controller.h"
#include "kit/farsi_text.h"
#include "model/saturating.h"

namespace Korvel::GamePlay::Dialog {
namespace {

// Lets the player pick an amount of paper cash and buy it. Every change of the amount goes through
// Choose, which keeps it in range and updates the price and the three buttons together. Buying
// needs a confirmation, after which the dialog is filled again from the new game state.
std::int64_t GetPaperKorvelPrice(int count) {
    return Saturating::Multiply(count, Tuning().PaperKorvelUnitPrice);
}

}  // namespace

void PaperKorvel::Init() {
    DialogBase::Init();
    ArrowUpButtonObject->OnAction.Subscribe(this, [this] { Choose(paperKorvelCount_ + 1); });
    ArrowDownButtonObject->OnAction.Subscribe(this, [this] { Choose(paperKorvelCount_ - 1); });
    ExchangeButtonObject->OnAction.Subscribe(this, &PaperKorvel::ConfirmPurchase);
}

void PaperKorvel::FillViewItems() {
    Choose(DefaultPaperKorvelCount);
    CurrentPaperKorvelCountValueTextMesh->SetText(std::to_string(Game().Player.PaperKorvelCount));
}

void PaperKorvel::Choose(int count) {
    // The default is also the minimum, so a lower count is raised to it.
    paperKorvelCount_ = std::max(DefaultPaperKorvelCount, count);
    const std::int64_t cash = Game().Player.Cash;
    const std::int64_t price = GetPaperKorvelPrice(paperKorvelCount_);
    PaperKorvelCountValueTextMesh->SetText(std::to_string(paperKorvelCount_));
    CashValueTextMesh->SetText(Fa::ToFaPriceInOneLine(price));
    ExchangeButtonObject->SetEnabled(cash >= price);
    // Looks one step ahead. At a unit price of 100 and 350 in cash, 3 can be bought for 300, but
    // the up arrow is off because 4 would cost 400.
    ArrowUpButtonObject->SetEnabled(cash >= GetPaperKorvelPrice(paperKorvelCount_ + 1));
    ArrowDownButtonObject->SetEnabled(paperKorvelCount_ > DefaultPaperKorvelCount);
}

void PaperKorvel::ConfirmPurchase() {
    DataObject::ConfirmMessage question;
    question.TextValue = Resources::FarsiText::KharideOragheBahadar;
    // The amount is read when the action runs, not when the question is built.
    question.Action = [dialog = Handle<PaperKorvel>(this)] { dialog->BuyPaperKorvel(); };
    Views().ShowMessage(MessageViewType::Confirm, question);
}

void PaperKorvel::BuyPaperKorvel() {
    Game().SetPlayerPaperKorvel(paperKorvelCount_);
    // Puts the choice back to the default and weighs the buttons against the player's cash again.
    FillViewItems();
}

}  // namespace Korvel::GamePlay::Dialog
