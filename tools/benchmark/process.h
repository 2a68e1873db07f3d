// Another program, running for as long as this object lives.
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/process.h"

namespace Bench {

class Process {
public:
    explicit Process(const Platform::Command& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t Id() const { return id_; }
    // The next line of its standard output. Throws when it has ended instead.
    std::string ReadLine() const;
    // Of all its threads, in the kernel too.
    double ProcessorSeconds() const;

private:
    std::string name_;
    pid_t id_ = 0;
    int output_ = -1;
};

// The most resident memory that a process has had so far, in bytes.
double PeakMemory(pid_t process);

}  // namespace Bench
