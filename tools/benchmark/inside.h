// Measures the game in this process, on a clock that runs as fast as the frames do, with the local server beside it.
#pragma once

#include <string>
#include <vector>

namespace Bench {

enum class Place { Home, Event };

struct Memory {
    // In bytes: the peak once every screen has been drawn in a real window, and the peak after an hour more of play.
    double AfterTour = 0;
    double AfterHour = 0;
    // What was allocated after the first ten minutes of that hour, and at its end.
    double EarlyHeap = 0;
    double LateHeap = 0;
    // The dialogs and messages that this player had no way to.
    std::vector<std::string> Unseen;
};

struct TapCost {
    std::string Route;
    double Seconds = 0;
};

// The peaks are the whole process's, so this comes before every other measurement.
Memory MeasureMemory();
// Every tap of the tour with its median cost, the slowest first.
std::vector<TapCost> MeasureTaps(Place place);
// The median time from the end of an absence until its first frame is on the screen.
double MeasureReturn(Place place, int days);

}  // namespace Bench
