// The designer catalogue: the tuning values and everything that can be taken or bought outside an event.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "model/catalogue/content.h"
#include "model/enums/jobs.h"
#include "model/enums/places.h"
#include "model/records/current_scope.h"
#include "model/records/pointers.h"

namespace Korvel::EditorDataObject {

// Every lookup gives new records, which the caller may change. An unknown id gives null, an absent country means all
// countries, and lists come in the designer's order. While a catalogue lives, records compute with its tuning values.
class EditorDataObjectController : public CatalogueValues {
public:
    using CountryFilter = std::optional<CountryType>;

    // Reads the folder, whose format docs/content.md describes. Throws CatalogueError on any fault in it.
    explicit EditorDataObjectController(const std::filesystem::path& folder);

    // Without the player's state.
    CountryPtr GetCountryById(int countryId) const;
    CountryPtr GetCountryByType(CountryType type) const;
    // Ordered by id, each with the unlocking, visa and mini-game state of the player's record for it.
    std::vector<CountryPtr> GetAllCountries(const std::vector<CountryPtr>& playerCountries = {}) const;
    CityPtr GetCityById(int cityId) const;

    EducationLevelPtr GetEducationLevelById(int educationLevelId) const;
    EducationPtr GetEducationById(int educationId) const;
    // In the catalogue's order, whatever that of the ids.
    std::vector<EducationPtr> GetEducationByIds(const std::vector<int>& ids) const;
    std::vector<EducationPtr> GetEducationsByIds(const std::vector<int>& ids) const { return GetEducationByIds(ids); }
    std::vector<EducationPtr> GetAllEducations(CountryFilter country = {},
                                               std::optional<EducationLevelCategory> category = {}) const;

    EmployeePtr GetEmployeeById(int employeeId) const;
    std::vector<EmployeePtr> GetAllEmployees(CountryFilter country = {}) const;

    BusinessPtr GetBusinessById(BusinessType businessType, int businessId) const;
    BusinessPtr GetCompanyBusinessById(int id) const { return GetBusinessById(BusinessType::Company, id); }
    BusinessPtr GetStoreBusinessById(int id) const { return GetBusinessById(BusinessType::Store, id); }
    BusinessPtr GetWorkshopBusinessById(int id) const { return GetBusinessById(BusinessType::Workshop, id); }
    BusinessPtr GetFactoryBusinessById(int id) const { return GetBusinessById(BusinessType::Factory, id); }
    // Companies, then stores, workshops and factories. The type is the number of a BusinessType.
    std::vector<BusinessPtr> GetAllBusinesses(CountryFilter country = {}, std::optional<int> businessType = {}) const;

    EstatePtr GetEstateById(int estateId) const;
    EstatePtr GetEstatesById(int estateId) const { return GetEstateById(estateId); }
    std::vector<EstatePtr> GetAllEstates(CountryFilter country = {}, std::optional<EsateType> type = {}) const;
    std::vector<EstatePtr> GetAllResidenceEstates(CountryFilter country = {}, std::optional<EsateType> type = {}) const;
    // Whether residential or not.
    std::vector<EstatePtr> GetResidentialEstatesByIds(const std::vector<int>& ids) const;

    PersonalItemPtr GetPersonalItemById(int id) const;
    std::vector<PersonalItemPtr> GetAllPersonalItems(CountryFilter country = {}) const;
    MotorcyclePtr GetMotorcycleById(int id) const;
    std::vector<MotorcyclePtr> GetAllMotorcycles(CountryFilter country = {}) const;
    CarPtr GetCarById(int id) const;
    std::vector<CarPtr> GetAllCars(CountryFilter country = {}) const;

    BankAccountPtr GetBankAccountById(int bankAccountId) const;
    std::vector<BankAccountPtr> GetAllBankAccounts(CountryFilter country = {}) const;
    CharityPtr GetCharityById(int charityId) const;
    std::vector<CharityPtr> GetAllCharities(CountryFilter country = {}) const;

    // Ordered by id, without the player's state.
    std::vector<AchievementPtr> GetAllAchievements() const;
    const std::vector<MiniGameImageGuessImage>& GetAllMiniGameImageGuessImages() const {
        return MiniGameImageGuessImages;
    }

private:
    CatalogueTables tables_;
    CurrentScope<const DesignerValues> scope_{*this};
};

}  // namespace Korvel::EditorDataObject
