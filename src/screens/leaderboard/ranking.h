// How the rows of a leaderboard reply are numbered and ordered.
#pragma once

#include <string>
#include <vector>

#include "online/web/json_records.h"

namespace Korvel::GamePlay::Ranking {

using Rows = std::vector<JSONDataObject::TopPlayerItem>;

// Ranks the rows from 1 in the server's order. Neighbours with equal assets share a rank.
Rows TopPlayers(Rows rows);

// Numbers the rows from 1 by good grades and then assets, in tempOrderNumber, and counts their ranks from that of
// `own`, which is added if it is missing. When `own` has no id, the server's ranks serve for both.
Rows AroundPlayer(Rows rows, const JSONDataObject::TopPlayerItem& own);

}  // namespace Korvel::GamePlay::Ranking
