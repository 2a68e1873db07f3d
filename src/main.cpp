// The program: reads the command line and plays the game.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <optional>
#include <random>
#include <string>

#include "kit/version.h"
#include "platform/files.h"
#include "platform/links.h"
#include "runner/desktop.h"

namespace {

int Run(int argc, char** argv) {
    std::string dataFolder;
    std::string settingsFile;
    std::optional<std::string> size;
    std::optional<std::string> server;
    bool isOffline = false;
    bool notifiesFailure = false;

    CLI::App app("Velmora, a life and business simulation game in Persian.", "velmora");
    app.set_version_flag("--version", fmt::format("Velmora {}", Korvel::AppVersion()));
    app.add_option("--data-dir", dataFolder, "Where the game is saved (default: velmora in the XDG data folder)")
        ->option_text("DIR");
    app.add_option("--settings", settingsFile, "A JSON file laid key by key over the packaged settings")
        ->option_text("FILE");
    app.add_option("--size", size, "The window's size, such as 540x960")->option_text("WxH");
    app.add_option("--server", server, "The server of the leaderboard and the events")->option_text("URL");
    app.add_flag("--offline", isOffline, "Play without a server")->excludes("--server");
    app.add_flag("--notify-failure", notifiesFailure, "Tell of a failed start in a desktop notification as well");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    }

    if (server && !Platform::IsWebAddress(*server)) {
        throw CLI::ValidationError("--server", "the address must begin with http:// or https://");
    }
    if (server && server->ends_with('/')) server->pop_back();

    const auto chooseServer = [&](Korvel::Settings& settings) {
        if (server || isOffline) settings.BaseURL = server.value_or("");
    };
    try {
        Korvel::PlayOnDesktop({.DataFolder = dataFolder.empty() ? Platform::DefaultDataFolder().string() : dataFolder,
                               .SettingsFile = settingsFile,
                               .AdjustSettings = chooseServer,
                               .Seed = std::random_device()()},
                              size ? std::optional(Korvel::ParseWindowSize(*size)) : std::nullopt);
    } catch (const std::exception& failure) {
        if (notifiesFailure) Korvel::NotifyOfFailedStart(failure.what());
        throw;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const CLI::ParseError& failure) {
        fmt::print(stderr, "velmora: {} (see --help)\n", failure.what());
        return 2;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "velmora: {}\n", failure.what());
        return 1;
    }
}
