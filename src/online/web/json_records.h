// The server's replies. Each field is named as its JSON key, and times are milliseconds since 1970 UTC.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/records/event.h"
#include "platform/date_time.h"

namespace Korvel::JSONDataObject {

struct Version {
    std::string versionID;
    bool isEnable = false;
    std::string name;
    // The build number. A reply without a version leaves it at 0, which is newer than no build.
    int version = 0;
    int platform = 0;
    bool isForce = false;
    std::string description;
};

struct Event {
    std::string eventID;
    std::string name;
    std::string description;
    std::string helpText;
    std::int64_t startDate = 0;
    std::int64_t endDate = 0;
    bool isEnable = true;

    std::shared_ptr<DataObject::Event> ToEventDataObject() const;
};

struct ServerLoading {
    Version version;
    std::int64_t serverTime = 0;
    std::vector<Event> events;

    Platform::DateTime ServerDateTime() const;
};

struct ServerLoadingResult {
    bool Status = false;
    JSONDataObject::ServerLoading ServerLoading;
};

struct UTCDateTime {
    int year = 0;
    int mon = 0;
    int mday = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    static UTCDateTime From(Platform::DateTime time);
    // The zero time when the numbers name no day.
    Platform::DateTime DateTime() const;
};

struct TopPlayerItem {
    std::string playerID;
    std::string name;
    int avatarID = 0;
    int rank = 0;
    int tempOrderNumber = 0;
    std::int64_t totalAssetsPrice = 0;
    int goodGradeCount = 0;
};

struct TopPlayer {
    bool status = false;
    // The caller's id and place.
    std::string playerID;
    int order = 0;
    UTCDateTime utcDateTime;
    std::vector<TopPlayerItem> players;
};

struct ServerError {
    static constexpr std::int64_t WrongDateCode = 0;

    std::int64_t code = WrongDateCode;
    std::string fields;
};

struct EventPlayerWinner {
    int Id = 0;
    std::string eventID;
    std::string playerID;
    std::string name;
    std::int64_t korvel = 0;

    DataObject::EventPlayerWinner ToDataObject() const;
};

struct EventPlayerWinnerResult {
    bool Status = false;
    std::vector<EventPlayerWinner> players;
};

struct DisableEventPlayerResult {
    bool Status = false;
    std::string Message;
};

}  // namespace Korvel::JSONDataObject
