// Ranking, left to SQLite's window functions.
#include "server/leaderboards.h"

#include <algorithm>

namespace LocalServer {
namespace {

// Rank gives equal scores the same number and leaves no gap; Position breaks ties by Id, so no two
// rows of a board share one. Scores of 5 grades with 100 assets, the same again, and 4 with 900
// get ranks 1, 1, 2 and positions 1, 2, 3. The view is temporary and has to be made on each
// connection.
constexpr char Schema[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS Score (
        Id INTEGER PRIMARY KEY,
        Board TEXT NOT NULL,
        PlayerId TEXT NOT NULL,
        Name TEXT NOT NULL,
        AvatarId INTEGER NOT NULL,
        GoodGrades INTEGER NOT NULL,
        Assets INTEGER NOT NULL,
        UNIQUE (Board, PlayerId)
    );
    CREATE TEMP VIEW Ranking AS SELECT *,
        dense_rank() OVER (PARTITION BY Board ORDER BY GoodGrades DESC, Assets DESC) AS Rank,
        row_number() OVER (PARTITION BY Board ORDER BY GoodGrades DESC, Assets DESC, Id) AS Position
    FROM Score;
)";

}  // namespace

Leaderboards::Leaderboards(const std::filesystem::path& file) : database_(file, Platform::Database::Mode::Create) {
    database_.ExecuteScript(Schema);
}

std::string Leaderboards::NewPlayerId() {
    // Twelve random bytes, written as 24 lower-case hexadecimal digits.
    auto rows = database_.Query("SELECT lower(hex(randomblob(12)))");
    rows.Next();
    return rows.Text(0);
}

void Leaderboards::Record(const std::string& board, const Entry& score) {
    // The latest score counts, even when it is lower. The update keeps the row's Id, and with it
    // the player's place among equals.
    database_.Execute(
        "INSERT INTO Score (Board, PlayerId, Name, AvatarId, GoodGrades, Assets) VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
        "ON CONFLICT (Board, PlayerId) DO UPDATE SET Name = ?3, AvatarId = ?4, GoodGrades = ?5, Assets = ?6",
        {board, score.playerID, score.name, score.avatarID, score.goodGradeCount, score.totalAssetsPrice});
}

int Leaderboards::RankOf(const std::string& board, const Entry& score) const {
    // Ranks have no gaps, so the score comes one after the lowest rank that beats it. If none
    // does, max gives NULL, which has to read as 0 to make rank 1.
    return 1 + Number("SELECT max(Rank) FROM Ranking WHERE Board = ? AND (GoodGrades, Assets) > (?, ?)",
                      {board, score.goodGradeCount, score.totalAssetsPrice});
}

std::vector<Leaderboards::Entry> Leaderboards::Top(const std::string& board, int count) const {
    return Slice(board, 0, count);
}

std::vector<Leaderboards::Entry> Leaderboards::Around(const std::string& board, const std::string& playerId,
                                                      int count) const {
    // Positions start at 1, so 0 means that the player has no entry.
    const int position = Number("SELECT Position FROM Ranking WHERE Board = ? AND PlayerId = ?", {board, playerId});
    const int total = Number("SELECT count(*) FROM Score WHERE Board = ?", {board});
    // With 100 entries and a count of 10, position 30 skips 30 - 1 - 5 = 24 and shows 25 to 34.
    // Position 98 would skip 92 but is held to 90, so the list stays full. The inner max keeps the
    // upper bound from falling below 0 on a short board.
    return Slice(board, std::clamp(position - 1 - count / 2, 0, std::max(total - count, 0)), count);
}

std::vector<Leaderboards::Entry> Leaderboards::Slice(const std::string& board, int skipped, int count) const {
    std::vector<Entry> entries;
    auto rows = database_.Query(
        "SELECT PlayerId, Name, AvatarId, Rank, Position, Assets, GoodGrades FROM Ranking WHERE Board = ? "
        "ORDER BY Position LIMIT ? OFFSET ?",
        {board, count, skipped});
    while (rows.Next()) {
        // The values fill Entry by position, so the SELECT must keep its columns in this order.
        entries.push_back(
            {rows.Text(0), rows.Text(1), rows.Int(2), rows.Int(3), rows.Int(4), rows.Long(5), rows.Int(6)});
    }
    return entries;
}

int Leaderboards::Number(std::string_view query, const Platform::SqlValues& values) const {
    auto rows = database_.Query(query, values);
    return rows.Next() ? rows.Int(0) : 0;
}

}  // namespace LocalServer
