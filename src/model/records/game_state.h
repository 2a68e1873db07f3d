// What records need of the running game.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "model/enums/places.h"
#include "model/records/bank_account.h"
#include "model/records/current_scope.h"
#include "model/records/pointers.h"

namespace Korvel::DataObject {

// The facade implements this and installs itself with a CurrentScope<GameState>.
class GameState {
public:
    virtual ~GameState() = default;

    static GameState& Current() {
        GameState* current = CurrentScope<GameState>::Get();
        if (!current) throw std::logic_error("no game is running");
        return *current;
    }

    virtual CountryType PlayerCountryType() const = 0;
    // The capacity without a residence or a bank account: the event's own in an event.
    virtual std::int64_t DefaultKorvelSafeCapacity() const = 0;
    // The largest capacity among the country's bank accounts, or 0.
    virtual std::int64_t GetMaxKorvelSafeCapacity(CountryType country) const = 0;
    // The country's residences, then its bank accounts.
    virtual std::vector<KorvelSafeCapacityPlace> GetPlayerKorvelSafeCapacityPlaces(
        std::optional<CountryType> country) const = 0;
    virtual std::vector<AssetPtr> GetAllPlayerAssets(std::optional<CountryType> country) const = 0;
    // Paper cash over all countries.
    virtual int GetAllPaperKorvelCount() const = 0;
    // Collects that many periods of the job's income. False when the safe is full.
    virtual bool CalculateIncomeByType(const JobPtr& job, int count) = 0;
};

}  // namespace Korvel::DataObject
