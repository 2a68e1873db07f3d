// One player's data folder and server, through any number of starts, and what must hold after every action.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "abuse/child.h"
#include "abuse/host.h"
#include "driver/driver.h"
#include "driver/game_state.h"
#include "kit/settings.h"
#include "platform/geometry.h"
#include "platform/random.h"

namespace Abuse {

// The same plan gives the same run.
struct Plan {
    std::uint64_t Seed = 1;
    // Actions, kills or cases of damage.
    int Length = 0;
    // Prints each action before it is done.
    bool IsTraced = false;
};

// Something that can be tapped now.
struct Spot {
    std::string Path;
    Platform::Vec2 Centre;
};

// Lives in a Child. Whatever finds a fault throws.
class Session {
public:
    // The game's and the server's data go inside the folder.
    Session(const std::filesystem::path& folder, const Plan& plan, Tally& counts);

    Korvel::Drive::DriverOptions Options;
    Host Server;
    Platform::Random Dice;
    Tally& Counts;
    // For damaged data: caught failures are counted instead of being faults, and a start may end in their messages.
    bool ExpectsFailures = false;

    Korvel::Drive::Driver& Driver() { return driver_.value(); }
    bool IsRunning() const { return driver_ && !driver_->HasQuit(); }
    // Plays until the game is up or shows a message. Throws what the game throws when it refuses to start.
    void Start();
    void Quit();
    // Ends the game without a quit.
    void Drop();
    void SetServerUp(bool isUp);
    // Whether the clock stands at or before a time that the game has seen.
    bool IsClockBehind() const { return startTime_ <= latestTime_; }

    // Every action goes between these two.
    void Announce(std::string_view action, std::string_view detail = {});
    void Check();

    // As of the last check.
    const Korvel::Drive::GameState& State() const { return state_; }
    // The scene and all that is open in it, in words.
    std::string Screen() const;
    std::vector<Spot> Spots() const;

    bool OneIn(int chances) { return Dice.Next(0, chances) == 0; }
    template <class List>
    auto Any(const List& list) {
        return *(std::begin(list) + Dice.Next(0, static_cast<int>(std::size(list))));
    }

private:
    void CheckFailures();

    bool isTraced_;
    Korvel::Drive::GameState state_;
    Platform::DateTime startTime_;
    Platform::DateTime latestTime_;
    std::optional<Korvel::Drive::Driver> driver_;
    // A copy of the game's own, in which the server's address can change.
    Korvel::Settings settings_;
    std::optional<Korvel::SettingsScope> settingsScope_;
};

// Whether a tap there quits or wipes the game.
bool EndsTheGame(const Spot& spot);

}  // namespace Abuse
