// Whole files, the data folder's lock, and the SQLite wrapper.
#include <filesystem>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/sqlite.h"

namespace Platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Checks whole-file writes, the folder lock and the SQLite wrapper on real paths under a temporary
// folder. Neither folder_ nor file_ exists when a test starts, so the first write or lock also has
// to create the folder. The name of file_ holds a space and a question mark, which would change
// its meaning if it were taken for a URI.
class StorageTest : public testing::Test {
protected:
    TemporaryFolder temporary_;
    std::filesystem::path folder_ = temporary_.Path() / "new";
    std::filesystem::path file_ = temporary_.Path() / "a file?mode=ro";
};

TEST_F(StorageTest, AFileIsReplacedWholeAndNothingIsLeftBesideIt) {
    // The zero bytes would end the content at once if it were handled as a C string.
    const std::string bytes = std::string(100'000, '\0') + "end";
    WriteFile(folder_ / "file", "old");
    // The link is a second name for the old file. A write in place would show through it, while a
    // replacement leaves it with "old".
    std::filesystem::create_hard_link(folder_ / "file", file_);
    WriteFile(folder_ / "file", bytes);
    EXPECT_EQ(ReadFile(folder_ / "file"), bytes);
    EXPECT_EQ(ReadFile(file_), "old") << "the old file must never be written in place";

    CreateFolder(folder_ / "folder");
    EXPECT_THAT([&] { WriteFile(folder_ / "folder", "x"); }, ThrowsMessage<std::exception>(HasSubstr("new/folder")));
    // The two entries are "file" and "folder", so the failed write has left no temporary file
    // either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 2);
}

TEST_F(StorageTest, WhatIsNoFileCannotBeRead) {
    for (const auto& path : {file_, temporary_.Path()}) {
        EXPECT_FALSE(FileExists(path));
        EXPECT_THAT([&] { ReadFile(path); }, ThrowsMessage<std::exception>(HasSubstr(path.string())));
    }
}

TEST_F(StorageTest, ALockedFolderKeepsASecondCopyOutUntilItIsReleased) {
    std::optional<FolderLock> first(folder_);
    EXPECT_THAT([&] { FolderLock second(folder_); }, ThrowsMessage<std::exception>(HasSubstr("another copy")));
    first.reset();
    EXPECT_NO_THROW(FolderLock{folder_});
}

TEST_F(StorageTest, AMissingDatabaseIsAnErrorAndIsNotMade) {
    EXPECT_THROW(Database{file_}, SqlError);
    EXPECT_FALSE(FileExists(file_));
}

TEST_F(StorageTest, ValuesAreBoundAndReadBackByType) {
    Database database(file_, Database::Mode::Create);
    // The explicit length of 21 keeps the closing zero byte, which a plain literal would lose.
    const std::string text("'); DROP TABLE T; --\0", 21);
    auto rows = database.Query("SELECT ?, ?, ?, ?", {text, std::int64_t{1} << 40, 0.5, nullptr});
    ASSERT_TRUE(rows.Next());
    EXPECT_EQ(rows.Text(0), text);
    EXPECT_EQ(rows.Long(1), std::int64_t{1} << 40);
    // Too large for an int, the value is held at the maximum. Cutting it to its low 32 bits would
    // give 0.
    EXPECT_EQ(rows.Int(1), std::numeric_limits<int>::max());
    EXPECT_EQ(rows.Real(2), 0.5);
    EXPECT_TRUE(rows.IsNull(3));
    EXPECT_EQ(rows.Text(3), "");
    EXPECT_FALSE(rows.Next());
    // Two placeholders and one value: the count must match.
    EXPECT_THROW(database.Execute("SELECT ?, ?", {1}), SqlError);
}

}  // namespace
}  // namespace Platform
