// What the board does for an operation row: announcing its end, and handing over what the player has waited for.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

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
using Item = DataObject::TaskListViewItem;
using Notice = InternalNotificationType;

// The ticker's entry for a finished operation.
struct ReadyNotice {
    // The key that NoticeOf searches by. The first match wins, so a task type should have one
    // entry.
    TaskType Task;
    // Used again by CollectOperation to find the entry that it removes.
    Notice Type;
    // "{0}" stands for the task's title. Without a text nothing is announced.
    std::string_view Text;
    // When false, collecting leaves the ticker's entry in place, as for a bank account and a
    // charity.
    bool IsRemovedByCollecting = true;
};

// A task type that is not in the table finishes without a notice. PlayerAssets is listed with an
// empty text, so it finishes silently as well.
constexpr ReadyNotice ReadyNotices[] = {
    {TaskType::PlayerEmployee, Notice::EmployeeOperation, FarsiText::EmployeeIsReadyFormat},
    {TaskType::PlayerBusiness, Notice::BusinessOperation, FarsiText::BusinessIsReadyFormat},
    {TaskType::PlayerEducation, Notice::EducationOperation, FarsiText::DoreTahsilieShomaBePayanResidehAst},
    {TaskType::BankAccountRequest, Notice::BankAccountOperation, FarsiText::HesabebankiShomaAmadehShodehAst, false},
    {TaskType::NationalCardRequest, Notice::NationalCardRequestOperation, FarsiText::KarteMeliShomaAmadehShodehAst},
    {TaskType::BirthCertificateRequest, Notice::BirthCertificateRequestOperation,
     FarsiText::ShenasnamehShomaAmadehShodehAst},
    {TaskType::ResidenceEstateRequest, Notice::ResidenceEstateRequestOperation,
     FarsiText::MahaleSokoonateJadidAmadehShodehAst},
    {TaskType::PassportRequest, Notice::PassportRequestOperation, FarsiText::PassportShomaAmadehShodehAst},
    {TaskType::PlayerAssets, Notice::PlayerAssetsOperation, {}},
    {TaskType::CharitySupport, Notice::CharitySupport, "مدال حمایت از {0} آماده است", false},
};

// Returns a pointer into the constant table, which stays valid, or null for an unlisted type.
// Callers must check for null.
const ReadyNotice* NoticeOf(const Item& item) {
    const auto* notice = std::ranges::find(ReadyNotices, item.TaskType, &ReadyNotice::Task);
    return notice == std::end(ReadyNotices) ? nullptr : notice;
}

// A residence, a bank account and a document have the id 0.
int NoticeSourceOf(const Item& item) {
    // A charity may be supported twice at once, so its entries are told apart by the id of the
    // support and not by that of the item.
    const auto support = As<DataObject::PlayerGoodGrade>(item.Source);
    return support ? support->PlayerGoodGradeId : item.Id;
}

}  // namespace

// The price is read at the moment of the touch, and the message keeps that figure while the
// counter runs on.
void Tasks::OfferFinish(OperationTaskListViewRow& row) {
    Hub().TouchedTaskOperationComplete();
    AskForGold(PayGoldMessageType::CompleteOperation, row, row.OperationTaskListViewItem()->GoldCount(),
               FarsiText::InAmaliatRaHaminAlanTamamKonid);
}

// Tells the hub first, for every kind of operation, and queues a ticker entry only where the table
// has a text.
void Tasks::OperationCompleted(TaskListViewRow& row, bool /*isAutoReset*/) {
    const Item& item = *row.TaskListViewItem;
    Hub().TaskOperationRowProgressCompleted();
    if (item.TaskType == TaskType::PlayerEmployee) Hub().PlayerEmployeeOperationCompleted();

    const ReadyNotice* notice = NoticeOf(item);
    if (!notice || notice->Text.empty()) return;
    // A document's unread "under way" entry has the same type and source, and would keep this one out.
    if (!item.Source) Game().RemoveNotification(notice->Type, item.Id);
    // Whatever source id is used here must be used by CollectOperation too, or the entry would
    // outlive the collecting. The title is passed for every text, as fmt ignores an argument that
    // the text does not use.
    Notify(TaskCategory::Operation, notice->Type, NoticeSourceOf(item),
           Fa::ToFaString(fmt::format(fmt::runtime(notice->Text), item.OriginalTitle)));
}

void Tasks::CollectOperation(TaskListViewRow& row) {
    const Item& item = *row.TaskListViewItem;
    // The effect is placed over the row's collect panel, so it must start while the row still
    // exists.
    row.PlayCollectParticle();
    if (const ReadyNotice* notice = NoticeOf(item); notice && notice->IsRemovedByCollecting) {
        Game().RemoveNotification(notice->Type, NoticeSourceOf(item));
    }

    // The facade hands the result over before StartJob, which has the income list built again from
    // what the facade then holds.
    Game().CollectOperation(item);
    // Only an employee's or a business's operation leads to a job with an income; for other
    // sources the cast gives null.
    if (As<DataObject::JobBase>(item.Source)) StartJob(item);
    AudioController::Instance->PlayTakeOperationCompleted();
    // Comes last because it replaces every operation row, after which neither row nor item may be
    // used here.
    RefreshOperationTasks();
}

// Expects the item's source to be a job, which CollectOperation has checked. Moves the player on
// from the finished operation to the income that it opens up.
void Tasks::StartJob(const Item& item) {
    const JobPtr job = As<DataObject::JobBase>(item.Source);
    Hub().MoveJobOperationToIncomeList();
    // Needed here, as AddTaskItem only counts and shows the badge for an income and does not
    // rebuild the list.
    RefreshIncomeTasks();
    GamePlayController::Instance->RefreshPlayerBasicInfo();
    // Nothing removes this entry by id later, so it is of the kind that leaves the ticker by
    // itself.
    Notify(TaskCategory::Income, IncomeNotificationType(item), 0,
           Fa::ToFaString(fmt::format(FarsiText::EmployeeIsAddedInIncomeList, job->Name())), TaskItemRemoveType::Auto);
    // Counted before the income tab is opened, since ShowIncomeTab is what clears the count.
    Hub().AddTaskItem(TaskCategory::Income);
    Views().ShowGamePlayHomeWithIncomeTask();
}

}  // namespace Korvel::GamePlay
