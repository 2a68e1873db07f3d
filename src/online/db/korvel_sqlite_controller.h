// The events registry in its SQLite file, which start-up copies from the packaged one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/stores/event_registry.h"
#include "online/db/sqlite_controller_base.h"

namespace Korvel::SQLite {

// Serves the EventRegistry interface from a SQLite file, through the one connection that the base
// class opens at its first use and then keeps. The base holds that connection in a mutable member,
// which is what lets the const getters run queries. The changes to a winner travel as optional
// fields, so a field that was left alone differs from one set to 0.
struct EventPlayerWinnerUpdate {
    std::optional<int> eventId;
    std::optional<int> playerId;
    // Cannot be cleared.
    std::optional<std::string> playerName;
    std::optional<std::int64_t> korvel;
};

class KorvelSQLiteController final : public EventRegistry, public SQLiteControllerBase {
public:
    KorvelSQLiteController();

    std::vector<EventPtr> GetAllEvents(std::optional<bool> isEnable = {}) const override;
    void InsertPlayerEvent(const DataObject::Event& event) override;
    void UpdatePlayerEvent(const std::string& eventId, const EventUpdate& update) override;

    std::vector<DataObject::EventPlayerWinner> GetAllEventPlayerWinners(
        const std::optional<std::string>& eventId) const override;
    void InsertEventPlayerWinner(const std::vector<DataObject::EventPlayerWinner>& winners) override;
    void UpdateEventPlayerWinner(int id, const EventPlayerWinnerUpdate& update);

    void DeleteAllEvents();
    void DeleteAllEventPlayerWinners();
    void DeleteAll() override;
};

}  // namespace Korvel::SQLite
