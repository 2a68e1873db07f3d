// Takes gold for an operation, an accountant, a country or a failed quiz.
#include "gameplay/message/pay_gold.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/main.h"
#include "gameplay/game_play_controller.h"
#include "gameplay/message/quiz_pass_buyer.h"
#include "gameplay/tasks/tasks.h"
#include "gameplay/view_controller.h"

namespace Korvel::GamePlay::Message {
namespace {

using DataObject::PayGoldMessage;

// Sells four kinds of things for gold, with Price as the single judge of whether an offer still
// stands and what it costs. Fill and Frame show its result, and Pay asks it once more, checks the
// player's gold and then calls the one purchase function that fits the offer's type. The rows and
// the quiz dialog are looked up anew each time, because they can go while the message is open.
GamePlayController& Root() {
    return *GamePlayController::Instance;
}

Handle<OperationTaskListViewRow> OperationRow(const PayGoldMessage& offer) {
    return Root().TasksObject->FindOperationRow(*As<DataObject::TaskListViewItem>(offer.Object));
}

Handle<IncomeTaskListViewRow> IncomeRow(const PayGoldMessage& offer) {
    return Root().TasksObject->FindIncomeRow(*As<DataObject::TaskListViewItem>(offer.Object));
}

// Gives null when the scene object is not a QuizPassBuyer; Price reads that as an offer that has
// gone.
QuizPassBuyer* QuizOf(const PayGoldMessage& offer) {
    return dynamic_cast<QuizPassBuyer*>(offer.SceneObject.Get());
}

void FinishOperation(const PayGoldMessage& offer, int price) {
    const auto row = OperationRow(offer);
    // FinishProgress comes before the charge, so a row that is missing or refuses to finish costs
    // nothing.
    if (!row || !row->FinishProgress()) return;
    Game().AddPlayerGold(-price);
    Root().RefreshHomeOperationTasks();
}

void HireAccountant(const PayGoldMessage& offer, int price) {
    const auto row = IncomeRow(offer);
    // As with an operation, the accountant must be activated before any gold is taken.
    if (!row || !row->IncomeTaskListViewItem()->ActiveAutoAction()) return;
    Game().AddPlayerGold(-price);
    row->SetAutoResetProgressAndRefresh();
}

void BuyCountry(const PayGoldMessage& offer, int price) {
    const int countryId = As<DataObject::Country>(offer.Object)->Id;
    Game().AddPlayerGold(-price);
    Game().SavePlayerCountry(countryId, {.isBuy = true});
    Root().RefreshCountryList();
}

void PassQuiz(const PayGoldMessage& offer, int price) {
    // Used without a null check, which holds only because Pay calls Price just before and stops
    // when that finds no dialog.
    QuizPassBuyer* dialog = QuizOf(offer);
    Game().AddPlayerGold(-price);
    dialog->PassQuiz();
}

// What Pay takes now; none once the offer has gone. The game goes on behind the message: an operation's price falls
// as it runs, and the offer ends with it.
std::optional<int> Price(const PayGoldMessage& offer) {
    switch (offer.Type) {
        case PayGoldMessageType::CompleteOperation: {
            const auto row = OperationRow(offer);
            if (!row || !row->IsWaiting()) return std::nullopt;
            // The price can fall below the offer but not rise above it: offered at 10, a row that
            // now costs 7 gives 7, and one that costs 12 still gives 10.
            return std::min(offer.GoldCount(), row->OperationTaskListViewItem()->GoldCount());
        }
        case PayGoldMessageType::AutoCalculateIncome:
            if (!IncomeRow(offer)) return std::nullopt;
            break;
        case PayGoldMessageType::BuyCountry:
            break;
        case PayGoldMessageType::EducationQuizPass:
            if (QuizPassBuyer* dialog = QuizOf(offer); !dialog || !dialog->CanPassQuiz()) return std::nullopt;
            break;
    }
    return offer.GoldCount();
}

}  // namespace

void PayGold::Init() {
    MessageBase::Init();
    PayButtonObject->OnAction.Subscribe(this, &PayGold::Pay);
}

void PayGold::Fill() {
    const auto& offer = SelectedObject<PayGoldMessage>();
    // An offer that has already gone shows its original price until Frame hides the message.
    GoldCountTextMesh->SetText(std::to_string(Price(offer).value_or(offer.GoldCount())));
    TextValueTextMesh->SetText(offer.TextValue);
}

// The price shown is the price that Pay takes, and an offer that has gone takes the message with it.
void PayGold::Frame() {
    // Without a payload there is no offer to price, so the frame is skipped.
    if (!HasSelectedObject()) return;
    const std::optional<int> price = Price(SelectedObject<PayGoldMessage>());
    if (!price) return Views().HideMessage(MessageViewType::PayGold);
    GoldCountTextMesh->SetText(std::to_string(*price));
}

void PayGold::Pay() {
    // A copy, so the purchase does not depend on the payload staying in place while it runs.
    const PayGoldMessage offer = SelectedObject<PayGoldMessage>();
    const std::optional<int> price = Price(offer);
    if (!price) return Views().HideMessage(MessageViewType::PayGold);
    // Gold equal to the price is enough: 50 buys at 50, and 49 leads to the other message with
    // nothing taken.
    if (Game().Player.GoldCount < *price) {
        Views().ShowMessage(MessageViewType::NotEnoughCash);
        return;
    }
    switch (offer.Type) {
        case PayGoldMessageType::CompleteOperation:
            FinishOperation(offer, *price);
            break;
        case PayGoldMessageType::AutoCalculateIncome:
            HireAccountant(offer, *price);
            break;
        case PayGoldMessageType::BuyCountry:
            BuyCountry(offer, *price);
            break;
        case PayGoldMessageType::EducationQuizPass:
            PassQuiz(offer, *price);
            break;
    }
    Hide(true);
}

}  // namespace Korvel::GamePlay::Message
