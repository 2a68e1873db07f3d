// velmora-bot: plays the packaged content from a new game to its end, and prints when each level was reached.
#include <exception>

#include <fmt/format.h>

#include "bot/game.h"
#include "bot/player.h"
#include "bot/report.h"
#include "platform/clock.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/random.h"

// Plays the whole content in an environment of its own, with a temporary data folder and a clock
// that the bot moves, and prints the report. The exit status is 0 when nothing was out of reach, 1
// when something was or an exception ended the run, and 2 when an argument was given.
int main(int argumentCount, char**) {
    if (argumentCount != 1) {
        fmt::print(stderr, "Usage: velmora-bot\nPlays the content beside it. Fails when something is out of reach.\n");
        return 2;
    }
    try {
        const Platform::TemporaryFolder folder;
        Platform::ManualClock clock(Platform::SystemClock().UtcNow());
        Platform::Random random(1);
        Platform::Preferences preferences;
        Platform::Environment environment{.DataFolder = folder.Path(),
                                          .AssetFolder = Platform::ExecutableFolder() / "assets",
                                          .Clock = &clock,
                                          .Random = &random,
                                          .Preferences = &preferences};
        // The game's constructor already reads the current environment, so the scope comes first;
        // being declared earlier, it also ends after the game.
        const Platform::EnvironmentScope scope(environment);

        Bot::Game game;
        const Bot::Report report = Bot::PlayEverything(game, clock);
        fmt::print("{}", Bot::ToText(report));
        return report.IsComplete() ? 0 : 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
