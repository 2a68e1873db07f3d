// Runs work in a process of its own, so that a crash, a hang or a kill is a result like any other.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Abuse {

// How often each thing happened.
using Tally = std::map<std::string, std::int64_t>;

void Add(Tally& sum, const Tally& more);

struct Outcome {
    // What the work threw, or how its process died. Empty when all went well.
    std::string Fault;
    bool WasKilled = false;
    Tally Counts;
    // The last value that Tell gave for each key.
    std::map<std::string, std::string> Told;
};

// Whoever makes one must have no other thread.
class Child {
public:
    explicit Child(const std::function<void(Tally&)>& work);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Call it once.
    Outcome Wait();

private:
    pid_t process_ = 0;
    int pipe_ = -1;
};

// In a child: the parent learns this even if the child is killed the next moment.
void Tell(std::string_view key, std::string_view value);
// In a child: it counts as hung unless it calls this again within two minutes.
void Heartbeat();

}  // namespace Abuse
