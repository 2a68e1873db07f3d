// Starts, watches and ends another program.
#include "benchmark/process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "benchmark/figures.h"

namespace Bench {

// Runs a program as a child with its standard output on a pipe, reads its clocks and memory from
// the kernel, and ends it with the object.
Process::Process(const Platform::Command& command) : name_(command.front()) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot start " + name_);
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + name_);
    if (id_ == 0) {
        // Has the kernel end the child if the benchmark dies without running destructors.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        execvp(arguments.front(), arguments.data());
        // Reached only when the program could not be run. The pipe then closes, and ReadLine
        // throws instead of waiting.
        _exit(127);
    }
    // While this end stayed open here, ReadLine would never see the end of the output.
    close(ends[1]);
    output_ = ends[0];
}

Process::~Process() {
    kill(id_, SIGTERM);
    // Waits until the child is gone, so its windows and files are released before the next launch.
    waitpid(id_, nullptr, 0);
    close(output_);
}

std::string Process::ReadLine() const {
    std::string line;
    for (char next = 0; read(output_, &next, 1) == 1; line += next) {
        if (next == '\n') return line;
    }
    throw std::runtime_error(name_ + " did not start");
}

double Process::ProcessorSeconds() const {
    clockid_t clock{};
    if (clock_getcpuclockid(id_, &clock) != 0) throw std::runtime_error(name_ + " has ended");
    return Seconds(clock);
}

double PeakMemory(pid_t process) {
    constexpr std::string_view label = "VmHWM:";
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this figure in kB, so 2,000 becomes 2,048,000 bytes. A process that has
        // exited no longer has the line.
        if (line.starts_with(label)) return std::stod(line.substr(label.size())) * 1024;
    }
    throw std::runtime_error("a program ended while it was being measured");
}

}  // namespace Bench
