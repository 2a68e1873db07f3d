// The facade's real surroundings.
#include "app/game_services.h"

#include <memory>
#include <string>

#include "app/audio_controller.h"
#include "app/main.h"
#include "online/db/event_files.h"
#include "online/db/event_sqlite_controller.h"
#include "online/db/korvel_sqlite_controller.h"
#include "savestore/data_controller.h"

namespace Korvel {
namespace {

// Supplies the facade with functions that open the real stores, play the cash sound and ask about
// the free gold video. An event without a data file gives a null world, which the caller must
// expect.
std::unique_ptr<EventWorld> OpenEventWorld(const std::string& eventId) {
    if (!HasEventFile(EventFile::Data, eventId)) return nullptr;
    return std::make_unique<SQLite::EventSQLiteController>(eventId, Catalogue().GetCountryByType(CountryType::Event));
}

}  // namespace

FacadeServices GameServices() {
    // The catalogue and both instances are looked up when a function is called, not here, so the
    // facade must not call one before its object exists.
    return {
        .OpenSaveStore = [] { return std::make_unique<Data::DataController>(Catalogue()); },
        .OpenEventRegistry = [] { return std::make_unique<SQLite::KorvelSQLiteController>(); },
        .OpenEventWorld = OpenEventWorld,
        .PlayCashSound = [] { AudioController::Instance->PlayCash(); },
        .IsFreeGoldVideoAvailable =
            [] { return VideoAdsController::Instance->IsAvailable(VideoAdsPlacementType::MessageFreeGold); },
    };
}

}  // namespace Korvel
