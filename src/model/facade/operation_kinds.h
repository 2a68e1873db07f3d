// The eleven kinds of operation: where each finds its pending requests, and where it stores their changes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/enums/places.h"
#include "model/enums/tasks.h"
#include "model/records/pointers.h"
#include "model/updates.h"
#include "platform/date_time.h"

namespace Korvel::DataObject {

class DataObjectController;

// A running request, in the same terms whatever its kind.
struct PendingOperation {
    // Tells it from the others of its kind: an id, and a type where ids repeat.
    std::pair<int, int> Key;
    // What its task item shows and hands back.
    int Id = 0;
    int RowNumber = 0;
    DataObjectPtr Source;
    std::string Name;
    // Where it differs from the name.
    std::optional<std::string> Title;
    std::string Picture;

    Platform::DateTime RequestTime;
    int LengthSecond = 0;
    // Where it differs from the length: how old the request is once it counts as done.
    std::optional<int> DoneSecond;
    Platform::DateTime MiniGamePlayLastTime;
    int MiniGamePlayCount = 0;
    float OperationFactor = 1;
};

struct OperationKind {
    ::Korvel::TaskType TaskType;
    TaskOperationType Type;
    // The text of the collect button.
    const char* CompleteTitle;
    std::vector<PendingOperation> (*List)(const DataObjectController& game, std::optional<CountryType> country);
    // Stores the request time and the mini-game values of the update.
    void (*Store)(DataObjectController& game, const DataObjectPtr& source, const RequestUpdate& update);
};

// In the order in which operations of equal length are listed.
std::span<const OperationKind> OperationKinds();

}  // namespace Korvel::DataObject
