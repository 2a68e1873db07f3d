// Nothing from the server reaches its place on the device unchecked.
#include "online/db/event_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "kit/resources.h"
#include "online/db/event_sqlite_controller.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/sqlite.h"

namespace Korvel {
namespace {

namespace fs = std::filesystem;
namespace Places = Resources::Korvel;

// Turns an event's id and the kind of a file into a place on the device, and lets bytes reach that
// place only after a check. One table row per kind supplies the names, the folder and the registry
// flag. Pictures and music are judged in memory by their first bytes. A world is first written
// under a temporary name, opened and tried as a database, and renamed once it passes.
struct FileKind {
    std::string_view ServerName;
    std::string_view ContentType;
    fs::path (*Folder)();
    const char* Extension;
    std::optional<bool> EventUpdate::*Mark;
};

// In the order of EventFile.
constexpr std::array<FileKind, AllEventFiles.size()> Kinds{{
    {"Data.db", "application/vnd.sqlite3", Places::EventDataFolderPath, "", &EventUpdate::isDataDownloaded},
    {"BackgroundMusic.mp3", "audio/mpeg", Places::EventBackgroundMusicFolderPath, ".mp3",
     &EventUpdate::isBackgroundMusicDownloaded},
    {"FlagImage.png", "image/png", Places::EventFlagFolderPath, "", &EventUpdate::isFlagDownloaded},
    {"ThumbnailImage.png", "image/png", Places::EventThumbnailFolderPath, "", &EventUpdate::isImageDownloaded},
}};

// A world is named by its bare id, so an id such as "7-wal" would collide with the log of event
// "7". IsPlainEventId refuses these endings for that reason.
constexpr std::array LogSuffixes{"-wal", "-shm", "-journal"};
constexpr std::size_t MaxIdBytes = 128;

const FileKind& KindOf(EventFile file) {
    return Kinds.at(static_cast<std::size_t>(file));
}

// Tells a picture or a tune from an empty reply or from an error page sent with status 200.
bool IsSoundMedia(EventFile file, std::string_view bytes) {
    if (file != EventFile::BackgroundMusic) return Platform::IsPicture(bytes);
    // An MPEG frame begins with eleven set bits: after ff, the byte fb passes because fb & e0 is
    // e0.
    const bool startsWithFrame = bytes.size() > 4 && bytes[0] == '\xff' && (bytes[1] & 0xe0) == 0xe0;
    return startsWithFrame || bytes.starts_with("ID3");
}

// Whether the database is undamaged and the query gives a row.
bool Answers(const fs::path& path, std::string_view query) {
    try {
        // Opened for writing, so that the log of a game that was killed can be replayed.
        const Platform::Database database(path);
        auto check = database.Query("PRAGMA quick_check(1)");
        return check.Next() && check.Text(0) == "ok" && database.Query(query).Next();
    } catch (const Platform::SqlSystemError&) {
        // A file must not be replaced because the disk is full.
        throw;
    } catch (const Platform::SqlError&) {
        // A missing table or column ends here too, so a healthy database of another kind counts as
        // unsound.
        return false;
    }
}

void InstallWorld(const fs::path& path, std::string_view bytes) {
    if (IsSoundWorld(path)) return;
    // No event's id starts with a dot.
    const fs::path download = path.parent_path() / ".download";
    // A log left by an interrupted install would otherwise be applied to the new download.
    DeleteDatabase(download);
    Platform::WriteFile(download, bytes);
    try {
        if (!IsSoundWorld(download)) throw std::runtime_error("the download is not a world that can be played");
        // Reached only when the old world is missing or unsound. Its logs must go before the
        // rename, or they would lie beside the new file.
        DeleteDatabase(path);
        fs::rename(download, path);
    } catch (const std::exception&) {
        DeleteDatabase(download);
        throw;
    }
}

}  // namespace

bool IsPlainEventId(std::string_view eventId) {
    // Taken as unsigned, since the bytes of UTF-8 letters are negative in a signed char and would
    // pass for control characters.
    const auto isSpecial = [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; };
    return !eventId.empty() && eventId.size() <= MaxIdBytes && !eventId.starts_with('.') &&
           std::ranges::none_of(eventId, isSpecial) &&
           std::ranges::none_of(LogSuffixes, [&](const char* suffix) { return eventId.ends_with(suffix); });
}

std::string_view ServerFileName(EventFile file) {
    return KindOf(file).ServerName;
}

std::string_view ContentType(EventFile file) {
    return KindOf(file).ContentType;
}

fs::path EventFilePath(EventFile file, const std::string& eventId) {
    if (!IsPlainEventId(eventId)) throw std::invalid_argument(fmt::format("{:?} is not an event id", eventId));
    return KindOf(file).Folder() / (eventId + KindOf(file).Extension);
}

EventUpdate DownloadedMark(EventFile file) {
    EventUpdate update;
    update.*KindOf(file).Mark = true;
    return update;
}

bool HasEventFile(EventFile file, const std::string& eventId) {
    try {
        const fs::path path = EventFilePath(file, eventId);
        return file == EventFile::Data ? IsSoundWorld(path) : IsSoundMedia(file, Platform::ReadFile(path));
    } catch (const std::exception&) {
        return false;
    }
}

void InstallEventFile(EventFile file, const std::string& eventId, std::string_view bytes) {
    const fs::path path = EventFilePath(file, eventId);
    if (file == EventFile::Data) {
        InstallWorld(path, bytes);
    } else if (IsSoundMedia(file, bytes)) {
        Platform::WriteFile(path, bytes);
    } else {
        throw std::runtime_error(fmt::format("the download is not of the kind {}", ContentType(file)));
    }
}

bool IsSoundRegistry(const fs::path& path) {
    // A count without grouping gives one row even when both tables are empty, so a new registry is
    // sound as long as the columns exist.
    return Answers(path, "SELECT count(IsDisable), count(Korvel) FROM Event, EventPlayerWinner");
}

bool IsSoundWorld(const fs::path& path) {
    // Needs at least one row, because UpdatePlayer changes the player's row and does not create
    // it.
    if (!Answers(path, "SELECT 1 FROM Player")) return false;
    try {
        SQLite::EventSQLiteController::CheckPlayable(path);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void DeleteDatabase(const fs::path& path) {
    // The logs go first: if deletion stops halfway, no log is left without its database.
    for (const char* suffix : LogSuffixes) Platform::DeletePath(path.string() + suffix);
    Platform::DeletePath(path);
}

}  // namespace Korvel
