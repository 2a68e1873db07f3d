// Takes gold for an operation, an accountant, a country or a failed quiz.
#include "gameplay/message/pay_gold.h"

#include <algorithm>
#include <string>

#include "app/main.h"
#include "gameplay/game_play_controller.h"
#include "gameplay/message/quiz_pass_buyer.h"
#include "gameplay/tasks/tasks.h"
#include "gameplay/view_controller.h"

namespace Korvel::GamePlay::Message {
namespace {

using DataObject::PayGoldMessage;

GamePlayController& Root() {
    return *GamePlayController::Instance;
}

void FinishOperation(const PayGoldMessage& offer) {
    const auto row = Root().TasksObject->FindOperationRow(*As<DataObject::TaskListViewItem>(offer.Object));
    if (!row) return;
    // The price falls while the player thinks.
    const int price = std::min(offer.GoldCount(), row->OperationTaskListViewItem()->GoldCount());
    if (!row->FinishProgress()) return;
    Game().AddPlayerGold(-price);
    Root().RefreshHomeOperationTasks();
}

void HireAccountant(const PayGoldMessage& offer) {
    const auto row = Root().TasksObject->FindIncomeRow(*As<DataObject::TaskListViewItem>(offer.Object));
    if (!row || !row->IncomeTaskListViewItem()->ActiveAutoAction()) return;
    Game().AddPlayerGold(-offer.GoldCount());
    row->SetAutoResetProgressAndRefresh();
}

void BuyCountry(const PayGoldMessage& offer) {
    const int countryId = As<DataObject::Country>(offer.Object)->Id;
    Game().AddPlayerGold(-offer.GoldCount());
    Game().SavePlayerCountry(countryId, {.isBuy = true});
    Root().RefreshCountryList();
}

void PassQuiz(const PayGoldMessage& offer) {
    auto* dialog = dynamic_cast<QuizPassBuyer*>(offer.SceneObject.Get());
    if (!dialog || !dialog->CanPassQuiz()) return;
    Game().AddPlayerGold(-offer.GoldCount());
    dialog->PassQuiz();
}

}  // namespace

void PayGold::Init() {
    MessageBase::Init();
    PayButtonObject->OnAction.Subscribe(this, &PayGold::Pay);
}

void PayGold::Fill() {
    const auto& offer = SelectedObject<PayGoldMessage>();
    GoldCountTextMesh->SetText(std::to_string(offer.GoldCount()));
    TextValueTextMesh->SetText(offer.TextValue);
}

void PayGold::Pay() {
    const PayGoldMessage offer = SelectedObject<PayGoldMessage>();
    if (Game().Player.GoldCount < offer.GoldCount()) {
        Views().ShowMessage(MessageViewType::NotEnoughCash);
        return;
    }
    switch (offer.Type) {
        case PayGoldMessageType::CompleteOperation:
            FinishOperation(offer);
            break;
        case PayGoldMessageType::AutoCalculateIncome:
            HireAccountant(offer);
            break;
        case PayGoldMessageType::BuyCountry:
            BuyCountry(offer);
            break;
        case PayGoldMessageType::EducationQuizPass:
            PassQuiz(offer);
            break;
    }
    Hide(true);
}

}  // namespace Korvel::GamePlay::Message
