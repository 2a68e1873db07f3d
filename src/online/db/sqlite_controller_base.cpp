// Builds the statements of the accessors.
#include "online/db/sqlite_controller_base.h"

#include <fmt/format.h>

namespace Korvel::SQLite {

std::string Columns::Condition() const {
    return names_.empty() ? "" : fmt::format(" WHERE {} = ?", fmt::join(names_, " = ? AND "));
}

void SQLiteControllerBase::Insert(std::string_view table, const Columns& row) {
    const std::vector<char> marks(row.names_.size(), '?');
    Connection().Execute(
        fmt::format("INSERT INTO {} ({}) VALUES ({})", table, fmt::join(row.names_, ", "), fmt::join(marks, ", ")),
        row.values_);
}

void SQLiteControllerBase::Update(std::string_view table, const Columns& changes, const Columns& filter) {
    if (changes.names_.empty()) return;
    Platform::SqlValues values = changes.values_;
    values.insert(values.end(), filter.values_.begin(), filter.values_.end());
    Connection().Execute(
        fmt::format("UPDATE {} SET {} = ?{}", table, fmt::join(changes.names_, " = ?, "), filter.Condition()), values);
}

Platform::Database& SQLiteControllerBase::Connection() const {
    if (!connection_) {
        Platform::Database database(path_);
        // Writes come in the middle of frames, thirty at once from the accountants. With a write-ahead log each
        // survives the game being killed, yet none waits for the disk. A power cut can lose the last of them but
        // cannot damage the file.
        database.ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        connection_ = std::move(database);
    }
    return *connection_;
}

}  // namespace Korvel::SQLite
