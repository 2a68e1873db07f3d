// On each screen, tries the move that it has tried least there.
#include "abuse/way_home.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "driver/screen.h"
#include "engine/stage.h"

namespace Abuse {
namespace {

// Looks for a route to the home view by trying what each screen offers, and so proves that no
// screen is a trap. Moves turns the targets of the moment into named actions, and FindWayHome
// makes one, lets two frames pass and checks, until it is home, is rightly refused or has spent
// this many moves, which it reports as a fault. The tallies last for one search only.
constexpr int MostMoves = 300;

// The name is also the key of the tally, so two targets with the same path share one count.
struct Move {
    std::string Name;
    std::function<void()> Make;
};

bool Has(const std::vector<Spot>& spots, std::string_view ending) {
    return std::ranges::any_of(spots, [&](const Spot& spot) { return Korvel::Drive::PathEndsWith(spot.Path, ending); });
}

bool IsHome(const Korvel::Drive::GameState& state, const std::vector<Spot>& spots) {
    // The view alone is not enough: nothing may lie over it, and its menu button must be there to
    // tap.
    return state.View == "Home" && state.Dialog.empty() && state.Message.empty() && state.Tutorial.empty() &&
           !state.IsMenuOpen && Has(spots, "Status/Menu");
}

bool IsRightlyRefused(const Session& session, const std::vector<Spot>& spots) {
    const std::string& message = session.State().Message;
    // The date may be refused only when the clock really stands behind; with damaged data any
    // message will do.
    const bool hasReason = session.ExpectsFailures || (message == "GameDateWrong" && session.IsClockBehind());
    // Even a rightful refusal must offer its own way out, such as "GameDateWrong/Exit".
    return session.State().Scene == "Loading" && hasReason && Has(spots, message + "/Exit");
}

std::vector<Move> Moves(Korvel::Drive::Driver& driver, const std::vector<Spot>& spots) {
    // The order breaks ties, as the search takes the first of the least tried: back comes first,
    // and the blind touch last.
    std::vector<Move> moves{{"back", [&driver] { driver.Back(); }}};
    if (Engine::Stage::Current().Input().Focus.IsAlive()) moves.push_back({"type", [&driver] { driver.Type("سارا"); }});
    for (const Spot& spot : spots) {
        // Buttons that end the game are left out, because ending it would pass for neither a way
        // home nor a refusal.
        if (!EndsTheGame(spot)) moves.push_back({spot.Path, [&driver, spot] { driver.Tap(spot.Centre); }});
    }
    moves.push_back({"wait", [&driver] { driver.Wait(2); }});
    // Some of the tutorial's steps ask for a touch anywhere.
    moves.push_back({"touch", [&driver] { driver.Tap(Platform::Vec2{270, 480}); }});
    return moves;
}

}  // namespace

bool FindWayHome(Session& session) {
    ++session.Counts["searches for the way home"];
    std::map<std::string, Tally> tried;
    for (int move = 0; move < MostMoves; ++move) {
        const std::vector<Spot> spots = session.Spots();
        if (IsHome(session.State(), spots)) return true;
        if (IsRightlyRefused(session, spots)) return false;

        Tally& here = tried[session.Screen()];
        const Move next =
            std::ranges::min(Moves(session.Driver(), spots), {}, [&](const Move& each) { return here[each.Name]; });
        // Counted under the screen on which the move was chosen, before the move can lead to
        // another.
        ++here[next.Name];
        ++session.Counts["moves on the way home"];
        session.Announce("way home:", next.Name);
        next.Make();
        session.Driver().Step(2);
        session.Check();
    }
    // Names the targets that were there at the end, so that the fault shows what the search had to
    // choose from.
    std::string targets;
    for (const Spot& spot : session.Spots()) targets += ' ' + spot.Path;
    throw std::runtime_error(fmt::format("{} cannot be left; its targets are:{}", session.Screen(), targets));
}

}  // namespace Abuse
