// The saved state of the app as a whole, and how each country and event was last left.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "kit/prefs_data_base.h"
#include "platform/date_time.h"
#include "savestore/property.h"

namespace Korvel::Data {

class Korvel final : public Tavrin::Core::PrefsDataBase {
public:
    std::string_view PropertyFormatValueName() const override;
    void ResetData() override;

    Property<bool> IsReset{this, "IsReset"};
    Property<int> LastKorvelNotificationId{this, "LastKorvelNotificationId"};
    Property<bool> IsBackgroundMusicEnable{this, "IsBackgroundMusicEnable", true};
    Property<bool> IsSoundEffectEnable{this, "IsSoundEffectEnable", true};
    Property<int> GameOpenNotificationDisplayCount{this, "GameOpenNotificationDisplayCount"};
    Property<int> PlayCount{this, "PlayCount"};

    // No default is made up for a missing or unreadable time: it would pass for a clock that has been turned back.
    std::optional<Platform::DateTime> GetExitTime(int countryId, std::string_view eventId) const;
    void SetExitTime(Platform::DateTime value, int countryId, std::string_view eventId);
    std::int64_t GetExitCash(int countryId, std::string_view eventId);
    void SetExitCash(std::int64_t value, int countryId, std::string_view eventId);
    bool IsEventTermsDue(std::string_view eventId) { return EventTermsDue(eventId).Get(); }
    void SetEventTermsDue(std::string_view eventId, bool isDue) { EventTermsDue(eventId).Set(isDue); }

private:
    Property<std::int64_t> ExitCash(int countryId, std::string_view eventId);
    Property<bool> EventTermsDue(std::string_view eventId);
};

}  // namespace Korvel::Data
