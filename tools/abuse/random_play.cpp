// Random play, with all that can happen around the game: restarts, journeys, the clock and the server.
#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "abuse/monkey.h"
#include "abuse/shortcuts.h"
#include "abuse/trials.h"
#include "abuse/way_home.h"
#include "platform/files.h"

namespace Abuse {
namespace {

// Runs one player's game through a series of random actions, most of them left to the monkey and a
// few of them incidents around the game. The seed settles whether the player is rich and has the
// tutorial, and the constructor starts the game to match. Act then does one thing at a time, and
// first restarts a game that has ended or was refused for its date. Restart carries the session's
// clock on to the next start, and Finish makes sure that a running game can still be led home
// before it quits.
class RandomPlay {
public:
    // Seed 4 gives a new player without the tutorial, 5 a rich one without it, 6 a new one with it
    // and 7 a rich one with it.
    RandomPlay(const Plan& plan, Tally& counts)
        : isRich_(plan.Seed % 2 == 1), hasTutorial_(plan.Seed / 2 % 2 == 1), session_(folder_.Path(), plan, counts) {
        monkey_.MayEndTheGame = true;
        isRich_ ? StartRich(session_) : session_.Start();
        if (!hasTutorial_) Korvel::Drive::SetTutorialOff();
        if (hasTutorial_ && isRich_) SkipIntoTutorial(session_);
    }

    void Act() {
        ++session_.Counts["actions"];
        if (!session_.IsRunning() || session_.State().Message == "GameDateWrong") {
            ++session_.Counts["action: restart after the game ended"];
            return Restart();
        }

        struct Incident {
            int Rarity;
            const char* Name;
            void (RandomPlay::*Happen)();
        };
        static constexpr Incident incidents[] = {
            {100, "look for the way home", &RandomPlay::LookForWayHome},
            {300, "switch the server", &RandomPlay::SwitchServer},
            {400, "set the clock back", &RandomPlay::SetClockBack},
            {400, "travel", &RandomPlay::Travel},
            {600, "restart", &RandomPlay::Restart},
        };
        for (const Incident& incident : incidents) {
            // The incidents are tried in order and the first hit takes the whole action. About 98
            // actions in 100 miss them all and go to the monkey.
            if (!session_.OneIn(incident.Rarity)) continue;
            session_.Announce(incident.Name);
            ++session_.Counts[std::string("action: ") + incident.Name];
            (this->*incident.Happen)();
            return session_.Check();
        }
        monkey_.Act();
    }

    void Finish() {
        if (session_.IsRunning()) FindWayHome(session_);
        session_.Quit();
    }

private:
    void LookForWayHome() { FindWayHome(session_); }
    // A server that is down always comes up; one that is up goes down half of the time.
    void SwitchServer() { session_.SetServerUp(!session_.Server.IsUp || session_.OneIn(2)); }
    void SetClockBack() { session_.Driver().Away(-AnySpan()); }

    void Travel() {
        // The journey is asked for from the home view, so without a way there nothing is done.
        if (!FindWayHome(session_)) return;
        // Every country has cash and levels of its own, and riches get spent.
        if (isRich_ && (session_.State().Level <= 1 || session_.OneIn(4))) return MakeRich(session_);
        // Half of the journeys go straight for a country. The other half try an event first and
        // fall back to a country when there is none.
        if (session_.OneIn(2) || !SetOutForEvent(session_)) SetOutForCountry(session_);
    }

    void Restart() {
        // A restart must not hide a screen that cannot be left, but it must also come in the middle of things.
        const bool wasRefused = session_.State().Message == "GameDateWrong";
        if (session_.IsRunning() && (wasRefused || session_.OneIn(2))) FindWayHome(session_);
        session_.OneIn(3) ? session_.Drop() : session_.Quit();

        Platform::DateTime& utc = session_.Options.Utc;
        // Must follow Drop or Quit, which write the ending game's time into Options.Utc. After a
        // refusal the clock gains the full thirty days, as much as any single step back can take.
        utc = utc.AddSeconds(wasRefused ? LongestSpan : session_.OneIn(8) ? -AnySpan() : AnySpan());
        session_.Options.Size = session_.Any(std::array<Platform::PixelSize, 3>{{{540, 960}, {360, 800}, {900, 700}}});
        session_.Server.AnnounceBuild(session_.OneIn(8) ? 1000 : 0);
        session_.Start();
    }

    // Spreads the spans evenly over their magnitudes: a draw of 0 gives one second, 0.5 about 27
    // minutes and 1 the full thirty days.
    double AnySpan() { return std::pow(LongestSpan, session_.Dice.NextFloat(0, 1)); }

    static constexpr double LongestSpan = 30 * 86400;

    bool isRich_;
    bool hasTutorial_;
    // Declared before the session, so that the folder exists before the session is built and
    // outlasts it.
    Platform::TemporaryFolder folder_;
    Session session_;
    Monkey monkey_{session_};
};

}  // namespace

void PlayAtRandom(const Plan& plan, Tally& counts) {
    RandomPlay play(plan, counts);
    for (int action = 0; action < plan.Length; ++action) play.Act();
    play.Finish();
}

}  // namespace Abuse
