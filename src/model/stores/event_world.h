// The catalogue of one event and the progress of its player, as the facade sees them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/enums/assets.h"
#include "model/records/event.h"
#include "model/records/player.h"
#include "model/records/pointers.h"
#include "model/updates.h"
#include "platform/date_time.h"

namespace Korvel {

// Every read builds new records, marked IsInEvent. A lookup by id gives null when there is no such record, and an
// absent filter does not narrow. Every write is stored at once. Failures of the store are thrown.
class EventWorld {
public:
    using Filter = std::optional<int>;

    virtual ~EventWorld() = default;

    virtual std::vector<DataObject::BasicInformation> GetAllBasicInformations(
        Filter basicInformationId = {}, std::optional<BasicInformationType> type = {}) const = 0;
    std::optional<DataObject::BasicInformation> GetBasicInformationByType(BasicInformationType type) const {
        const auto rows = GetAllBasicInformations({}, type);
        return rows.empty() ? std::nullopt : std::optional(rows.front());
    }

    virtual std::vector<KeyValuePtr> GetAllBusinessTypes() const = 0;
    // The types of premises, and those of residences.
    virtual std::vector<KeyValuePtr> GetAllEstateTypes() const = 0;
    virtual std::vector<KeyValuePtr> GetAllResidenceTypes() const = 0;
    virtual std::vector<KeyValuePtr> GetAllEducationLevelCategories() const = 0;

    virtual std::vector<CityPtr> GetAllCities(Filter cityId = {}) const = 0;
    virtual std::vector<EmployeePtr> GetAllEmployees(Filter employeeId = {}) const = 0;
    virtual std::vector<BusinessPtr> GetAllBusinesses(Filter businessTypeId = {}) const = 0;
    virtual std::vector<EducationPtr> GetAllEducations(Filter educationId = {},
                                                       Filter educationLevelCategoryId = {}) const = 0;
    virtual std::vector<EstatePtr> GetAllEstates(Filter estateId = {}, Filter estateTypeId = {},
                                                 std::optional<bool> isResidential = {}) const = 0;
    virtual std::vector<CarPtr> GetAllCars(Filter carId = {}) const = 0;
    virtual std::vector<MotorcyclePtr> GetAllMotorcycles(Filter motorcycleId = {}) const = 0;
    virtual std::vector<PersonalItemPtr> GetAllPersonalItems(Filter personalItemId = {}) const = 0;
    virtual std::vector<BankAccountPtr> GetAllBankAccounts(Filter bankAccountId = {}) const = 0;
    virtual std::vector<CharityPtr> GetAllCharities() const = 0;

    std::vector<EstatePtr> GetAllResidenceEstates(Filter estateTypeId = {}) const {
        return GetAllEstates({}, estateTypeId, true);
    }
    CityPtr GetCityById(int id) const { return First(GetAllCities(id)); }
    EmployeePtr GetEmployeeById(int id) const { return First(GetAllEmployees(id)); }
    EducationPtr GetEducationById(int id) const { return First(GetAllEducations(id)); }
    EstatePtr GetEstateById(int id) const { return First(GetAllEstates(id)); }
    CarPtr GetCarById(int id) const { return First(GetAllCars(id)); }
    MotorcyclePtr GetMotorcycleById(int id) const { return First(GetAllMotorcycles(id)); }
    PersonalItemPtr GetPersonalItemById(int id) const { return First(GetAllPersonalItems(id)); }
    BankAccountPtr GetBankAccountById(int id) const {
        const auto accounts = GetAllBankAccounts(id);
        return accounts.empty() ? nullptr : accounts.back();
    }

    // The degrees that a job or a business needs.
    virtual std::vector<EducationPtr> GetAllEmployeeEducations(int employeeId) const = 0;
    virtual std::vector<EducationPtr> GetBusinessEducations(int businessId) const = 0;
    // A question without answers is left out.
    virtual std::vector<QuizQuestionPtr> GetEducationQuizQuestions(int categoryId, int levelId) const = 0;

    // Holds only what an event keeps: the counters, and the residence and bank account with their requests.
    virtual DataObject::Player GetPlayer() const = 0;
    // Stores only the fields of PlayerUpdate::HasEventField. An id without its taken flag is a request.
    virtual void UpdatePlayer(const PlayerUpdate& update) = 0;

    // What the player holds or has asked for: catalogue records with the player's state.
    virtual std::vector<EducationPtr> GetAllPlayerEducations() const = 0;
    virtual std::vector<EmployeePtr> GetAllPlayerEmployees() const = 0;
    virtual std::vector<BusinessPtr> GetAllPlayerBusinesses() const = 0;
    // Personal items, then motorcycles, cars and estates.
    virtual std::vector<AssetPtr> GetAllPlayerAssets() const = 0;

    // A new row has all its mini-game plays and the time factor 1. No insert looks for an earlier row.
    virtual void InsertPlayerEducation(int educationId, Platform::DateTime takeRequestTime, bool isTake) = 0;
    virtual void InsertPlayerEmployee(int employeeId, bool isTake, Platform::DateTime takeRequestTime,
                                      bool isAutoCalculateIncome, Platform::DateTime lastCalculateIncomeTime,
                                      int experience) = 0;
    virtual void InsertPlayerBusiness(int businessId, bool isTake, Platform::DateTime takeRequestTime,
                                      bool isAutoCalculateIncome, Platform::DateTime lastCalculateIncomeTime,
                                      int experience) = 0;
    virtual void InsertPlayerAsset(int assetId, AssetType assetType, bool isTake,
                                   Platform::DateTime takeRequestTime) = 0;

    virtual void UpdatePlayerEducation(int educationId, const RequestUpdate& update) = 0;
    virtual void UpdatePlayerEmployee(int employeeId, const JobUpdate& update) = 0;
    virtual void UpdatePlayerBusiness(int businessId, const JobUpdate& update) = 0;
    virtual void UpdatePlayerAsset(int assetId, AssetType assetType, const RequestUpdate& update) = 0;

    // Whether the player holds such premises. Those that are only asked for do not count.
    virtual bool PlayerHasBusinessEstate(int estateTypeId, int cityId, int citySideId, int minEstateArea) const = 0;
    // The score on the event's leaderboard: the prices of all assets, pending ones too, and of the paper cash.
    virtual std::int64_t GetTotalAssetsPrice() const = 0;
    // Good grades do not count on an event's leaderboard.
    int GetGoodGradeCount() const { return 0; }

private:
    template <class Pointer>
    static Pointer First(const std::vector<Pointer>& records) {
        return records.empty() ? nullptr : records.front();
    }
};

}  // namespace Korvel
