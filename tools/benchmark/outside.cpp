// Starts the game and the bare window in turn, and watches the display and their processor clocks.
#include "benchmark/outside.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "benchmark/bare_window.h"
#include "benchmark/figures.h"
#include "benchmark/player.h"
#include "driver/screen.h"
#include "platform/files.h"
#include "platform/offscreen.h"

namespace Bench {
namespace {

using namespace std::chrono_literals;

// Works out which row of pixels shows that each program is ready, then launches both by turns and
// times them until that row appears. The expected home row comes from a driver in this process,
// drawn offscreen with the same player and window size. Early launches stay up to have their
// processor time and peak memory taken, and are then minimised; later ones add only a launch time.
// Medians are taken at the end.
constexpr int Launches = 9;
// The first of the launches go on to these measurements.
constexpr int Rests = 3;

struct Samples {
    std::vector<double> LaunchSeconds;
    std::vector<double> AtRest;
    std::vector<double> Minimised;
    std::vector<double> PeakBytes;
};

// The row through the board's tabs: only the home view with nothing over it looks like that.
Stripe HomeStripe() {
    const Platform::TemporaryFolder folder;
    Korvel::Drive::DriverOptions options;
    options.DataFolder = folder.Path();
    options.Size = WindowSize;
    Korvel::Drive::Driver driver(options);
    BecomePlayer(driver);
    driver.Wait(2);

    Korvel::Runner& runner = driver.Runner();
    Platform::Bitmap picture =
        Platform::DrawOffscreen(WindowSize.Width, WindowSize.Height, runner.Fonts(), runner.AssetFolder(),
                                [&](Platform::Canvas& canvas) { runner.Stage().Draw(canvas); });
    // The height comes from the tab's current place, so the driver must still be on the home view.
    // The bare window is checked at this same row.
    Stripe stripe{static_cast<int>(Korvel::Drive::RequireTarget("Tasks/OperationsTab").Bounds.Centre().y)};
    for (int x = 0; x < WindowSize.Width; ++x) stripe.Pixels.push_back(picture.At(x, stripe.Y));
    return stripe;
}

double ProcessorShare(const Process& process, std::chrono::seconds span) {
    // Lets the work of starting or minimising die down before counting.
    std::this_thread::sleep_for(500ms);
    const double usedBefore = process.ProcessorSeconds();
    const double start = Seconds();
    std::this_thread::sleep_for(span);
    // Divides by the time that really passed, since a sleep may overrun. 0.12 seconds used in 6
    // seconds give 0.02, and several busy threads can give more than 1.
    return (process.ProcessorSeconds() - usedBefore) / (Seconds() - start);
}

void AwaitStripe(const VirtualDisplay& display, const Stripe& stripe, bool isShown) {
    // Looks about every millisecond, which bounds how finely a launch is timed, and gives up after
    // 30 seconds.
    for (const double start = Seconds(); display.Shows(stripe) != isShown; std::this_thread::sleep_for(1ms)) {
        if (Seconds() - start > 30) throw std::runtime_error("the display does not show what it should");
    }
}

void Run(const VirtualDisplay& display, const Platform::Command& command, const Stripe& ready, Samples& samples) {
    // The previous program's picture must be gone first, or the launch would seem to take no time.
    AwaitStripe(display, ready, false);
    const double start = Seconds();
    const Process process(command);
    AwaitStripe(display, ready, true);
    samples.LaunchSeconds.push_back(Seconds() - start);
    // After three full rounds only the launch is timed. Leaving the function ends the process,
    // here as well as below.
    if (std::ssize(samples.AtRest) == Rests) return;

    samples.AtRest.push_back(ProcessorShare(process, 6s));
    samples.PeakBytes.push_back(PeakMemory(process.Id()));
    // Comes last because nothing brings the windows back, and rest and peak are wanted with the
    // window showing.
    display.Minimise();
    samples.Minimised.push_back(ProcessorShare(process, 2s));
}

Costs Medians(const Samples& samples) {
    return {Median(samples.LaunchSeconds), Median(samples.AtRest), Median(samples.Minimised),
            Median(samples.PeakBytes)};
}

}  // namespace

Comparison MeasurePrograms(const VirtualDisplay& display) {
    const std::filesystem::path programs = Platform::ExecutableFolder();
    const std::string size = fmt::format("{}x{}", WindowSize.Width, WindowSize.Height);
    const Stripe home = HomeStripe();
    const Stripe cleared{home.Y, std::vector(WindowSize.Width, BareColor)};
    Samples game;
    Samples bare;
    // In turn, so that whatever else the machine does weighs on both.
    for (int launch = 0; launch < Launches; ++launch) {
        Run(display, {programs / "velmora-bare-window"}, cleared, bare);
        const Platform::TemporaryFolder save;
        // Every launch gets a newly written save, so none starts from what an earlier one left
        // behind. The folder outlives the game, which has ended when Run returns.
        MakeSave(save.Path());
        Run(display, {programs / "velmora", "--offline", "--size", size, "--data-dir", save.Path()}, home, game);
    }
    return {Medians(game), Medians(bare)};
}

}  // namespace Bench
