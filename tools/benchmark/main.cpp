// The benchmark: prints what the game costs, each figure as a ratio with its limit.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "benchmark/display.h"
#include "benchmark/inside.h"
#include "benchmark/outside.h"
#include "benchmark/player.h"
#include "engine/types.h"

namespace Bench {
namespace {

// Collects the measurements, prints each beside its yardstick and turns the outcome into an exit
// code. Measure opens the display first, since all later windows need it, then takes memory, the
// separate programs, and the returns and taps at home and in an event. The game's own launch time,
// taken from the programs, becomes the yardstick for the returns. Each row is judged as it is
// added, and the notes are held back until the table is complete.
struct Unit {
    const char* Name;
    double Factor;
};
constexpr Unit Percent{"%", 100};
constexpr Unit Milliseconds{"ms", 1000};
constexpr Unit Megabytes{"MB", 1e-6};

class Table {
public:
    Table() { fmt::print("{:<44}{:>11}{:>11}  {:<20}{:>6}{:>7}\n", "", "game", "against", "", "ratio", "limit"); }

    void Add(const std::string& what, double value, const char* yardstick, double against, Unit unit, double limit) {
        // Both values must be in the same base unit. With a limit of 0.5, 0.02 against 0.05 gives
        // 0.4 and passes. A yardstick of zero fails the row, as the ratio is then infinite or not
        // a number.
        const bool passes = value / against <= limit;
        fmt::print("{:<44}{:>8.2f} {:<2}{:>8.2f} {:<2}  {:<20}{:>6.3f}{:>7.2f}  {}\n", what, value * unit.Factor,
                   unit.Name, against * unit.Factor, unit.Name, yardstick, value / against, limit,
                   passes ? "pass" : "FAIL");
        // Measuring takes long, so each row is pushed out at once, also when the output goes to a
        // pipe.
        std::fflush(stdout);
        AllPass = AllPass && passes;
    }

    bool AllPass = true;
};

bool Measure(std::size_t listedTaps) {
    const VirtualDisplay display;
    Table table;
    const Memory memory = MeasureMemory();
    const auto [game, bare] = MeasurePrograms(display);
    table.Add("processor time at rest on the home screen", game.AtRest, "bare window", bare.AtRest, Percent, 0.5);
    // The yardstick is again the bare window at rest, not the bare window minimised.
    table.Add("processor time while minimised", game.Minimised, "bare window", bare.AtRest, Percent, 0.1);
    table.Add("launch to a playable home screen, offline", game.LaunchSeconds, "bare first frame", bare.LaunchSeconds,
              Milliseconds, 3);
    // Takes the higher of two peaks: this process after the tour, and the launched game at rest.
    table.Add("peak memory after visiting every screen", std::max(memory.AfterTour, game.PeakBytes), "bare window",
              bare.PeakBytes, Megabytes, 1.5);
    table.Add("peak memory after an hour of play", memory.AfterHour, "bare window", bare.PeakBytes, Megabytes, 1.5);
    // The peak moves in steps with the allocator, so it is the heap that tells whether memory stays level.
    table.Add("heap in use after an hour of play", memory.LateHeap, "after ten minutes", memory.EarlyHeap, Megabytes,
              1.05);

    std::string notes = fmt::format("Not met on the tour: {}.\n", fmt::join(memory.Unseen, ", "));
    for (const Place place : {Place::Home, Place::Event}) {
        const std::string where = place == Place::Event ? ", in an event" : "";
        table.Add("the frame after a day away" + where, MeasureReturn(place, 1), "own launch", game.LaunchSeconds,
                  Milliseconds, 1);
        table.Add("the frame after 30 days away" + where, MeasureReturn(place, 30), "own launch", game.LaunchSeconds,
                  Milliseconds, 2);
        const std::vector<TapCost> taps = MeasureTaps(place);
        // The list comes sorted, so the first entry is the slowest; a tour without a single tap
        // throws here. At 60 frames a second, half a frame is about 8.3 ms.
        table.Add("logic of the slowest tap" + where, taps.at(0).Seconds, "a frame of 60 Hz",
                  1.0 / Engine::FramesPerSecond, Milliseconds, 0.5);
        notes += fmt::format("The slowest of {} taps{}:\n", taps.size(), where);
        for (std::size_t i = 0; i < std::min(listedTaps, taps.size()); ++i) {
            notes += fmt::format("{:8.2f} ms  {}\n", taps[i].Seconds * Milliseconds.Factor, taps[i].Route);
        }
    }
    fmt::print("\n{}", notes);
    return table.AllPass;
}

int Run(int argc, char** argv) {
    std::string saveFolder;
    std::size_t listedTaps = 3;
    CLI::App app("Measures Velmora against a bare window, on a virtual display. Fails when a limit is passed.");
    app.add_option("--make-save", saveFolder, "Only write the measured player, who has 30 jobs with accountants")
        ->option_text("DIR");
    app.add_option("--taps", listedTaps, "How many of the slowest taps to list")->capture_default_str();
    // Returns from Run by itself after a request for help or a bad argument.
    CLI11_PARSE(app, argc, argv);

    // Without a folder the limits decide the exit code: 0 when all are kept, 1 when one is passed.
    // With a folder nothing is measured and no display is started.
    if (saveFolder.empty()) return Measure(listedTaps) ? 0 : 1;
    MakeSave(saveFolder);
    return 0;
}

}  // namespace
}  // namespace Bench

int main(int argc, char** argv) {
    try {
        return Bench::Run(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "velmora-bench: {}\n", failure.what());
        // Tells a benchmark that could not be carried out from one that missed a limit, which
        // gives 1.
        return 2;
    }
}
