// Starts and ends the game, and checks it.
#include "abuse/session.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "driver/screen.h"
#include "engine/stage.h"
#include "kit/touch_controller.h"

namespace Abuse {

namespace Drive = Korvel::Drive;

// Runs the game on one data folder through many starts, carries the clock from each run to the
// next and throws as soon as a rule is broken. Start builds the driver from Options and puts the
// session's own copy of the settings in force; Drop undoes both and takes the time back. Between
// them, each action is announced first and checked afterwards. Check replaces state_, which Screen
// and the callers read, so they see the game as it was at the last check.
Session::Session(const std::filesystem::path& folder, const Plan& plan, Tally& counts)
    : Server(folder / "server"), Dice(plan.Seed), Counts(counts), isTraced_(plan.IsTraced) {
    Options.DataFolder = folder / "game";
    // Asks for the address whenever it is called. It holds this, so the session must stay where it
    // was built.
    Options.AdjustSettings = [this](Korvel::Settings& settings) {
        settings.BaseURL = Server.Address();
        // The prompts that lead to these pages appear only when there are such pages.
        settings.StorePageAddress = settings.TelegramChannelAddress = "https://example.org/velmora";
        settings.WebsiteAddress = settings.InstagramPageAddress = "https://example.org/velmora";
    };
}

void Session::Start() {
    Heartbeat();
    // Each start gets a seed of its own, yet drawn from the plan's dice, so that a run can be
    // repeated.
    Options.Seed = static_cast<std::uint64_t>(Dice.Next(0, 1 << 30));
    startTime_ = Options.Utc;
    Server.SetTime(Options.Utc);
    driver_.emplace(Options);
    // Copied only once the driver exists, as the copy is taken from the settings then in force.
    settings_ = Korvel::CurrentSettings();
    settingsScope_.emplace(settings_);
    ++Counts["starts"];

    constexpr int patientFrames = 600;
    for (int frame = 0; frame < patientFrames; ++frame) {
        // Comes before the test below, because state_ still holds the last run's scene until the
        // first check.
        Check();
        if (state_.Scene == "GamePlay" || !state_.Message.empty()) return;
        driver_->Step();
    }
    throw std::runtime_error("the start does not get past " + Screen());
}

void Session::Quit() {
    if (driver_) driver_->Quit();
    Drop();
}

void Session::Drop() {
    if (!driver_) return;
    // The errors are taken from the driver, so this must come before it is destroyed.
    CheckFailures();
    Options.Utc = driver_->UtcNow();
    latestTime_ = std::max(latestTime_, Options.Utc);
    // One second on, so that a plain restart does not count as a clock set back: a game that ends
    // at 12:00:00 starts again at 12:00:01, later than latestTime_.
    Options.Utc = Options.Utc.AddSeconds(1);
    // Goes before the driver, in the reverse order of Start.
    settingsScope_.reset();
    driver_.reset();
}

void Session::SetServerUp(bool isUp) {
    Server.IsUp = isUp;
    // Read again after the switch, so that a running game gets the address that now applies.
    settings_.BaseURL = Server.Address();
}

void Session::Announce(std::string_view action, std::string_view detail) {
    Heartbeat();
    if (!isTraced_) return;
    fmt::print("[{}] {} {}\n", Screen(), action, detail);
    // Flushed at once, so that the last action is still seen if the process dies in it.
    std::fflush(stdout);
}

void Session::CheckFailures() {
    for (const std::string& failure : driver_->TakeErrors()) {
        if (!ExpectsFailures)
            throw std::runtime_error(fmt::format("a failure was caught on {}: {}", Screen(), failure));
        ++Counts["expected failures"];
    }
}

void Session::Check() {
    CheckFailures();
    Server.SetTime(driver_->UtcNow());
    // Runs before state_ is replaced, so it takes the time of the previous check, and only if that
    // found the game in play.
    if (state_.Scene == "GamePlay") latestTime_ = std::max(latestTime_, state_.Utc);
    state_ = Drive::ReadState();
    if (state_.Cash < 0 || state_.Gold < 0) {
        throw std::runtime_error(fmt::format("cash is {} and gold is {} on {}", state_.Cash, state_.Gold, Screen()));
    }
    // Counts checks, not visits: a dialog that stays open for five checks adds five.
    const auto reach = [this](const char* kind, const std::string& name) {
        if (!name.empty()) ++Counts[kind + name];
    };
    reach("view: ", state_.View);
    reach("dialog: ", state_.Dialog);
    reach("message: ", state_.Message);
    reach("tutorial: ", state_.Tutorial);
    reach("country: ", state_.Country);
}

// The view Home with just the menu open gives "GamePlay Home menu". FindWayHome keeps its tallies
// under these words, so whatever is added here splits them further.
std::string Session::Screen() const {
    std::string screen = state_.Scene;
    for (const std::string* open : {&state_.Country, &state_.View, &state_.Dialog, &state_.Message, &state_.Tutorial}) {
        if (!open->empty()) screen += ' ' + *open;
    }
    return state_.IsMenuOpen ? screen + " menu" : screen;
}

// Drive::Targets also gathers each one's texts, which would be most of an action's cost.
std::vector<Spot> Session::Spots() const {
    std::vector<Spot> spots;
    if (!Korvel::TouchController::Instance.IsAlive()) return spots;
    const Engine::Camera& camera = Engine::Stage::Current().GetCamera();
    for (const auto& area : Korvel::TouchController::Instance->Targets()) {
        Engine::Object& object = area->GetObject();
        // The bounds are in design units, while a tap needs a point on the screen.
        spots.push_back({object.Path(), camera.DesignToScreen(object.Place().VisibleBounds()).Centre()});
    }
    return spots;
}

bool EndsTheGame(const Spot& spot) {
    // FindWayHome taps whatever is not listed here, so a new button that ends the game belongs in
    // this list.
    constexpr const char* endings[] = {"Exit/Yes", "Confirm/Yes", "ResetAndExitConfirm/Yes", "Update/Update"};
    return std::ranges::any_of(endings, [&](const char* ending) { return Drive::PathEndsWith(spot.Path, ending); });
}

}  // namespace Abuse
