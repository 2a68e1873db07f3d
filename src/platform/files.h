// Whole files and folders. Whatever cannot be done throws, with the path in the message.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

// True only for a regular file. Never throws.
bool FileExists(const std::filesystem::path& path);
std::string ReadFile(const std::filesystem::path& path);
// Writes a temporary file and renames it, so that the path holds either the old bytes or all of the new ones.
// Missing folders are made.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

void CreateFolder(const std::filesystem::path& path);
// Deletes a file, or a folder with all that it holds. A missing one is no fault.
void DeletePath(const std::filesystem::path& path);

std::filesystem::path ExecutableFolder();
// "velmora" under the user's XDG data folder.
std::filesystem::path DefaultDataFolder();

// A new empty folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Keeps a second copy of the game out of a data folder, which it makes if need be. The system releases the lock when
// the process ends, however it ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

}  // namespace Platform
