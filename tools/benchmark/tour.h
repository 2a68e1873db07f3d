// Finds and makes every tap that can be reached from the home view, short of quitting and travelling.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace Bench {

// The paths of the targets to tap, one after another, from the home view.
using Route = std::vector<std::string>;

class Tour {
public:
    explicit Tour(Korvel::Drive::Driver& driver) : driver_(driver) {}

    // Calls `arrived` at the end of each route, with what its last tap cost.
    void Explore(const std::function<void(const Route&, double seconds)>& arrived);
    // The processor time of the last tap: every frame's logic and layout, from the press until the screen has
    // settled. Empty when the route is no longer open.
    std::optional<double> Follow(const Route& route);
    void GoHome();

private:
    std::optional<double> Tap(const std::string& path);

    Korvel::Drive::Driver& driver_;
};

}  // namespace Bench
