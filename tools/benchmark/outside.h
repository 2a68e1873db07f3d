// Measures the real program and the bare window alike, from outside and in real time.
#pragma once

#include "benchmark/display.h"

namespace Bench {

// Medians of several runs.
struct Costs {
    // From the start of the process until the display shows the home view, or the bare window's colour.
    double LaunchSeconds = 0;
    // As shares of one processor.
    double AtRest = 0;
    double Minimised = 0;
    double PeakBytes = 0;
};

struct Comparison {
    Costs Game;
    Costs Bare;
};

Comparison MeasurePrograms(const VirtualDisplay& display);

}  // namespace Bench
