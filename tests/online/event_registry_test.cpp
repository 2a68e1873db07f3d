// The events registry, on a copy of the packaged file.
#include <sys/resource.h>

#include <csignal>

#include <gmock/gmock.h>

#include "kit/resources.h"
#include "online/db/event_files.h"
#include "online/db/korvel_sqlite_controller.h"
#include "support/world_file.h"

namespace Korvel {
namespace {

// Runs the store of events and winners against a real database file and reads back what it wrote.
// SetUp writes the packaged bytes anew for each test, after the members are built, so the store is
// constructed before its file is in place. The later tests go past the store and write to the file
// at Path themselves, to see how damage, absence and a full disk are told apart.
struct Registry : testing::Test, Testing::TestEnvironment {
    void SetUp() override { Platform::WriteFile(Path, Packaged); }

    const std::string Packaged = Platform::ReadFile(Environment.AssetFolder / Resources::Korvel::KorvelSQLiteDBName);
    const std::filesystem::path Path = Resources::Korvel::KorvelSQLiteDBPath();
    SQLite::KorvelSQLiteController Store;
};

TEST_F(Registry, KeepsEventsAndChangesOnlyWhatIsGiven) {
    // The quotes and the statement inside the id must come back as plain text and must not run as
    // SQL.
    const std::string id = "it's'; DROP TABLE Event; --";
    const auto start = Clock.UtcNow();
    Store.InsertPlayerEvent({id, "p1", "نوروز", "about", "help", start, start.AddSeconds(60), true});
    Store.InsertPlayerEvent({.EventId = "off", .IsDisable = true});

    // An update without fields changes nothing, and one for an unknown id adds no row, so the size
    // stays 2.
    Store.UpdatePlayerEvent(id, {});
    Store.UpdatePlayerEvent("unknown", {.name = "x"});
    // An empty name counts as not given and the old one stays, unlike the player's id, which can
    // be emptied below.
    Store.UpdatePlayerEvent(id, {.name = "", .description = "new", .isRead = true});

    ASSERT_EQ(Store.GetAllEvents().size(), 2U);
    const auto event = *Store.GetAllEvents(true).at(0);
    EXPECT_EQ(std::tie(event.EventId, event.PlayerId, event.Name, event.Description, event.HelpText),
              std::tuple(id, "p1", "نوروز", "new", "help"));
    EXPECT_EQ(event.StartDate.ToBinary(), start.ToBinary());
    EXPECT_EQ(event.EndDate, start.AddSeconds(60));
    EXPECT_TRUE(event.IsRead && !event.IsDisable);
    const auto off = *Store.GetAllEvents(false).at(0);
    EXPECT_TRUE(off.EventId == "off" && off.IsDisable && !off.IsRead);

    Store.UpdatePlayerEvent(id, {.playerId = ""});
    EXPECT_EQ(Store.GetAllEvents().at(0)->PlayerId, "");
}

TEST_F(Registry, EachFileHasItsOwnDownloadMark) {
    std::vector<std::array<bool, 4>> marks;
    for (const EventFile file : AllEventFiles) {
        const std::string id(ServerFileName(file));
        Store.InsertPlayerEvent({.EventId = id});
        Store.UpdatePlayerEvent(id, DownloadedMark(file));
        // The newest event comes last, so back() is the one just marked.
        const auto event = Store.GetAllEvents().back();
        marks.push_back({event->IsDataDownloaded, event->IsBackgroundMusicDownloaded, event->IsFlagDownloaded,
                         event->IsThumbnailImageDownloaded});
    }
    EXPECT_EQ(marks, (decltype(marks){{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}));
}

TEST_F(Registry, KeepsWinnersInOrderUntilItIsEmptied) {
    Store.InsertPlayerEvent({.EventId = "a"});
    // The leading 9s are not kept: the rows are numbered 1, 2 and 3 as they go in, and the updates
    // address them by those numbers.
    Store.InsertEventPlayerWinner({{9, "a", "p1", "Sara", 5'000'000'000}, {9, "b", "p2", "Ali", 2}, {9, "a", "p3"}});
    Store.UpdateEventPlayerWinner(1, {.playerName = ""});
    Store.UpdateEventPlayerWinner(3, {.playerName = "Mina", .korvel = 7});

    EXPECT_THAT(Store.GetAllEventPlayerWinners("a"),
                testing::ElementsAre(testing::FieldsAre(1, "a", "p1", "Sara", 5'000'000'000),
                                     testing::FieldsAre(3, "a", "p3", "Mina", 7)));
    EXPECT_EQ(Store.GetAllEventPlayerWinners(std::nullopt).size(), 3U);

    Store.DeleteAll();
    EXPECT_TRUE(Store.GetAllEvents().empty());
    EXPECT_TRUE(Store.GetAllEventPlayerWinners(std::nullopt).empty());
    // Emptying removes the rows but leaves a file that still passes as a registry.
    EXPECT_TRUE(IsSoundRegistry(Path));
}

TEST_F(Registry, NullReadsAsNothingAndAWildDateSaturates) {
    // Bypasses the store to leave the other columns unset and to give a date beyond the largest
    // tick count.
    Platform::Database(Path).Execute("INSERT INTO Event (EndDate) VALUES (9223372036854775807)");
    const auto event = Store.GetAllEvents().at(0);
    EXPECT_EQ(event->Name, "");
    EXPECT_FALSE(event->IsEnable);
    EXPECT_EQ(event->StartDate.Ticks(), 0);
    EXPECT_EQ(event->EndDate.Ticks(), Platform::DateTime::MaxTicks);
}

TEST_F(Registry, AMissingOrForeignFileIsUnsoundAndIsNotMadeAnew) {
    // An empty file, half a registry, and a readable database of another kind.
    for (const std::string& bytes : {std::string(), Packaged.substr(0, Packaged.size() / 2), Testing::TinyWorld()}) {
        Platform::WriteFile(Path, bytes);
        EXPECT_FALSE(IsSoundRegistry(Path)) << bytes.size();
    }
    Platform::DeletePath(Path);
    EXPECT_FALSE(IsSoundRegistry(Path));
    EXPECT_THROW(Store.GetAllEvents(), Platform::SqlError);
    // SQLite can create a missing file on opening, which would hide the loss behind an empty
    // registry.
    EXPECT_FALSE(Platform::FileExists(Path));
}

TEST_F(Registry, AFullDiskIsNotTakenForDamage) {
    // Opening a database with a write-ahead log needs room on the disk.
    Platform::Database(Path).ExecuteScript("PRAGMA journal_mode = WAL");
    // Going over the file size limit raises a signal that by default ends the process. Ignored, it
    // lets the write fail with an error instead, so this has to come before the limit is set.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers the soft limit alone; with the hard one kept, the process may raise it again
    // afterwards.
    const rlimit full{0, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    // Has to be an EXPECT: an ASSERT would return on failure and leave the limit at 0 for the
    // tests that follow. A plain false here would mean damage, though the file is sound, as the
    // last check shows.
    EXPECT_THROW(IsSoundRegistry(Path), Platform::SqlSystemError);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
    EXPECT_TRUE(IsSoundRegistry(Path));
}

}  // namespace
}  // namespace Korvel
