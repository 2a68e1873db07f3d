// Starts the facade, and starts it anew after each journey.
#include "bot/game.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "kit/resources.h"
#include "model/records.h"
#include "online/db/event_files.h"
#include "online/db/event_sqlite_controller.h"
#include "online/db/korvel_sqlite_controller.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "savestore/data_controller.h"

namespace Bot {

using namespace Korvel;

// Sets up a new game and rebuilds its facade whenever the player moves. The constructor copies the
// packaged registry database to where the game reads it, then Start builds a facade over Catalogue
// and Hub, which outlast every facade. TravelTo and EnterEvent write the destination through the
// old facade and call Start, and the new facade must then report that place. References to the old
// facade or its player end with each move.
Game::Game() : Catalogue(Platform::Env().AssetFolder / "catalogue") {
    const std::filesystem::path registry = Resources::Korvel::KorvelSQLiteDBPath();
    Platform::WriteFile(registry, Platform::ReadFile(Platform::Env().AssetFolder / registry.filename()));
    Start();
}

void Game::Start() {
    // The factories capture this, so the Game must stay at its address while the facade may call
    // them.
    const auto openWorld = [this](const std::string& eventId) {
        return std::make_unique<SQLite::EventSQLiteController>(eventId, Catalogue.GetCountryByType(CountryType::Event));
    };
    // The assignment destroys the old facade before Init runs on the new one.
    facade_ = std::make_unique<Facade>(
        Catalogue, Hub,
        FacadeServices{.OpenSaveStore = [this] { return std::make_unique<Data::DataController>(Catalogue); },
                       .OpenEventRegistry = [] { return std::make_unique<SQLite::KorvelSQLiteController>(); },
                       .OpenEventWorld = openWorld});
    if (!facade_->Init()) throw std::runtime_error("the game does not start");
}

void Game::TravelTo(int countryId) {
    facade_->Exit();
    facade_->UpdatePlayer({.countryId = countryId});
    Start();
    if (facade_->Player.Country->Id != countryId) throw std::runtime_error("the journey ended elsewhere");
}

void Game::EnterEvent(const std::filesystem::path& builtEvent) {
    DataObject::Event event;
    event.EventId = builtEvent.filename();
    InstallEventFile(EventFile::Data, event.EventId, Platform::ReadFile(builtEvent / ServerFileName(EventFile::Data)));
    facade_->InsertPlayerEvent(event);
    facade_->Exit();
    // All events share one country, so the event id tells them apart, here and in the check below.
    facade_->UpdatePlayer({.countryId = Catalogue.GetCountryByType(CountryType::Event)->Id, .eventId = event.EventId});
    Start();
    if (facade_->EventId() != event.EventId) throw std::runtime_error(event.EventId + " cannot be entered");
}

std::vector<std::filesystem::path> BuiltEvents() {
    const std::filesystem::directory_iterator folder(Platform::ExecutableFolder() / "events");
    std::vector<std::filesystem::path> events(begin(folder), end(folder));
    // A directory is listed in no fixed order; sorting gives each run the same sequence of events.
    std::ranges::sort(events);
    return events;
}

std::vector<AssetPtr> AssetsOnOffer(const Facade& facade) {
    const CountryType here = facade.PlayerCountryType();
    std::vector<AssetPtr> assets;
    const auto add = [&](const auto& list) { assets.insert(assets.end(), list.begin(), list.end()); };
    add(facade.GetAllPersonalItems(here));
    add(facade.GetAllMotorcycles(here));
    add(facade.GetAllCars(here));
    for (const EstatePtr& estate : facade.GetAllEstates(here)) {
        // Residences are left to AddResidence, which moves the player in.
        if (!estate->IsResidential) assets.push_back(estate);
    }
    return assets;
}

std::vector<EducationPtr> DegreesFor(const Facade& facade, const JobPtr& job) {
    // A job must be one of the two kinds, as the second cast is used untested.
    const auto employee = As<DataObject::Employee>(job);
    return employee ? facade.GetEmployeeEducations(*employee)
                    : facade.GetBusinessEducations(*As<DataObject::BusinessBase>(job));
}

}  // namespace Bot
