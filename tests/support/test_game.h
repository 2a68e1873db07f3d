// A started facade over the real stores and the fixture catalogue, with no window and no scene.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "kit/resources.h"
#include "model/facade/data_object_controller.h"
#include "model/korvel_event_controller.h"
#include "online/db/event_files.h"
#include "online/db/event_sqlite_controller.h"
#include "online/db/korvel_sqlite_controller.h"
#include "platform/files.h"
#include "platform/sqlite.h"
#include "savestore/data_controller.h"
#include "support/catalogue.h"
#include "support/test_environment.h"
#include "support/world_file.h"

namespace Testing {

// `game->Player` reaches the facade. It can own a test's subscriptions.
class TestGame : public TestEnvironment, public Engine::Tracked {
public:
    using Facade = Korvel::DataObject::DataObjectController;
    static constexpr int HomeId = 1;
    static constexpr int TurkeyId = 2;
    static constexpr int EventCountryId = 100;

    TestGame() : TestEnvironment(Storage::OnDisk) {
        Platform::WriteFile(
            Korvel::Resources::Korvel::KorvelSQLiteDBPath(),
            Platform::ReadFile(Environment.AssetFolder / Korvel::Resources::Korvel::KorvelSQLiteDBName));
        Restart();
    }

    Facade* operator->() { return facade_.get(); }
    Facade& operator*() { return *facade_; }

    // Drops the facade, as a kill would, and starts another on the same files. Returns what its Init does.
    bool TryRestart() {
        facade_.reset();
        ReopenPreferences();
        facade_ = std::make_unique<Facade>(*Catalogue, Hub, Services());
        return facade_->Init();
    }

    void Restart() {
        if (!TryRestart()) throw std::runtime_error("the game did not start: " + Failures.back());
    }

    void TravelTo(int countryId, const std::string& eventId = {}) {
        facade_->Exit();
        facade_->UpdatePlayer({.countryId = countryId, .eventId = eventId});
        Restart();
    }

    // Makes the event known and puts tests/fixtures/event_world.sql, changed by the given SQL, on the device.
    void InstallEvent(const std::string& eventId, const std::string& changes = {}) {
        facade_->InsertPlayerEvent({.EventId = eventId});
        Platform::WriteFile(Korvel::EventFilePath(Korvel::EventFile::Data, eventId),
                            WorldFile("event_world.sql", changes));
        OpenWorld(eventId)->UpdatePlayer({.cash = 700, .level = 1, .goldCount = 40});
    }

    void EnterNewEvent(const std::string& eventId = "harbour", const std::string& changes = {}) {
        InstallEvent(eventId, changes);
        TravelTo(EventCountryId, eventId);
    }

    // Gives the player a running employee job, without its price or its wait.
    Korvel::IncomeTaskPtr GiveJob(int employeeId, bool hasAccountant = false) {
        facade_->InsertPlayerEmployee(employeeId);
        facade_->UpdatePlayerEmployee(employeeId, {.isTake = true, .isAutoCalculateIncome = hasAccountant});
        facade_->ReloadAllIncomeTaskProgressItems(facade_->PlayerCountryType());
        for (const auto& item : facade_->IncomeTaskListViewItems) {
            if (item->Id == employeeId) return item;
        }
        throw std::invalid_argument("there is no such job here");
    }

    // Reloads the operations, and gives the first of that kind or null.
    Korvel::OperationTaskPtr Operation(Korvel::TaskType type) {
        facade_->ReloadAllOperationTaskProgressItems(facade_->PlayerCountryType());
        for (const auto& item : facade_->OperationTaskListViewItems) {
            if (item->TaskType == type) return item;
        }
        return nullptr;
    }

    const std::unique_ptr<Korvel::EditorDataObject::EditorDataObjectController> Catalogue = LoadFixtureCatalogue();
    Korvel::KorvelEventController Hub;
    int CashSoundCount = 0;
    bool IsVideoAvailable = false;

private:
    std::unique_ptr<Korvel::EventWorld> OpenWorld(const std::string& eventId) const {
        if (!Korvel::HasEventFile(Korvel::EventFile::Data, eventId)) return nullptr;
        return std::make_unique<Korvel::SQLite::EventSQLiteController>(eventId,
                                                                       Catalogue->GetCountryById(EventCountryId));
    }

    Korvel::FacadeServices Services() {
        return {.OpenSaveStore = [this] { return std::make_unique<Korvel::Data::DataController>(*Catalogue); },
                .OpenEventRegistry = [] { return std::make_unique<Korvel::SQLite::KorvelSQLiteController>(); },
                .OpenEventWorld = [this](const std::string& eventId) { return OpenWorld(eventId); },
                .PlayCashSound = [this] { ++CashSoundCount; },
                .IsFreeGoldVideoAvailable = [this] { return IsVideoAvailable; }};
    }

    std::unique_ptr<Facade> facade_;
};

}  // namespace Testing
