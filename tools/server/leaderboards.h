// The scores that players have sent, kept in SQLite: one board for the game and one for each event.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "online/web/json_records.h"
#include "platform/sqlite.h"

namespace LocalServer {

// Good grades rank first and assets second. Equal scores share a rank, and the one who came first is listed first.
class Leaderboards {
public:
    using Entry = Korvel::JSONDataObject::TopPlayerItem;

    // The game's own board. The others are named by their event's id.
    static constexpr char MainBoard[] = "";

    // Makes the file when it is missing.
    explicit Leaderboards(const std::filesystem::path& file);

    std::string NewPlayerId();
    // Replaces the player's earlier score.
    void Record(const std::string& board, const Entry& score);

    // The rank that the score has, or would have.
    int RankOf(const std::string& board, const Entry& score) const;
    std::vector<Entry> Top(const std::string& board, int count) const;
    // The entries with the player's in their middle; the top ones for a player who has none.
    std::vector<Entry> Around(const std::string& board, const std::string& playerId, int count) const;

private:
    std::vector<Entry> Slice(const std::string& board, int skipped, int count) const;
    int Number(std::string_view query, const Platform::SqlValues& values) const;

    Platform::Database database_;
};

}  // namespace LocalServer
