// Loads the preference store and writes its changes.
#include "platform/preferences.h"

#include <fmt/format.h>

#include "platform/failures.h"
#include "platform/sqlite.h"

namespace Platform {

Preferences::Preferences() = default;

Preferences::Preferences(const std::filesystem::path& file) try
    : database_(std::make_unique<Database>(file, Database::Mode::Create)) {
    database_->Execute(
        "CREATE TABLE IF NOT EXISTS Preference (Key TEXT PRIMARY KEY, Value TEXT NOT NULL) WITHOUT ROWID");
    // Loaded values go straight into the map and not through `Set`, so they don't count as changes
    // and the first commit doesn't write them back.
    for (SqlRows rows = database_->Query("SELECT Key, Value FROM Preference"); rows.Next();) {
        values_.emplace(rows.Text(0), rows.Text(1));
    }
    // With a write-ahead log a commit is atomic without making the frame wait for the disk.
    database_->ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
} catch (const SqlError& error) {
    throw SqlError(fmt::format("cannot open the saved game: {}", error.what()));
}

// Defined here, where `Database` is a complete type, as the `unique_ptr` needs in order to delete
// it.
Preferences::~Preferences() = default;

std::string Preferences::Get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

void Preferences::Set(std::string_view key, std::string_view value) {
    // Sealing stops new changes only. Keys changed before it still wait in `changedKeys_` for the
    // next commit.
    if (isSealed_) return;
    const auto [entry, isNew] = values_.try_emplace(std::string(key));
    // A new key counts as a change even when its value is empty, since it equals the fresh entry
    // but is not yet in the table.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    changedKeys_.emplace(key);
}

void Preferences::Delete(std::string_view key) {
    const auto found = values_.find(key);
    if (isSealed_ || found == values_.end()) return;
    // The key is noted before the erase, since the caller's view may point into the very entry
    // that is freed.
    changedKeys_.emplace(key);
    values_.erase(found);
}

void Preferences::DeleteAll() {
    if (isSealed_) return;
    // Each key must be noted before the map is cleared, or the commit would not know which rows to
    // delete.
    for (const auto& [key, value] : values_) changedKeys_.insert(key);
    values_.clear();
}

bool Preferences::Commit() {
    try {
        // A store in memory alone has no database, so its commit just forgets the changed keys and
        // succeeds.
        if (database_ && !changedKeys_.empty()) WriteChanges();
    } catch (const SqlError& error) {
        if (!isFailing_) ReportFailure(fmt::format("cannot save the game, and will try again: {}", error.what()));
        isFailing_ = true;
        return false;
    }
    // Reached only after a good write, so a failed one leaves its keys for the next try.
    changedKeys_.clear();
    isFailing_ = false;
    return true;
}

void Preferences::WriteChanges() {
    Transaction transaction(*database_);
    for (const std::string& key : changedKeys_) {
        // Only the key was noted, and the map now decides what happens to its row. A key set twice
        // is written once with its last value, and one set and then deleted gets a DELETE, which
        // does nothing if the row never existed.
        if (const auto found = values_.find(key); found != values_.end()) {
            database_->Execute("INSERT OR REPLACE INTO Preference VALUES (?, ?)", {key, found->second});
        } else {
            database_->Execute("DELETE FROM Preference WHERE Key = ?", {key});
        }
    }
    transaction.Commit();
}

}  // namespace Platform
