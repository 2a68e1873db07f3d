// Steps through the travel dialog, to a country or into the sample event.
#pragma once

#include <string>

#include <fmt/format.h>

#include "support/game_test.h"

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
