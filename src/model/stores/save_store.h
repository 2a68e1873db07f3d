// The player's saved game, as the facade sees it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/enums.h"
#include "model/records/app_state.h"
#include "model/records/player.h"
#include "model/records/pointers.h"
#include "model/records/tutorial.h"
#include "model/stores/snapshot.h"
#include "model/updates.h"
#include "platform/date_time.h"

namespace Korvel {

// Every write is stored at once. An update of a row that does not exist changes nothing.
class SaveStore {
public:
    // Apart from good grades, a row is one record for the life of the store, and updates show in it.
    template <class Record>
    using List = std::vector<std::shared_ptr<Record>>;
    // No value stands for every country.
    using CountryFilter = std::optional<CountryType>;
    // Gives null for an id that it does not know.
    using CharityLookup = std::function<CharityPtr(int charityId)>;

    virtual ~SaveStore() = default;

    virtual bool IsShouldBeResetData() = 0;
    virtual void DeleteAllData() = 0;
    // Drops every later write until the game quits, so that nothing creeps back after a wipe.
    virtual void StopSaving() = 0;

    // The record's exit values stay unset and the update's are ignored: they are kept for each country and event.
    virtual DataObject::Korvel GetKorvelDataObject() = 0;
    virtual void UpdateKorvel(const KorvelUpdate& update) = 0;
    // The event id is empty outside an event. A place that the player never left has no exit time.
    virtual std::optional<Platform::DateTime> GetExitTime(int countryId, std::string_view eventId) = 0;
    virtual void SetExitTime(Platform::DateTime value, int countryId, std::string_view eventId) = 0;
    virtual std::int64_t GetExitCash(int countryId, std::string_view eventId) = 0;
    virtual void SetExitCash(std::int64_t value, int countryId, std::string_view eventId) = 0;
    // Whether an event that has been read still owes the player its terms, which were not shown then.
    virtual bool IsEventTermsDue(std::string_view eventId) = 0;
    virtual void SetEventTermsDue(std::string_view eventId, bool isDue) = 0;

    // Cash, level, residence, bank account and the two counts are those of the player's country. An update that
    // changes the country gives its values to the new one.
    virtual DataObject::Player GetPlayerDataObject() = 0;
    virtual void UpdatePlayer(const PlayerUpdate& update) = 0;

    virtual DataObject::Tutorial GetTutorialDataObject() = 0;
    virtual void UpdateTutorial(const TutorialUpdate& update) = 0;

    virtual List<DataObject::Education> GetAllPlayerEducations(CountryFilter countryType) = 0;
    virtual void InsertPlayerEducation(int educationId, Platform::DateTime takeRequestTime, bool isTake) = 0;
    virtual void UpdatePlayerEducation(int educationId, const RequestUpdate& update) = 0;

    virtual List<DataObject::Employee> GetAllPlayerEmployees(CountryFilter countryType) = 0;
    virtual void InsertPlayerEmployee(int employeeId, bool isTake, Platform::DateTime takeRequestTime,
                                      bool isAutoCalculateIncome, Platform::DateTime lastCalculateIncomeTime,
                                      int experience) = 0;
    virtual void UpdatePlayerEmployee(int employeeId, const JobUpdate& update) = 0;

    virtual List<DataObject::BusinessBase> GetAllPlayerBusinesses(CountryFilter countryType) = 0;
    virtual void InsertPlayerBusiness(int businessId, BusinessType businessType, bool isTake,
                                      Platform::DateTime takeRequestTime, bool isAutoCalculateIncome,
                                      Platform::DateTime lastCalculateIncomeTime, int experience) = 0;
    virtual void UpdatePlayerBusiness(int businessId, BusinessType businessType, const JobUpdate& update) = 0;

    // The assets of every country. These records hold only the id, the type and the state of the request.
    virtual List<DataObject::AssetsBase> GetAllPlayerAssets() = 0;
    virtual void InsertPlayerAsset(int assetId, AssetType assetType, bool isTake,
                                   Platform::DateTime takeRequestTime) = 0;
    virtual void UpdatePlayerAsset(int assetId, AssetType assetType, const RequestUpdate& update) = 0;

    virtual List<DataObject::AchievementLevel> GetAllPlayerAchievementLevels() = 0;
    virtual void InsertPlayerAchievementLevel(int achievementId, int level, const AchievementLevelUpdate& flags) = 0;
    virtual void UpdatePlayerAchievementLevel(int achievementId, int level, const AchievementLevelUpdate& flags) = 0;
    // Updates the row, or inserts one.
    virtual void SavePlayerAchievementLevel(int achievementId, int level, const AchievementLevelUpdate& flags) = 0;

    // New records for the supports of the catalogue's charities, or for those begun in one event. A support whose
    // charity is not found is left out, but stays saved.
    virtual List<DataObject::PlayerGoodGrade> GetAllPlayerGoodGrades(CountryFilter countryType) = 0;
    virtual List<DataObject::PlayerGoodGrade> GetEventPlayerGoodGrades(std::string_view eventId,
                                                                       const CharityLookup& findCharity) = 0;
    // The largest id of any saved support, listed or not; 0 when there is none.
    virtual int GetLastPlayerGoodGradeId() = 0;
    // The event id is empty outside an event.
    virtual void InsertPlayerGoodGrade(int playerGoodGradeId, int charityId, Platform::DateTime takeRequestTime,
                                       std::string_view eventId) = 0;
    virtual void UpdatePlayerGoodGrade(int playerGoodGradeId, const GoodGradeUpdate& update) = 0;
    virtual void RemovePlayerGoodGrade(int playerGoodGradeId) = 0;

    // The countries that have saved state. These records hold only the id and that state.
    virtual List<DataObject::Country> GetAllPlayerCountries() = 0;
    // Updates the country's row, or inserts one.
    virtual void SavePlayerCountry(int countryId, const CountryUpdate& update) = 0;
    virtual std::int64_t GetPlayerTotalCash() = 0;
    virtual int GetAllPaperKorvelCount() = 0;

    virtual JSONDataObject::Player GetPlayerJSONDataObject() = 0;
    virtual JSONDataObject::Korvel GetKorvelJSONDataObject() = 0;
    virtual JSONDataObject::Tutorial GetTutorialJSONDataObject() = 0;
};

}  // namespace Korvel
