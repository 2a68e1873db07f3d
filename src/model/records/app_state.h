// The state of the app as a whole, apart from the player's progress.
#pragma once

#include <cstdint>

#include "model/records/data_object.h"

namespace Korvel::DataObject {

struct Korvel : DataObjectBase {
    // The next start deletes everything that is saved.
    bool IsReset = false;
    int LastNotificationId = 0;
    bool IsBackgroundMusicEnable = false;
    bool IsSoundEffectEnable = false;
    // The come-back reminders scheduled so far.
    int GameOpenNotificationDisplayCount = 0;
    // When the current country or event was last left, and with how much cash.
    Platform::DateTime ExitTime;
    std::int64_t ExitCash = 0;
    // The number of starts.
    int PlayCount = 0;
    // Data saved by an earlier build was found.
    bool HasOldVersion = false;
};

}  // namespace Korvel::DataObject
