// Plays the measured player through the driver.
#include "benchmark/inside.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "benchmark/bare_window.h"
#include "benchmark/figures.h"
#include "benchmark/player.h"
#include "benchmark/process.h"
#include "benchmark/tour.h"
#include "driver/game_state.h"
#include "model/enums/views.h"
#include "platform/window.h"

namespace Bench {
namespace {

using namespace Korvel;

// Builds a new player with a local server for each sitting, lets a Tour walk the screens, and
// measures memory, taps or returns on the way. Game time passes through the driver, so an hour of
// play takes only as long as its frames do. Memory is measured in a single sitting, whose routes
// are replayed at random afterwards; the other figures are medians over several sittings.
constexpr int Tours = 3;
constexpr int Returns = 5;

// A fresh copy of the player, in a real window.
class Sitting {
    // The order of the members matters: the server needs the folder, Options() needs both, and the
    // window borrows its fonts from Driver.
    Platform::TemporaryFolder folder_;
    // The server starts from the driver's default time, which Options() leaves alone, so both
    // clocks begin together to the second.
    Process server_{{Platform::ExecutableFolder() / "velmora-server", "--data-dir", folder_.Path() / "server", "--utc",
                     std::to_string(Drive::DriverOptions().Utc.ToUnixMilliseconds() / 1000)}};

public:
    explicit Sitting(Place place) {
        BecomePlayer(Driver);
        Driver.Wait(2);
        if (place == Place::Event) EnterEvent(Driver);
        Driver.Wait(2);
        Draw();
    }

    void Draw() {
        window_.WaitForEvents({});
        Driver.Runner().Stage().Draw(window_.Canvas());
        window_.Present();
        // Errors that the driver has gathered end the benchmark here, so no figure comes from a
        // broken screen.
        if (const auto errors = Driver.TakeErrors(); !errors.empty()) throw std::runtime_error(errors.front());
    }

    Drive::Driver Driver{Options()};

private:
    Drive::DriverOptions Options() const {
        Drive::DriverOptions options;
        options.DataFolder = folder_.Path();
        options.Size = WindowSize;
        // The server's first line is its address, and reading it waits until the server has
        // printed it. The capture reads once, when the lambda is made; calling Options() again
        // would wait for another line.
        options.AdjustSettings = [address = server_.ReadLine()](Settings& settings) { settings.BaseURL = address; };
        return options;
    }

    Platform::Window window_{"Velmora", WindowSize, Driver.Runner().Fonts(), Driver.Runner().AssetFolder()};
};

template <class Enum>
void AddNames(std::set<std::string>& names) {
    for (const auto& member : EnumHelper::GetMembers<Enum>()) names.emplace(member.Name);
}

double HeapInUse() {
    const auto heap = mallinfo2();
    // Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so the
    // sum needs both.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// Looks at another screen every ten seconds.
void Play(Sitting& sitting, const std::vector<Route>& routes, int minutes) {
    Tour tour(sitting.Driver);
    const Platform::DateTime start = sitting.Driver.UtcNow();
    // Counts game time: 10 minutes end at 600 seconds. The check comes between rounds, so the last
    // round may run over.
    while (sitting.Driver.UtcNow().SecondsSince(start) < minutes * 60) {
        // A route that can no longer be walked to its end is no error here; whatever it reached is
        // drawn.
        tour.Follow(routes[Platform::Env().Random->Next(0, static_cast<int>(routes.size()))]);
        sitting.Draw();
        tour.GoHome();
        sitting.Driver.Wait(8);
        sitting.Draw();
    }
}

}  // namespace

Memory MeasureMemory() {
    Sitting sitting(Place::Home);
    std::vector<Route> routes;
    std::set<std::string> unseen;
    AddNames<DialogViewType>(unseen);
    AddNames<MessageViewType>(unseen);
    const auto look = [&] {
        sitting.Draw();
        const Drive::GameState state = Drive::ReadState();
        for (const std::string& name : {state.Dialog, state.Message}) unseen.erase(name);
    };
    Tour(sitting.Driver).Explore([&](const Route& route, double) {
        routes.push_back(route);
        look();
    });
    Tour(sitting.Driver).GoHome();
    // Ten minutes away, in seconds, so that what the return brings up is also drawn and struck
    // from the unseen names.
    sitting.Driver.Away(600);
    sitting.Driver.Wait(1);
    look();

    // Read before the play that follows, because the peak never falls: AfterHour includes it and
    // cannot be lower.
    Memory memory{.AfterTour = PeakMemory(getpid()), .Unseen = {unseen.begin(), unseen.end()}};
    Play(sitting, routes, 10);
    memory.EarlyHeap = HeapInUse();
    Play(sitting, routes, 50);
    memory.LateHeap = HeapInUse();
    memory.AfterHour = PeakMemory(getpid());
    return memory;
}

std::vector<TapCost> MeasureTaps(Place place) {
    // Explore times only the last tap of a route. Rows that share a path share a key and so pool
    // their samples, while a route met in one tour has a single sample as its median.
    std::map<Route, std::vector<double>> samples;
    for (int tour = 0; tour < Tours; ++tour) {
        Sitting sitting(place);
        Tour(sitting.Driver).Explore([&](const Route& route, double seconds) { samples[route].push_back(seconds); });
    }
    std::vector<TapCost> taps;
    for (const auto& [route, seconds] : samples) {
        taps.push_back({fmt::format("{}", fmt::join(route, " > ")), Median(seconds)});
    }
    std::ranges::sort(taps, std::greater(), &TapCost::Seconds);
    return taps;
}

double MeasureReturn(Place place, int days) {
    std::vector<double> samples;
    for (int run = 0; run < Returns; ++run) {
        Sitting sitting(place);
        // The real game's frames never wait for the server.
        sitting.Driver.WaitsForRequests = false;
        // The clock starts once the sitting is ready, so its setup is left out. Drawing belongs to
        // the span, as it ends with the frame presented.
        const double start = Seconds();
        sitting.Driver.Away(days * 24 * 3600);
        sitting.Draw();
        samples.push_back(Seconds() - start);
    }
    return Median(samples);
}

}  // namespace Bench
