// velmora-drive: plays the game without a window, from commands on standard input.
#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "driver/commands.h"
#include "driver/driver.h"
#include "runner/desktop.h"

// Turns the command line into driver options, starts the game, and serves commands from standard
// input until the game has quit or the input ends. The driver runs its first frame while it is
// constructed, so a game that cannot start fails before any command is read. The try block spans
// the whole function: a bad window size, a failed start or a file that cannot be written ends in
// one line on standard error and exit code 1. Failed commands do not come this far, as they are
// answered in the protocol.
int main(int argc, char** argv) try {
    Korvel::Drive::DriverOptions options;
    std::string dataFolder;
    std::string settingsFile;
    // Optional, so that an omitted option leaves the default in `DriverOptions` alone.
    std::optional<std::string> size;
    std::optional<double> utc;

    CLI::App app("Plays Velmora without a window. Reads a command a line and answers each with a line of JSON.");
    app.add_option("--data-dir", dataFolder, "Where the game is saved")->option_text("DIR")->required();
    app.add_option("--settings", settingsFile, "A JSON file laid over the packaged settings")->option_text("FILE");
    app.add_option("--size", size, "The screen's size (default: 540x960)")->option_text("WxH");
    app.add_option("--seed", options.Seed, "Seeds the random generator (default: 1)")->option_text("N");
    app.add_option("--utc", utc, "The time at the start (default: 1 January 2025)")->option_text("UNIX_SECONDS");
    app.add_flag("--heard", options.IsHeard,
                 "Plays the sounds and runs in real time; with SDL_AUDIODRIVER=disk and SDL_DISKAUDIOFILE=FILE it "
                 "records them");
    app.add_option("--cues", options.CuesFile,
                   "With --heard, writes there a line \"FRAME CLIP\" for each effect: where it starts in the recording")
        ->option_text("FILE");
    app.add_option("--limits", options.LimitsFile,
                   "With --heard, writes there a line \"FRAME GAIN\" for each frame of the game: the lowest gain in dB "
                   "that the mixer's limiter gave the recording up to that frame of it")
        ->option_text("FILE");
    app.footer(
        "The command \"away SECONDS\" pauses the game as a hidden window does, its sound too, moves the clock "
        "and resumes. docs/tools.md lists every command.");
    // This macro returns from main by itself, with its own exit code, after --help or on wrong
    // arguments.
    CLI11_PARSE(app, argc, argv);

    options.DataFolder = dataFolder;
    options.SettingsFile = settingsFile;
    if (size) options.Size = Korvel::ParseWindowSize(*size);
    if (utc) options.Utc = Platform::DateTime::FromUnixSeconds(*utc);
    Korvel::Drive::Driver driver(options);
    Korvel::Drive::Serve(driver, std::cin, std::cout);
    // Only now are the lists of cues and gains complete. Without --heard this writes nothing.
    driver.WriteCues();
    return 0;
} catch (const std::exception& failure) {
    // Standard output carries nothing but JSON answers, so the reason goes to standard error.
    std::cerr << "velmora-drive: " << failure.what() << '\n';
    return 1;
}
