// Dense numbering of leaderboard rows.
#include "screens/leaderboard/ranking.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "model/saturating.h"

namespace Korvel::GamePlay::Ranking {
namespace {

using Row = JSONDataObject::TopPlayerItem;

// Stable, so rows with the same rank keep the order in which the server sent them.
void SortByRank(Rows& rows) {
    std::ranges::stable_sort(rows, {}, &Row::rank);
}

// A row takes the next number unless its score is that of the row before it.
template <class Score>
void NumberDensely(Rows& rows, int Row::*number, Score score) {
    int count = 0;
    const Row* previous = nullptr;
    for (Row& row : rows) {
        // Assets of 900, 900 and 700 give 1, 1 and 2. Only neighbours are compared, so the rows
        // must be sorted beforehand.
        if (!previous || score(row) != score(*previous)) ++count;
        row.*number = count;
        previous = &row;
    }
}

}  // namespace

Rows TopPlayers(Rows rows) {
    SortByRank(rows);
    NumberDensely(rows, &Row::rank, std::mem_fn(&Row::totalAssetsPrice));
    return rows;
}

Rows AroundPlayer(Rows rows, const Row& own) {
    if (own.playerID.empty()) {
        SortByRank(rows);
        for (Row& row : rows) row.tempOrderNumber = row.rank;
        return rows;
    }
    // Searched anew at each use, since adding a row and sorting both move the rows.
    const auto findOwn = [&] { return std::ranges::find(rows, own.playerID, &Row::playerID); };
    if (findOwn() == rows.end()) rows.push_back(own);

    const auto score = [](const Row& row) { return std::pair(row.goodGradeCount, row.totalAssetsPrice); };
    // Greater puts the best first: more good grades win, and assets decide between equal grades.
    std::ranges::stable_sort(rows, std::greater(), score);
    NumberDensely(rows, &Row::tempOrderNumber, score);
    const int ownNumber = findOwn()->tempOrderNumber;
    // Shifts the numbers so that the player's row lands on own.rank. With own.rank 57 and the
    // player numbered 2, rows 1, 2 and 3 get ranks 56, 57 and 58.
    for (Row& row : rows) row.rank = Saturating::AddInt(own.rank, row.tempOrderNumber - ownNumber);
    return rows;
}

}  // namespace Korvel::GamePlay::Ranking
