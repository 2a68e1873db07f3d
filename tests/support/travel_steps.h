// Steps through the travel dialog, to a country or into the sample event.
#pragma once

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "platform/utf8.h"
#include "server/event_calendar.h"
#include "support/game_test.h"
#include "support/test_servers.h"

namespace Testing {

// The rounds of the sample event at the tests' starting time.
struct Round {
    std::string Id;
    std::string Row;
};
inline const Round ComingRound{"silk-road-2025-01-04", "Events/Row_1"};
inline const Round RunningRound{"silk-road-2024-12-28", "Events/Row_2"};
inline const Round EndedRound{"silk-road-2024-12-21", "Events/Row_3"};

inline std::string CountryRow(Korvel::CountryType type) {
    return fmt::format("Countries/Row_{}", Korvel::Game().GetCountryByType(type)->Id);
}

// Moves the clock on by whole rounds, to the one of the coming year whose name is the longest of the sample event's.
inline Platform::DateTime AtRoundWithLongestName(Platform::DateTime now) {
    const LocalServer::EventCalendar calendar(BuiltEvents());
    const auto running = [&](Platform::DateTime at) {
        for (const auto& round : calendar.Announced(at)) {
            if (round.HasStarted(at) && !round.HasEnded(at)) return round.Event;
        }
        throw std::runtime_error("no round of the sample event is running");
    };
    const auto letters = [&](Platform::DateTime at) { return Platform::DecodeUtf8(running(at).name).size(); };
    const auto first = running(now);
    const double length = static_cast<double>(first.endDate + 1 - first.startDate) / 1000;
    Platform::DateTime longest = now;
    for (Platform::DateTime at = now; at < now.AddSeconds(366 * 86'400); at = at.AddSeconds(length)) {
        if (letters(at) > letters(longest)) longest = at;
    }
    return longest;
}

inline void OpenEvents(GameTest& game) {
    game.Tap("Status/Country");
    game.Tap("Adventure/EventsTab");
}

// Says yes to the journey, and waits until the launch scene has lifted.
inline void ConfirmJourney(GameTest& game) {
    game.Tap("CountryLaunchConfirm/Yes");
    game.AwaitGamePlay();
    game.Wait(1);
}

inline void FlyTo(GameTest& game, Korvel::CountryType type) {
    game.Tap("Status/Country");
    game.Tap(CountryRow(type) + "/Launch");
    ConfirmJourney(game);
}

inline void EnterRunningEvent(GameTest& game) {
    OpenEvents(game);
    game.Tap(RunningRound.Row + "/Launch");
    if (game.State().Message == "Information") game.Tap("Information/Yes");
    ConfirmJourney(game);
}

}  // namespace Testing
