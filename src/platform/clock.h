// The source of UTC: the system's in the game, one moved by hand in tests and tools.
#pragma once

#include "platform/date_time.h"

namespace Platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime UtcNow() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime now) : now_(now) {}

    DateTime UtcNow() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

private:
    DateTime now_;
};

}  // namespace Platform
