// Files and folders on a POSIX system.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

namespace Platform {
namespace {

namespace fs = std::filesystem;

// unique_ptr skips the deleter for null, so a failed fopen never gets to fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error) {
    throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", action, path.string()));
}

// The bytes must be on the disk before the rename, or a power cut could leave an empty file under the real name.
bool WriteToDisk(std::FILE* file, std::string_view bytes) {
    // An empty view may hold a null pointer, so fwrite is not called for it.
    const bool isWritten = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fflush hands the buffered bytes to the system and fsync sends them on to the disk. In the
    // other order fsync would miss what is still in the buffer.
    return isWritten && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

}  // namespace

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string ReadFile(const fs::path& path) {
    // The "e" closes the file in any program that this process starts by exec.
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) Fail("read", path, errno);
    std::string bytes;
    std::array<char, 1 << 14> buffer;
    while (const auto count = std::fread(buffer.data(), 1, buffer.size(), file.get())) {
        bytes.append(buffer.data(), count);
    }
    // fread gives zero both at the end of the file and on an error, so only this check keeps a
    // broken read from passing for a short file.
    if (std::ferror(file.get())) Fail("read", path, errno);
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) CreateFolder(path.parent_path());
    // The temporary file lies beside the target because a rename cannot cross file systems. The
    // process number keeps two processes from writing the same one: "save" becomes "save.4321.tmp"
    // in process 4321.
    const std::string temporary = fmt::format("{}.{}.tmp", path.string(), getpid());
    const File file(std::fopen(temporary.c_str(), "wbe"));
    // The conditions run in order, so the rename happens only once every byte has been written and
    // synced.
    if (!file || !WriteToDisk(file.get(), bytes) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved first, because remove may change errno.
        const int error = errno;
        std::remove(temporary.c_str());
        Fail("write", path, error);
    }
}

void CreateFolder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Fail("make the folder", path, error.value());
}

void DeletePath(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) Fail("delete", path, error.value());
}

fs::path ExecutableFolder() {
    // On Linux this link names the running program, so the result does not depend on the working
    // directory.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path DefaultDataFolder() {
    // The XDG rules ignore a relative path.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "velmora";
    // Reached also when XDG_DATA_HOME is empty or relative. A HOME of /home/player gives
    // /home/player/.local/share/velmora.
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/velmora";
    throw std::runtime_error("there is no home folder to save in: give --data-dir");
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "velmora-XXXXXX";
    // mkdtemp replaces the six X's in place, which is why the name is a writable string, and makes
    // the folder in the same step.
    if (!mkdtemp(name.data())) Fail("make the folder", name, errno);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // A destructor must not throw, so a folder that cannot be deleted is left behind.
    fs::remove_all(path_, ignored);
}

FolderLock::FolderLock(const fs::path& folder) {
    CreateFolder(folder);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) Fail("open", folder, errno);
    // LOCK_NB fails at once instead of waiting for the other copy to end. The lock lasts while the
    // descriptor is open, so the object keeps it.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    // The destructor does not run when the constructor throws, so the descriptor is closed here,
    // after errno has been saved.
    close(descriptor_);
    if (error != EWOULDBLOCK) Fail("lock", folder, error);
    throw std::runtime_error(fmt::format("another copy of the game is using {}", folder.string()));
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace Platform
