// Everything that a catalogue folder holds, once it has been read.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/enums/assets.h"
#include "model/enums/education.h"
#include "model/enums/games.h"
#include "model/records/pointers.h"
#include "model/records/tuning.h"

namespace Korvel::EditorDataObject {

// Says which file and row of the catalogue is at fault, and how.
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AchievementAssetsLevel {
    AssetType Type{};
    int Id = 0;
};

// The goals of the achievements: the first entry of a list belongs to level 1.
struct AchievementLevelValue {
    // Reached at this count or amount, or above it.
    std::vector<std::int64_t> TakeJobLevels;
    std::vector<std::int64_t> TakeIncomeLevels;
    std::vector<std::int64_t> PlayerLevelLevels;
    std::vector<std::int64_t> CashSafeCapacityLevels;
    std::vector<std::int64_t> PayGoldLevels;
    std::vector<std::int64_t> JobHasAutoCalculateIncomeCountLevels;
    // Reached by this very thing.
    std::vector<int> EducationIdLevels;
    std::vector<PlayerResidenceType> TakeResidenceEstateTypeLevels;
    std::vector<PlayerCardType> RequestPlayerCardLevels;
    std::vector<AchievementAssetsLevel> BuyAssetsLevels;
};

// A card of the memory game.
struct MiniGameImageGuessImage {
    int Id = 0;
    MiniGameImageGuessImageType Type{};
    std::string Sprite;
};

// What rules and screens read directly, without a lookup.
struct CatalogueValues : DesignerValues {
    EditorDataObject::AchievementLevelValue AchievementLevelValue;
    std::vector<MiniGameImageGuessImage> MiniGameImageGuessImages;
    std::string EventPlayerWinnerBackgroundSprite;
};

// Records in the designer's order, with an index by id.
template <class Record>
class Table {
public:
    // False when the id is taken.
    bool Add(int id, const std::shared_ptr<Record>& record) {
        if (!byId_.emplace(id, record).second) return false;
        rows_.push_back(record);
        return true;
    }

    std::shared_ptr<Record> Find(int id) const {
        const auto found = byId_.find(id);
        return found == byId_.end() ? nullptr : found->second;
    }

    const std::vector<std::shared_ptr<Record>>& Rows() const { return rows_; }

private:
    std::vector<std::shared_ptr<Record>> rows_;
    std::unordered_map<int, std::shared_ptr<Record>> byId_;
};

// The originals, linked to each other. Lookups hand out copies of them.
struct CatalogueTables {
    Table<DataObject::Country> Countries;
    Table<DataObject::City> Cities;
    Table<DataObject::EducationLevel> EducationLevels;
    Table<DataObject::Education> Educations;
    Table<DataObject::Employee> Employees;
    Table<DataObject::BusinessBase> Businesses;
    Table<DataObject::Estate> Estates;
    Table<DataObject::PlayerPersonalItem> PlayerPersonalItems;
    Table<DataObject::Motorcycle> Motorcycles;
    Table<DataObject::Car> Cars;
    Table<DataObject::BankAccount> BankAccounts;
    Table<DataObject::Charity> Charities;
    Table<DataObject::Achievement> Achievements;
};

}  // namespace Korvel::EditorDataObject
