// The tasks of pending operations, and what gold and mini-games do to them.
#include <algorithm>
#include <initializer_list>

#include "kit/fa.h"
#include "model/facade/data_object_controller.h"
#include "model/facade/helpers.h"
#include "model/facade/operation_kinds.h"
#include "model/records/periods.h"
#include "platform/environment.h"

namespace Korvel::DataObject {
namespace {

// How an item's actions find their operation again, since much may have happened before they run.
struct OperationLink {
    // Find tests this handle first, since an item can outlive the controller. FinishAction
    // dereferences it only after Find has returned an operation.
    Engine::Handle<DataObjectController> Game;
    // Points into the table behind OperationKinds(), so that table must live as long as the items
    // do.
    const OperationKind* Kind;
    std::pair<int, int> Key;

    // Lists the kind's operations anew and searches them by key. The result is empty when the
    // controller is gone, when it has travelled, or when the request is no longer pending. A copy
    // is returned because the list dies with this call.
    std::optional<PendingOperation> Find() const {
        if (!Game || Game->HasTravelled()) return std::nullopt;
        // No country is given, since the link does not remember which one its item was built for.
        const auto operations = Kind->List(*Game, std::nullopt);
        const auto found = std::ranges::find(operations, Key, &PendingOperation::Key);
        return found == operations.end() ? std::nullopt : std::optional(*found);
    }
};

// Gives the age in seconds at which a request counts as done. With a length of 300 and no
// DoneSecond that is 300; with a DoneSecond of 240 it is 240, and the length stays 300.
int DoneSecondOf(const PendingOperation& operation) {
    return operation.DoneSecond.value_or(operation.LengthSecond);
}

// Copies the operation's values into a new item and attaches the two actions. The copied values do
// not follow later changes; the actions look the operation up again each time they run.
OperationTaskPtr BuildItem(DataObjectController& game, const OperationKind& kind, const PendingOperation& operation) {
    auto item = std::make_shared<OperationTaskListViewItem>();
    item->TaskType = kind.TaskType;
    item->Type = kind.Type;
    item->Source = operation.Source;
    item->Id = operation.Id;
    item->RowNumber = operation.RowNumber;
    item->OriginalTitle = operation.Name;
    item->Title = Fa::ToFaString(operation.Title.value_or(operation.Name));
    item->CompleteTitle = Fa::ToFaString(kind.CompleteTitle);
    item->Picture = operation.Picture;
    item->MiniGamePlayLastTime = operation.MiniGamePlayLastTime;
    item->MiniGamePlayCount = operation.MiniGamePlayCount;
    item->OperationFactor = operation.OperationFactor;

    const TaskProgressPtr progress = item->TaskListViewItemProgress;
    progress->ProgressLength = operation.LengthSecond;
    // Measured against the done age, while the length above is LengthSecond, so the two calls must
    // not be given the same value blindly.
    progress->ProgressCurrentValue = Periods::Progress(operation.RequestTime, DoneSecondOf(operation));
    progress->HasAlert = true;
    progress->ProgressAlertValue = Tuning().MonthSecond;

    const OperationLink link{game, &kind, operation.Key};
    // Captures the progress object and not the item: an item holding a shared pointer to itself in
    // its own action would never be freed. When the operation is no longer found, the old length
    // stays.
    item->RefreshProgressLengthAction = [link, progress] {
        if (const auto pending = link.Find()) progress->ProgressLength = pending->LengthSecond;
    };
    // Finishes a request by making it old enough, not by handing out its reward; that is left to
    // CollectOperation. With a done age of 300 seconds, a call at 12:00:00 stores 11:55:00 as the
    // request time. Returns false, with nothing stored, if the request is no longer pending.
    item->FinishAction = [link] {
        const auto pending = link.Find();
        if (!pending) return false;
        const auto requestTime = Platform::UtcNow().AddSeconds(-DoneSecondOf(*pending));
        link.Kind->Store(*link.Game, pending->Source, {.takeRequestTime = requestTime});
        return true;
    };
    return item;
}

// For the given kinds, or for all when none is given.
std::vector<OperationTaskPtr> BuildItems(DataObjectController& game, std::initializer_list<TaskType> types,
                                         std::optional<CountryType> country = {}) {
    std::vector<OperationTaskPtr> items;
    for (const auto& kind : OperationKinds()) {
        // An empty list of types means no filter, which is how GetAllOperationTaskProgressItems
        // asks for every kind.
        if (!std::empty(types) && std::ranges::count(types, kind.TaskType) == 0) continue;
        for (const auto& operation : kind.List(game, country)) items.push_back(BuildItem(game, kind, operation));
    }
    return items;
}

// Meant for kinds with at most one request at a time: it returns the first item, or null when
// there is none.
OperationTaskPtr BuildOnlyItem(DataObjectController& game, TaskType type) {
    const auto items = BuildItems(game, {type});
    return items.empty() ? nullptr : items.front();
}

}  // namespace

// Replaces the whole list with newly built items, so items taken from the old list are no longer
// the ones in it.
void DataObjectController::ReloadAllOperationTaskProgressItems(CountryType country) {
    OperationTaskListViewItems = GetAllOperationTaskProgressItems(country);
}

std::vector<OperationTaskPtr> DataObjectController::GetAllOperationTaskProgressItems(CountryFilter country) {
    auto items = BuildItems(*this, {}, country);
    // Sorts by full length, not by time left. The sort must be stable to keep the order of the
    // kinds table among equals: lengths 60, 30 and 60 become 30 and then the two 60s in their
    // former order.
    std::ranges::stable_sort(
        items, {}, [](const OperationTaskPtr& item) { return item->TaskListViewItemProgress->ProgressLength; });
    return items;
}

OperationTaskPtr DataObjectController::GetResidenceEstateOperationTaskListViewItem() {
    return BuildOnlyItem(*this, TaskType::ResidenceEstateRequest);
}

OperationTaskPtr DataObjectController::GetPlayerBankAccountOperationTaskListViewItem() {
    return BuildOnlyItem(*this, TaskType::BankAccountRequest);
}

std::vector<OperationTaskPtr> DataObjectController::GetPlayerVisaRequestOperationTaskListViewItems() {
    return BuildItems(*this, {TaskType::CountryVisaRequest});
}

// The items follow the order of the kinds table, not the order in which the types are named here.
std::vector<OperationTaskPtr> DataObjectController::GetPlayerProfileCardOperationTaskListViewItems() {
    return BuildItems(*this,
                      {TaskType::NationalCardRequest, TaskType::BirthCertificateRequest, TaskType::PassportRequest});
}

std::vector<OperationTaskPtr> DataObjectController::GetPlayerEmployeeOperationTaskListViewItems(CountryFilter country) {
    return BuildItems(*this, {TaskType::PlayerEmployee}, country);
}

std::vector<OperationTaskPtr> DataObjectController::GetPlayerBusinessesOperationTaskListViewItems(
    CountryFilter country) {
    return BuildItems(*this, {TaskType::PlayerBusiness}, country);
}

std::vector<OperationTaskPtr> DataObjectController::GetPlayerEducationOperationTaskListViewItems(
    CountryFilter country) {
    return BuildItems(*this, {TaskType::PlayerEducation}, country);
}

std::vector<OperationTaskPtr> DataObjectController::GetPlayerGoodGradeOperationTaskListViewItems(
    CountryFilter country) {
    return BuildItems(*this, {TaskType::CharitySupport}, country);
}

std::vector<OperationTaskPtr> DataObjectController::GetPlayerAssetOperationTaskListViewItems(CountryFilter country) {
    return BuildItems(*this, {TaskType::PlayerAssets}, country);
}

// Picks the operation with the least time left, in any country. The list arrives sorted by length
// and min_element keeps the first of equals, so on a tie the shorter operation wins. Null when
// nothing is pending.
OperationTaskPtr DataObjectController::GetFirstOpenOperationTaskListViewItem() {
    const auto items = GetAllOperationTaskProgressItems(std::nullopt);
    const auto first = std::ranges::min_element(items, {}, [](const OperationTaskPtr& item) {
        return item->TaskListViewItemProgress->RemainingProgressValue();
    });
    return first == items.end() ? nullptr : *first;
}

void DataObjectController::SetOperationMiniGameStatus(TaskType taskType, const DataObjectPtr& source,
                                                      std::optional<int> playCount,
                                                      std::optional<float> operationFactor) {
    const auto kinds = OperationKinds();
    const auto kind = std::ranges::find(kinds, taskType, &OperationKind::TaskType);
    // An unknown task type leaves before the record is touched, so memory and store stay in step.
    if (kind == kinds.end()) return;

    // Jobs, assets and the like carry the mini-game values themselves, while a country keeps those
    // of its visa request in fields of its own. A source that is neither is changed through Store
    // alone.
    if (const auto record = As<OperationBase>(source)) {
        Assign(record->OperationFactor, operationFactor);
        Assign(record->MiniGamePlayCount, playCount);
    } else if (const auto country = As<Country>(source)) {
        Assign(country->VisaOperationFactor, operationFactor);
        Assign(country->VisaMiniGamePlayCount, playCount);
    }
    // The play time is set to now on each call, even when the count and the factor are both empty.
    kind->Store(*this, source,
                {.miniGamePlayLastTime = Platform::UtcNow(),
                 .miniGamePlayCount = playCount,
                 .operationFactor = operationFactor});
}

}  // namespace Korvel::DataObject
