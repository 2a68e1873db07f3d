// Puts the player into a fixture's event without a server.
#pragma once

#include <string>

#include "online/db/event_files.h"
#include "support/game_test.h"
#include "support/world_file.h"

namespace Testing {

// Records the event, writes its world file and moves the player into it before ComeBack restarts
// the game, so the new start finds all three in place. It throws if the player is still outside,
// which stops a test from running on in the ordinary world.
inline void EnterFixtureEvent(GameTest& game, const std::string& fixture = "event_world.sql",
                              const std::string& changes = {}) {
    using namespace Korvel;
    Game().InsertPlayerEvent({.EventId = "harbour"});
    Platform::WriteFile(EventFilePath(EventFile::Data, "harbour"), WorldFile(fixture, changes));
    Game().UpdatePlayer({.countryId = Game().GetCountryByType(CountryType::Event)->Id, .eventId = "harbour"});
    game.ComeBack();
    if (!Game().IsInEvent()) throw std::runtime_error("the event could not be entered");
}

}  // namespace Testing
