// Requests to the game's server and the outcome of a call. Field names are the keys on the wire, in their order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/enums/services.h"
#include "model/records/data_object.h"

namespace Korvel::DataObject {

struct ServerError {
    bool HasError = false;
    // What to show to the player.
    std::string Message;
};

// The leaderboard request outside an event.
struct GetTopPlayerByTypeData {
    TopPlayerType topPlayerType{};
    std::string playerId;
    std::string name;
    int avatarId = 0;
    std::int64_t totalAssetsPrice = 0;
    int goodGradeCount = 0;
    std::string phoneNumber;
    std::string email;
    int recordCount = 0;
    int platformType = 0;
    std::string bundleVersion;
    int marketType = 0;
    // Milliseconds since 1970.
    std::int64_t utcTime = 0;
};

// The leaderboard request inside an event.
struct GetEventTopPlayerByTypeData {
    std::string EventId;
    ::Korvel::TopPlayerType TopPlayerType{};
    std::string EventPlayerId;
    std::string Name;
    int AvatarId = 0;
    std::int64_t TotalAssetsPrice = 0;
    int GoodGradeCount = 0;
    std::string PhoneNumber;
    std::string Email;
    int RecordCount = 0;
    std::int64_t utcTime = 0;
};

// The envelope in which either request travels.
struct ServerPayloadData {
    std::string data;
};

// Further shapes of a reply. The web client reads its own wire records instead.
struct TopPlayer : DataObjectBase {
    int PlayerId = 0;
    std::int64_t TotalAssetsPrice = 0;
};

struct ServerResponseBase {
    bool hasError = false;
    std::string message;
};

struct GetTopPlayerByTypeServerResponse : ServerResponseBase {
    std::string playerID;
    std::vector<TopPlayer> players;
    int order = 0;
};

struct StringServerResponse : ServerResponseBase {
    std::string data;
};

}  // namespace Korvel::DataObject
