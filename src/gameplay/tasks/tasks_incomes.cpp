// What the board does for an income row: collecting, accountants and experience.
#include <fmt/format.h>

#include "app/audio_controller.h"
#include "app/main.h"
#include "gameplay/game_play_controller.h"
#include "gameplay/tasks/tasks.h"
#include "gameplay/view_controller.h"
#include "kit/fa.h"
#include "kit/farsi_text.h"

namespace Korvel::GamePlay {
namespace {

namespace FarsiText = Resources::FarsiText;

// Pays out what jobs earn, and handles the offers of an accountant and of more experience. A
// finished counter either queues a notification and waits for the collect button, or, if it
// restarts by itself, is collected at once. Both ways ask the job's CalculateIncome, and only a
// success is passed on to the hub and the player's figures. An accountant is offered for gold
// through a message, while experience is paid for in cash on the spot.
void AnnounceIncome(const JobPtr& job) {
    Hub().TakeIncome(job);
    GamePlayController::Instance->RefreshPlayerBasicInfo();
}

// Its step may wait behind others for a long time, and a refusal must never go unexplained.
bool WillGuideExplainFullSafe() {
    // During an event the guide is not counted on, so CollectIncome shows its dialog even if that
    // tutorial step is still active.
    return !Game().IsInEvent() &&
           GamePlayController::Instance->GetIsTutorialActiveForDisplay(TutorialViewType::AfterCashSafeCapacityIsFull);
}

}  // namespace

// Queuing and removing both take the type from here, so that CollectIncome finds the entry that
// IncomeCompleted made.
InternalNotificationType Tasks::IncomeNotificationType(const DataObject::TaskListViewItem& item) {
    return item.TaskType == TaskType::PlayerEmployee ? InternalNotificationType::EmployeeIncome
                                                     : InternalNotificationType::BusinessIncome;
}

void Tasks::IncomeCompleted(TaskListViewRow& row, bool isAutoReset) {
    const DataObject::TaskListViewItem& item = *row.TaskListViewItem;
    if (!isAutoReset) {
        Hub().PlayerIncomeIsReady();
        // The entry is of the manual kind, and stays until CollectIncome removes it by type and
        // id.
        Notify(TaskCategory::Income, IncomeNotificationType(item), item.Id,
               Fa::ToFaString(fmt::format(FarsiText::EmployeeIncomeIsReadyFormat, item.OriginalTitle)));
        return;
    }

    // Restarting the counter here is what lets the facade pay the rest of a long absence in one sum.
    const JobPtr job = As<DataObject::JobBase>(item.Source);
    const bool isCollected = job->CalculateIncome(1);
    // The counter restarts even when the income was refused; only the announcement depends on the
    // result.
    row.ProgressRun();
    if (isCollected) AnnounceIncome(job);
}

void Tasks::CollectIncome(TaskListViewRow& row) {
    const DataObject::TaskListViewItem& item = *row.TaskListViewItem;
    const JobPtr job = As<DataObject::JobBase>(item.Source);
    // A refusal means that the safe is full. The timer is then not restarted, so the collect
    // button stays and the player can try again.
    if (job->CalculateIncome(1)) {
        AudioController::Instance->PlayCalculateIncome();
        row.PlayCollectParticle();
        row.ProgressRun();
        AnnounceIncome(job);
    } else if (!WillGuideExplainFullSafe()) {
        Views().ShowKorvelSafeCapacityIsFullDialog();
    }
    Game().RemoveNotification(IncomeNotificationType(item), item.Id);
}

void Tasks::OfferAccountant(IncomeTaskListViewRow& row) {
    Hub().TouchedTaskIncomeAccountants();
    const JobPtr job = row.IncomeTaskListViewItem()->Job();
    // The hub hears of every touch, but a job that already collects by itself is not offered an
    // accountant again.
    if (job->IsAutoCalculateIncome) return;
    const int price = Game().GetJobAutoCalculateIncomeGoldCount(Game().PlayerCountryType(), job->JobType(), job->Id);
    AskForGold(PayGoldMessageType::AutoCalculateIncome, row, price, FarsiText::BarayeInShoghlHesabdarEstekhdamKonid);
}

void Tasks::RaiseExperience(IncomeTaskListViewRow& row) {
    Hub().TouchedTaskIncomeExperienceLevelUp();
    const IncomeTaskPtr item = row.IncomeTaskListViewItem();
    const JobPtr job = item->Job();
    // Cash equal to the price is enough: at a price of 500, 499 is refused and 500 goes through.
    if (Game().Player.Cash < job->ExperienceLevelUpPrice()) {
        Views().ShowMessage(MessageViewType::NotEnoughCash);
        return;
    }
    // Charged before the experience goes up, so the price is that of the level just checked.
    Game().SetPlayerCost(job->ExperienceLevelUpPrice());

    // The period is kept from before the raise, because the row needs the old and the new one to
    // adjust its running timer.
    const int periodBefore = job->IncomePeriod();
    ++job->Experience;
    Game().UpdatePlayerJob(*job, {.experience = job->Experience});
    item->RefreshFromJob();
    row.PlayExperienceLevelUpParticle();
    row.ExperienceLevelUpAndRefresh(periodBefore, job->IncomePeriod());
}

}  // namespace Korvel::GamePlay
