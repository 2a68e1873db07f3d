// The one door to the saved game, which lies enciphered in the preference store.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/stores/save_store.h"
#include "savestore/app_record.h"
#include "savestore/player_record.h"
#include "savestore/tutorial_record.h"

namespace Korvel::Data {

// Answers SaveStore calls from three saved records and a borrowed catalogue. The saved side holds
// ids and state, and the catalogue turns an id into the full record, so a read joins the two.
// Changes arrive as update structs whose fields may be absent. Lists kept as rows have separate
// calls for adding and for changing: an update finds its row by key and leaves the table alone
// when there is none. The JSON getters take the same saved values into plain records for a
// snapshot.
class DataController final : public SaveStore {
public:
    // Touches no key. The catalogue must outlive the store.
    explicit DataController(const Catalogue& catalogue);

    bool IsShouldBeResetData() override;
    void DeleteAllData() override;
    void StopSaving() override;

    DataObject::Korvel GetKorvelDataObject() override;
    void UpdateKorvel(const KorvelUpdate& update) override;
    // The result can be empty, so a caller must handle that. GetExitCash returns a plain number
    // and has no such way to say that nothing was saved.
    std::optional<Platform::DateTime> GetExitTime(int countryId, std::string_view eventId) override;
    void SetExitTime(Platform::DateTime value, int countryId, std::string_view eventId) override;
    std::int64_t GetExitCash(int countryId, std::string_view eventId) override;
    void SetExitCash(std::int64_t value, int countryId, std::string_view eventId) override;
    bool IsEventTermsDue(std::string_view eventId) override { return korvelData_.IsEventTermsDue(eventId); }
    void SetEventTermsDue(std::string_view eventId, bool isDue) override {
        korvelData_.SetEventTermsDue(eventId, isDue);
    }

    DataObject::Player GetPlayerDataObject() override;
    // An estate or bank account id given with isTake true becomes the held one and clears the
    // request; without it, the id only opens a request. So takeResidenceEstateId 7 alone sets the
    // requested id to 7 and keeps the present home.
    void UpdatePlayer(const PlayerUpdate& update) override;

    DataObject::Tutorial GetTutorialDataObject() override;
    void UpdateTutorial(const TutorialUpdate& update) override;

    List<DataObject::Education> GetAllPlayerEducations(CountryFilter countryType) override;
    // Adds a row without first looking for one with this id, so the caller has to know that the
    // education is new.
    void InsertPlayerEducation(int educationId, Platform::DateTime takeRequestTime, bool isTake) override;
    void UpdatePlayerEducation(int educationId, const RequestUpdate& update) override;

    List<DataObject::Employee> GetAllPlayerEmployees(CountryFilter countryType) override;
    void InsertPlayerEmployee(int employeeId, bool isTake, Platform::DateTime takeRequestTime,
                              bool isAutoCalculateIncome, Platform::DateTime lastCalculateIncomeTime,
                              int experience) override;
    void UpdatePlayerEmployee(int employeeId, const JobUpdate& update) override;

    List<DataObject::BusinessBase> GetAllPlayerBusinesses(CountryFilter countryType) override;
    void InsertPlayerBusiness(int businessId, BusinessType businessType, bool isTake,
                              Platform::DateTime takeRequestTime, bool isAutoCalculateIncome,
                              Platform::DateTime lastCalculateIncomeTime, int experience) override;
    // The id and the type together form the key, so both must match those given on insertion, or
    // no row is changed.
    void UpdatePlayerBusiness(int businessId, BusinessType businessType, const JobUpdate& update) override;

    List<DataObject::AssetsBase> GetAllPlayerAssets() override;
    void InsertPlayerAsset(int assetId, AssetType assetType, bool isTake, Platform::DateTime takeRequestTime) override;
    void UpdatePlayerAsset(int assetId, AssetType assetType, const RequestUpdate& update) override;

    List<DataObject::AchievementLevel> GetAllPlayerAchievementLevels() override;
    void InsertPlayerAchievementLevel(int achievementId, int level, const AchievementLevelUpdate& flags) override;
    void UpdatePlayerAchievementLevel(int achievementId, int level, const AchievementLevelUpdate& flags) override;
    // For callers that don't know whether the row exists: it updates the row if found and inserts
    // it otherwise.
    void SavePlayerAchievementLevel(int achievementId, int level, const AchievementLevelUpdate& flags) override;

    List<DataObject::PlayerGoodGrade> GetAllPlayerGoodGrades(CountryFilter countryType) override;
    List<DataObject::PlayerGoodGrade> GetEventPlayerGoodGrades(std::string_view eventId,
                                                               const CharityLookup& findCharity) override;
    // Gives 0 when there are no supports, and reserves nothing: two calls without an insertion
    // between them return the same number.
    int GetLastPlayerGoodGradeId() override;
    void InsertPlayerGoodGrade(int playerGoodGradeId, int charityId, Platform::DateTime takeRequestTime,
                               std::string_view eventId) override;
    void UpdatePlayerGoodGrade(int playerGoodGradeId, const GoodGradeUpdate& update) override;
    void RemovePlayerGoodGrade(int playerGoodGradeId) override;

    List<DataObject::Country> GetAllPlayerCountries() override;
    void SavePlayerCountry(int countryId, const CountryUpdate& update) override;
    std::int64_t GetPlayerTotalCash() override;
    int GetAllPaperKorvelCount() override;

    JSONDataObject::Player GetPlayerJSONDataObject() override;
    JSONDataObject::Korvel GetKorvelJSONDataObject() override;
    JSONDataObject::Tutorial GetTutorialJSONDataObject() override;
    // GetPlayerJSONDataObject calls this and the four list getters below to fill the lists of its
    // snapshot.
    std::vector<JSONDataObject::PlayerAsset> GetAllPlayerAssetJSONDataObject();
    std::vector<JSONDataObject::PlayerAchievementLevel> GetAllPlayerAchievementLevelJSONDataObject();
    std::vector<JSONDataObject::PlayerBusiness> GetAllPlayerBusinessJSONDataObject();
    std::vector<JSONDataObject::PlayerEducation> GetAllPlayerEducationJSONDataObject();
    std::vector<JSONDataObject::PlayerEmployee> GetAllPlayerEmployeeJSONDataObject();

    // Lists the educations that the catalogue defines, whether or not the player has taken them;
    // GetAllPlayerEducations lists the saved ones.
    std::vector<EducationPtr> GetAllEducations(CountryFilter countryType,
                                               std::optional<EducationLevelCategory> category) const {
        return catalogue_.GetAllEducations(countryType, category);
    }

private:
    const Catalogue& catalogue_;
    // Reading a saved property can store its default in a new game, so the getters over these
    // records are not const.
    Korvel korvelData_;
    Player playerData_;
    Tutorial tutorialData_;
};

}  // namespace Korvel::Data
