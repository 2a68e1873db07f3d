// Forks, and reads what the child says through a pipe.
#include "abuse/child.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <system_error>

namespace Abuse {
namespace {

// Runs work in a forked process, so that a crash there ends the child and reaches the parent as an
// Outcome. The child sends key and value pairs with Tell(), its counts last. Wait() reads them
// until the pipe ends, then collects the process, so it can serve a Child only once.
constexpr unsigned HangSeconds = 120;
constexpr char CountMark = '#';
constexpr char FaultKey[] = "!";

// Stays -1 in the parent, where Tell() would fail to write and abort.
int toParent = -1;

[[noreturn]] void RunChild(const std::function<void(Tally&)>& work) {
    Tally counts;
    try {
        work(counts);
    } catch (const std::exception& fault) {
        Tell(FaultKey, fault.what());
    }
    for (const auto& [name, count] : counts) Tell(CountMark + name, std::to_string(count));
    // The sanitizers look for leaks on this way out.
    std::exit(0);
}

std::string ReadToEnd(int descriptor) {
    std::string bytes;
    std::array<char, 1 << 14> buffer{};
    for (ssize_t count = 0; (count = read(descriptor, buffer.data(), buffer.size())) > 0;) {
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

std::string DescribeEnd(int status) {
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGALRM ? "it hung" : strsignal(WTERMSIG(status));
    return WEXITSTATUS(status) == 0 ? "" : fmt::format("it crashed with exit status {}", WEXITSTATUS(status));
}

}  // namespace

void Add(Tally& sum, const Tally& more) {
    for (const auto& [name, count] : more) sum[name] += count;
}

Child::Child(const std::function<void(Tally&)>& work) {
    // Otherwise the child would inherit unwritten output, and its exit() would print it again.
    std::fflush(nullptr);
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0 || (process_ = fork()) < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot start a process");
    }
    if (process_ == 0) {
        close(ends[0]);
        toParent = ends[1];
        RunChild(work);
    }
    // While the parent held this end open, ReadToEnd() would never meet the end of the pipe.
    close(ends[1]);
    pipe_ = ends[0];
}

Outcome Child::Wait() {
    // Reading comes before waitpid(), since a child blocked on a full pipe would never exit.
    std::istringstream said(ReadToEnd(pipe_));
    close(pipe_);
    int status = 0;
    waitpid(process_, &status, 0);

    Outcome outcome{.Fault = DescribeEnd(status), .WasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL};
    for (std::string key, value; std::getline(said, key, '\0') && std::getline(said, value, '\0');) {
        // Takes the place of the text from the exit status, which is empty if the child caught an
        // exception and left with 0.
        if (key == FaultKey) {
            outcome.Fault = value;
        } else if (key.starts_with(CountMark)) {
            outcome.Counts[key.substr(1)] = std::stoll(value);
        } else {
            outcome.Told[key] = value;
        }
    }
    return outcome;
}

// The value is cut at its first '\0', which would otherwise split the record.
void Tell(std::string_view key, std::string_view value) {
    // A short write to a pipe arrives whole or not at all.
    const std::string record = fmt::format("{0}{2}{1}{2}", key, value.substr(0, value.find('\0')), '\0');
    if (write(toParent, record.data(), record.size()) < 0) std::abort();
}

void Heartbeat() {
    // Each call starts the 120 seconds afresh; if they run out, SIGALRM ends the process and
    // DescribeEnd() reports a hang.
    alarm(HangSeconds);
}

}  // namespace Abuse
