// The world of one event in its downloaded SQLite file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/stores/event_world.h"
#include "online/db/sqlite_controller_base.h"
#include "online/db/world_tables.h"

namespace Korvel::SQLite {

// The catalogue is read in event_catalogue.cpp, and the player's state is kept in event_player_state.cpp.
class EventSQLiteController final : public EventWorld, public SQLiteControllerBase {
public:
    // The event's cities lie in the given country: the catalogue's one of type Event. Throws when the id is not plain.
    EventSQLiteController(const std::string& eventId, CountryPtr eventCountry);

    // Reads all that the game would ever read of the world in this file, and throws on what it could not play with.
    static void CheckPlayable(const std::filesystem::path& file);

    // Default arguments follow the static type of the object, not the override that runs. A call
    // through EventWorld uses the defaults declared there, so a change here must be made in both
    // places.
    std::vector<DataObject::BasicInformation> GetAllBasicInformations(
        Filter basicInformationId = {}, std::optional<BasicInformationType> type = {}) const override;
    std::vector<KeyValuePtr> GetAllBusinessTypes() const override;
    std::vector<KeyValuePtr> GetAllEstateTypes() const override;
    std::vector<KeyValuePtr> GetAllResidenceTypes() const override;
    std::vector<KeyValuePtr> GetAllEducationLevelCategories() const override;
    std::vector<CityPtr> GetAllCities(Filter cityId = {}) const override;
    std::vector<EmployeePtr> GetAllEmployees(Filter employeeId = {}) const override;
    std::vector<BusinessPtr> GetAllBusinesses(Filter businessTypeId = {}) const override;
    std::vector<EducationPtr> GetAllEducations(Filter educationId = {},
                                               Filter educationLevelCategoryId = {}) const override;
    std::vector<EstatePtr> GetAllEstates(Filter estateId = {}, Filter estateTypeId = {},
                                         std::optional<bool> isResidential = {}) const override;
    std::vector<CarPtr> GetAllCars(Filter carId = {}) const override;
    std::vector<MotorcyclePtr> GetAllMotorcycles(Filter motorcycleId = {}) const override;
    std::vector<PersonalItemPtr> GetAllPersonalItems(Filter personalItemId = {}) const override;
    std::vector<BankAccountPtr> GetAllBankAccounts(Filter bankAccountId = {}) const override;
    std::vector<CharityPtr> GetAllCharities() const override;
    std::vector<EducationPtr> GetAllEmployeeEducations(int employeeId) const override;
    std::vector<EducationPtr> GetBusinessEducations(int businessId) const override;
    std::vector<QuizQuestionPtr> GetEducationQuizQuestions(int categoryId, int levelId) const override;

    // Gives a default player when the table has no row, so the result alone does not show that a
    // player exists.
    DataObject::Player GetPlayer() const override;
    // Naming an estate or a bank account with its take flag set makes it the held one and clears
    // the request. Without the flag it opens a new request.
    void UpdatePlayer(const PlayerUpdate& update) override;
    // These lists hold open requests beside what is owned, told apart by IsTake. Changing a
    // returned record saves nothing: progress is written by the Insert and Update methods.
    std::vector<EducationPtr> GetAllPlayerEducations() const override;
    std::vector<EmployeePtr> GetAllPlayerEmployees() const override;
    std::vector<BusinessPtr> GetAllPlayerBusinesses() const override;
    // Joins the four lists by kind: personal items, motorcycles, cars, then estates.
    std::vector<AssetPtr> GetAllPlayerAssets() const override;
    // Here the flag comes after the time, while the other three inserts take it before.
    void InsertPlayerEducation(int educationId, Platform::DateTime takeRequestTime, bool isTake) override;
    // The last play time, the play count and the factor are no parameters, because a new row gets
    // fixed starting values for them.
    void InsertPlayerEmployee(int employeeId, bool isTake, Platform::DateTime takeRequestTime,
                              bool isAutoCalculateIncome, Platform::DateTime lastCalculateIncomeTime,
                              int experience) override;
    void InsertPlayerBusiness(int businessId, bool isTake, Platform::DateTime takeRequestTime,
                              bool isAutoCalculateIncome, Platform::DateTime lastCalculateIncomeTime,
                              int experience) override;
    void InsertPlayerAsset(int assetId, AssetType assetType, bool isTake, Platform::DateTime takeRequestTime) override;
    // An update for an id without a row changes nothing and adds no row, so the matching insert
    // must come first.
    void UpdatePlayerEducation(int educationId, const RequestUpdate& update) override;
    void UpdatePlayerEmployee(int employeeId, const JobUpdate& update) override;
    void UpdatePlayerBusiness(int businessId, const JobUpdate& update) override;
    // The type is part of the key, since ids may repeat between kinds of asset.
    void UpdatePlayerAsset(int assetId, AssetType assetType, const RequestUpdate& update) override;
    bool PlayerHasBusinessEstate(int estateTypeId, int cityId, int citySideId, int minEstateArea) const override;
    std::int64_t GetTotalAssetsPrice() const override;

    // The pairs of a job and a degree that it needs. An empty list of ids does not narrow.
    std::vector<std::pair<int, int>> GetAllEmployeeEducation(const std::vector<int>& employeeIds,
                                                             const std::vector<int>& educationIds) const;
    // What everything on sale costs together, residences apart.
    std::int64_t GetAllAssetsPrice() const;

    // Each of these reads the rows of one AssetType from the shared PlayerAsset table, and keeps
    // the precise type of record that GetAllPlayerAssets gives up.
    std::vector<PersonalItemPtr> GetAllPlayerPersonalItems() const;
    std::vector<MotorcyclePtr> GetAllPlayerMotorcycles() const;
    std::vector<CarPtr> GetAllPlayerCars() const;
    std::vector<EstatePtr> GetAllPlayerEstates() const;

private:
    // Only declared here. A reference to an incomplete type is enough for the declaration of
    // Holdings, and the definition stands beside the code that fills it.
    struct StateTable;

    // Takes a path as it is, without an event id to check, and leaves eventCountry_ at its default
    // value.
    explicit EventSQLiteController(const std::filesystem::path& file) : SQLiteControllerBase(file) {}

    const WorldContext& Context() const;
    std::vector<KeyValuePtr> Names(const std::string& table, const Columns& filter) const;
    std::vector<EducationPtr> RequiredEducations(const char* table, const Columns& filter) const;
    // The bodies of these templates are not in the header, so a call compiles to something that
    // links only where the body is visible or the same type is instantiated elsewhere.
    template <class Pointer>
    std::vector<Pointer> List(const WorldTable<Pointer>& table, const Columns& filter) const;
    // The table comes by value because the query is extended for the state's columns, and the
    // caller's table must not keep them.
    template <class Pointer>
    std::vector<Pointer> Holdings(WorldTable<Pointer> table, const StateTable& state, const Columns& filter = {}) const;
    // A constant reference will do here, since Holdings makes the copy that it changes.
    template <class Pointer>
    std::vector<Pointer> AssetHoldings(const WorldTable<Pointer>& table, AssetType type) const;

    CountryPtr eventCountry_;
    // Mutable, so that a const read may fill it. Constness of a method is therefore no promise
    // that the object stays unchanged, which matters if two threads share one controller.
    mutable std::optional<WorldContext> context_;
};

}  // namespace Korvel::SQLite
