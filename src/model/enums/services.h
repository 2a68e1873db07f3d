// Values shared with the server, event databases and the ad service.
#pragma once

#include "kit/build_enums.h"
#include "model/enums/define_enum.h"

namespace Korvel {
// clang-format off

// The two leaderboard requests: the player's own place, and the top list.
KORVEL_ENUM(TopPlayerType,
    (PlayerPosition, 0)
    (TopPlayer, 10))

// The rows of an event's basic-information table.
KORVEL_ENUM(BasicInformationType,
    (DefaultPlayerKorvelSafeCapacity, 10)
    (DefaultCash, 20)
    (CurrencyName, 30))

// The places that offer a rewarded video.
KORVEL_ENUM(VideoAdsPlacementType,
    (StoreFreeGold, 0)
    (MessageFreeGold, 1))

// clang-format on
}  // namespace Korvel
