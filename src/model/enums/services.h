// Values shared with the server, event databases and the build settings.
#pragma once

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

// The app store that a build is made for. The server also knows 3 and 5, two further channels.
KORVEL_ENUM(MarketType,
    (Cafebazaar, 0)
    (AppleAppStore, 1)
    (IranAppleAppStore, 2)
    (GooglePlay, 4))

// The places that offer a rewarded video.
KORVEL_ENUM(VideoAdsPlacementType,
    (StoreFreeGold, 0)
    (MessageFreeGold, 1))

// The input device that the game is set for.
KORVEL_ENUM(InputType,
    (Touch, 0)
    (Mouse, 10))

// clang-format on
}  // namespace Korvel
