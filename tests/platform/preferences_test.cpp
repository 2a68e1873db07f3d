// The preference store keeps whole frames, whatever happens to the process or the file.
#include "platform/preferences.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "platform/sqlite.h"
#include "support/test_environment.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// Runs the preference store against a real file on disk and checks what reaches that file, and
// when. Changes go through the environment's open store, while Stored() opens a second store on
// the same path, so a test sees what was committed and not what is held in memory. Later tests
// make a commit fail or hand over damaged bytes. The last one forks children that SQLite's own
// write call kills, then reads what each has left.
class PreferencesTest : public testing::Test {
protected:
    Preferences& Store() { return env_.Preferences(); }
    Preferences::Map Stored() const { return Preferences(file_).All(); }

    Testing::TestEnvironment env_{Testing::Storage::OnDisk};
    // Must stay below env_: members are initialised in the order of declaration, and this one
    // reads DataFolder.
    std::filesystem::path file_ = env_.DataFolder / Preferences::FileName;
};

TEST_F(PreferencesTest, ChangesShowAtOnceAndAreStoredByTheCommit) {
    Store().Set("name", "سارا'; --");
    Store().Set("empty", "");
    Store().Set("gone", "007");
    EXPECT_EQ(Store().Get("gone"), "007");
    EXPECT_TRUE(Store().HasKey("empty"));
    EXPECT_FALSE(Store().HasKey("missing"));
    // A missing key reads as empty text, just as "empty" does, so only HasKey tells the two apart.
    EXPECT_EQ(Store().Get("missing"), "");
    EXPECT_THAT(Stored(), IsEmpty());

    // Commit has not been called yet, so the reopening itself has to carry the changes over.
    env_.ReopenPreferences();
    EXPECT_EQ(Store().Get("gone"), "007");
    Store().Delete("gone");
    Store().Commit();
    EXPECT_THAT(Stored(), ElementsAre(Pair("empty", ""), Pair("name", "سارا'; --")));

    Store().DeleteAll();
    Store().Set("name", "new");
    Store().Commit();
    EXPECT_THAT(Stored(), ElementsAre(Pair("name", "new")));
}

TEST_F(PreferencesTest, ASealedStoreKeepsItsWipeAndTakesNothingMore) {
    Store().Set("cash", "5");
    Store().Commit();
    Store().DeleteAll();
    // The wipe is still uncommitted here. Sealing must not lose it, and the Set that follows must
    // not bring "cash" back.
    Store().Seal();
    Store().Set("cash", "6");
    Store().Commit();
    EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(PreferencesTest, AFailedCommitStoresNothingIsReportedOnceAndIsRetried) {
    Database other(file_);
    // The trigger refuses "cash" alone, so "car" could be stored by itself. An empty file
    // afterwards shows that one refusal undoes the whole commit.
    other.Execute(
        "CREATE TRIGGER Full BEFORE INSERT ON Preference WHEN NEW.Key = 'cash' "
        "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    Store().Set("car", "1");
    Store().Set("cash", "0");
    EXPECT_FALSE(Store().Commit());
    EXPECT_FALSE(Store().Commit());
    EXPECT_THAT(env_.Failures, ElementsAre(HasSubstr("the disk is full")));
    EXPECT_THAT(Stored(), IsEmpty());

    other.Execute("DROP TRIGGER Full");
    // Nothing is set again, so the values must have been kept through both failures.
    EXPECT_TRUE(Store().Commit());
    EXPECT_THAT(Stored(), ElementsAre(Pair("car", "1"), Pair("cash", "0")));
}

TEST_F(PreferencesTest, AnUnreadableFileIsLeftAsItIs) {
    for (int key = 0; key < 500; ++key) Store().Set(std::to_string(key), std::string(100, 'x'));
    env_.ReopenPreferences();
    const std::string sound = ReadFile(file_);
    const auto damaged = env_.DataFolder / "damaged.db";
    for (const std::string& bytes : {std::string(5000, '?'), sound.substr(0, sound.size() / 2)}) {
        WriteFile(damaged, bytes);
        EXPECT_THROW(Preferences{damaged}, SqlError);
        EXPECT_EQ(ReadFile(damaged), bytes);
    }
}

// Has SQLite kill this process in the middle of its given write to any file.
void DieAtWrite(int number) {
    // Static, because a lambda that captures nothing is needed for the conversion to a plain
    // function pointer.
    static int left;
    left = number;
    const auto write = [](int file, const void* bytes, std::size_t size, off_t offset) {
        // With number 4, three writes pass through and the fourth stores half of its bytes before
        // the process dies.
        if (--left > 0) return pwrite(file, bytes, size, offset);
        [[maybe_unused]] const auto written = pwrite(file, bytes, size / 2, offset);
        return static_cast<ssize_t>(raise(SIGKILL));
    };
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    // Which of the two names SQLite calls depends on its build, so both are replaced.
    for (const char* name : {"pwrite", "pwrite64"}) {
        system->xSetSystemCall(system, name, reinterpret_cast<sqlite3_syscall_ptr>(+write));
    }
}

TEST(PreferencesKillTest, AProcessKilledWhileItWritesLeavesWholeFrames) {
    constexpr int Keys = 30;
    const auto writeFrame = [](Preferences& store, char frame) {
        for (int key = 0; key < Keys; ++key) store.Set(std::to_string(key), std::string(400, frame));
        store.Commit();
    };
    std::set<char> survivors;
    for (int write = 1; write <= 40; write += 3) {
        const TemporaryFolder folder;
        const auto file = folder.Path() / Preferences::FileName;
        const pid_t child = fork();
        if (child == 0) {
            Preferences store(file);
            // Committed before the trap is set, so that even a kill at the first write leaves one
            // whole frame to find.
            writeFrame(store, 'a');
            DieAtWrite(write);
            for (char frame = 'b'; frame <= 'z'; ++frame) writeFrame(store, frame);
            // Reached only if the frames took fewer writes than asked for, which the parent
            // reports as a failure. Unlike exit, it runs none of the handlers inherited from the
            // test process.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "write " << write;

        const Preferences store(file);
        ASSERT_EQ(store.All().size(), Keys);
        for (const auto& [key, value] : store.All()) ASSERT_EQ(value, store.Get("0")) << "write " << write;
        survivors.insert(store.Get("0").front());
    }
    // If each child left only 'a', the checks above would pass although no later commit had
    // lasted.
    EXPECT_GT(survivors.size(), 1) << "committed frames must survive";
}

}  // namespace
}  // namespace Platform
