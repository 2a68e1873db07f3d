// A virtual display of the window's size, and a look at what it shows.
#pragma once

#include <memory>
#include <vector>

#include "benchmark/process.h"
#include "platform/geometry.h"

namespace Bench {

// One whole row of the screen's pixels.
struct Stripe {
    int Y = 0;
    std::vector<Platform::Color> Pixels;
};

// While it lives, this process and those that it starts open their windows on it.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    bool Shows(const Stripe& stripe) const;
    // Takes every window off the screen, as a window manager does to minimise one.
    void Minimise() const;

private:
    struct Connection;

    Process server_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace Bench
