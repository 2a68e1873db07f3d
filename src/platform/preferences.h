// The key-value store of the saved game: a map in memory over one SQLite table.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Platform {

class Database;

// Changes show at once, but reach the file only through Commit, which the runner calls at the end of each frame.
class Preferences {
public:
    using Map = std::map<std::string, std::string, std::less<>>;

    // The store's file in a data folder.
    static constexpr const char* FileName = "preferences.db";

    // A store in memory alone, for tests and tools.
    Preferences();
    // Makes a missing file. Throws on one that cannot be read, and leaves it as it is.
    explicit Preferences(const std::filesystem::path& file);
    ~Preferences();

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    // The empty text for a missing key.
    std::string Get(std::string_view key) const;
    const Map& All() const { return values_; }

    void Set(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    void DeleteAll();

    // Ignores every later change, so that nothing creeps back between the wipe of a saved game and the quit.
    void Seal() { isSealed_ = true; }

    // Stores all changes since the last good commit, or none of them. When it fails they wait for the next call, and
    // the first failure in a row is reported.
    bool Commit();
    // Whether the last commit failed.
    bool IsFailing() const { return isFailing_; }

private:
    void WriteChanges();

    std::unique_ptr<Database> database_;
    Map values_;
    std::set<std::string> changedKeys_;
    bool isSealed_ = false;
    bool isFailing_ = false;
};

}  // namespace Platform
