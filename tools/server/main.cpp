// velmora-server: the game's web services on this computer, until it is told to stop.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdint>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "server/game_server.h"
#include "server/loopback_server.h"

namespace {

// Runs at the system clock's pace from a chosen moment.
class ShiftedClock final : public Platform::Clock {
public:
    explicit ShiftedClock(std::optional<std::int64_t> unixSeconds) {
        if (!unixSeconds) return;
        // The offset is taken once and then stays fixed. Asked to start at 1000 s while the system
        // reads 5000 s, it is -4000 s in ticks, and ten seconds later UtcNow gives 1010 s.
        shift_ =
            Platform::DateTime::FromUnixSeconds(static_cast<double>(*unixSeconds)).Ticks() - system_.UtcNow().Ticks();
    }

    Platform::DateTime UtcNow() const override { return system_.UtcNow().AddTicks(shift_); }

private:
    Platform::SystemClock system_;
    std::int64_t shift_ = 0;
};

int Run(int argc, char** argv) {
    std::string dataFolder;
    std::string eventsFolder = Platform::ExecutableFolder() / "events";
    int port = 0;
    std::optional<std::int64_t> utc;
    Korvel::JSONDataObject::Version version;

    CLI::App app("Serves Velmora's leaderboards and events on the loopback address, which it prints first.");
    app.add_option("--data-dir", dataFolder, "Where the scores are kept")->required();
    app.add_option("--port", port, "The port; 0, the default, takes any free one")->check(CLI::Range(0, 65535));
    app.add_option("--events", eventsFolder, "The folder of built events")->capture_default_str();
    app.add_option("--utc", utc, "Starts the clock at this time, in seconds since 1970");
    app.add_option("--newest-build", version.version,
                   "Announces this build number, so that older ones offer to update");
    app.add_flag("--force-update", version.isForce, "Makes that update compulsory");
    // On a bad option or --help this macro returns from Run with CLI11's exit code, so nothing
    // below starts.
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that only the wait below hears them.
    sigset_t stops;
    sigemptyset(&stops);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&stops, signal);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    // The server calls the game through a bare pointer, and the game was given the clock. Locals
    // are destroyed in reverse, so this order of declaration ends the server first and the clock
    // last.
    const ShiftedClock clock(utc);
    LocalServer::GameServer game(dataFolder, eventsFolder, clock);
    // A build number of 0 or less leaves isEnable false, even with --force-update.
    version.isEnable = version.version > 0;
    // Set before the server exists, so that no request is answered without it.
    game.SetVersion(version);
    const LocalServer::LoopbackServer server(port, std::bind_front(&LocalServer::GameServer::Answer, &game));
    // Flushed because the wait below could otherwise hold the address in the buffer, unseen by a
    // program that reads it through a pipe.
    std::cout << server.Address() << '\n' << std::flush;

    int signal = 0;
    sigwait(&stops, &signal);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        std::cerr << "velmora-server: " << failure.what() << '\n';
        return 1;
    }
}
