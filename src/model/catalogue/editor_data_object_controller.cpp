// The designer catalogue: the tuning values and everything that can be taken or bought outside an event.
#include "model/catalogue/editor_data_object_controller.h"

#include <algorithm>

#include "model/catalogue/copies.h"
#include "model/catalogue/loader.h"

namespace Korvel::EditorDataObject {
namespace {

// Answers lookups in the catalogue by copying records out of the tables that the loader filled
// once, in the constructor. Lookups by id use a table's index, while list lookups walk its rows,
// test the originals and copy those that pass. A copy brings its own copies of all linked records,
// so records from two results should be compared by id and not by pointer. Some records hold their
// country as a type and others as a link, and the two TypeOf overloads let one filter serve both.
CountryType TypeOf(CountryType country) {
    return country;
}

CountryType TypeOf(const CountryPtr& country) {
    return country->Type;
}

// An absent filter lets everything pass.
template <class T>
bool Passes(const std::optional<T>& filter, T value) {
    return !filter || *filter == value;
}

// Tests the original before copying, so rejected rows cost no copy. The result keeps the order of
// the table's rows.
template <class Record, class Test>
std::vector<std::shared_ptr<Record>> CopyWhere(const Table<Record>& table, Test test) {
    std::vector<std::shared_ptr<Record>> copies;
    for (const auto& record : table.Rows()) {
        if (test(*record)) copies.push_back(Copy(record));
    }
    return copies;
}

// Serves records whose one filter is the country. Lists with a further condition call CopyWhere
// with a test of their own.
template <class Record>
std::vector<std::shared_ptr<Record>> CopyAll(const Table<Record>& table, std::optional<CountryType> country) {
    return CopyWhere(table, [&](const Record& record) { return Passes(country, TypeOf(record.Country)); });
}

// The rows stand in file order, so they are sorted after copying, by the member that the caller
// names. Ids are unique within a table, so it does not matter that this sort is not stable.
template <class Record>
std::vector<std::shared_ptr<Record>> CopySorted(const Table<Record>& table, int Record::*id) {
    auto copies = CopyWhere(table, [](const Record&) { return true; });
    std::ranges::sort(copies, {}, id);
    return copies;
}

// Takes over the player's progress alone; all other fields keep the catalogue's values. A new
// field for player state in Country has to be added here, or GetAllCountries will return it
// without the player's value.
void MergePlayerState(DataObject::Country& country, const DataObject::Country& stored) {
    country.IsBuy = stored.IsBuy;
    country.HasVisa = stored.HasVisa;
    country.IsSendVisaRequest = stored.IsSendVisaRequest;
    country.SendVisaRequestTime = stored.SendVisaRequestTime;
    country.VisaMiniGamePlayLastTime = stored.VisaMiniGamePlayLastTime;
    country.VisaMiniGamePlayCount = stored.VisaMiniGamePlayCount;
    country.VisaOperationFactor = stored.VisaOperationFactor;
    country.PlayerTakeResidenceEstateMiniGamePlayLastTime = stored.PlayerTakeResidenceEstateMiniGamePlayLastTime;
    country.PlayerTakeResidenceEstateMiniGamePlayCount = stored.PlayerTakeResidenceEstateMiniGamePlayCount;
    country.PlayerTakeResidenceEstateOperationFactor = stored.PlayerTakeResidenceEstateOperationFactor;
    country.PlayerBankAccountMiniGamePlayLastTime = stored.PlayerBankAccountMiniGamePlayLastTime;
    country.PlayerBankAccountMiniGamePlayCount = stored.PlayerBankAccountMiniGamePlayCount;
    country.PlayerBankAccountOperationFactor = stored.PlayerBankAccountOperationFactor;
}

}  // namespace

// The base and the members are built before this body runs, so the loader finds empty tables to
// fill, and scope_ already refers to this object. The tuning values go into the base part through
// *this. If loading throws, no catalogue comes into being.
EditorDataObjectController::EditorDataObjectController(const std::filesystem::path& folder) {
    Loader(folder, *this, tables_).Load();
}

CountryPtr EditorDataObjectController::GetCountryById(int countryId) const {
    return Copy(tables_.Countries.Find(countryId));
}

// Tables are indexed by id alone, so this walks the countries and takes the first of the type, or
// gives null if there is none.
CountryPtr EditorDataObjectController::GetCountryByType(CountryType type) const {
    const auto& countries = tables_.Countries.Rows();
    const auto found = std::ranges::find(countries, type, &DataObject::Country::Type);
    return found == countries.end() ? nullptr : Copy(*found);
}

// Starts from the catalogue, so a country the player has no record for still appears, with its
// state as loaded. With countries 1, 2 and 3 and player records for 2 and 9, the result is 1, 2
// and 3, where 2 has the player's state and 9 is ignored. The pointers passed in must not be null,
// as the search reads through them.
std::vector<CountryPtr> EditorDataObjectController::GetAllCountries(
    const std::vector<CountryPtr>& playerCountries) const {
    auto countries = CopySorted(tables_.Countries, &DataObject::Country::Id);
    for (const auto& country : countries) {
        const auto stored = std::ranges::find(playerCountries, country->Id, &DataObject::Country::Id);
        if (stored != playerCountries.end()) MergePlayerState(*country, **stored);
    }
    return countries;
}

CityPtr EditorDataObjectController::GetCityById(int cityId) const {
    return Copy(tables_.Cities.Find(cityId));
}

EducationLevelPtr EditorDataObjectController::GetEducationLevelById(int educationLevelId) const {
    return Copy(tables_.EducationLevels.Find(educationLevelId));
}

EducationPtr EditorDataObjectController::GetEducationById(int educationId) const {
    return Copy(tables_.Educations.Find(educationId));
}

// Walks the table rather than the ids, so a repeated id gives one record and an unknown id gives
// none. For the ids 7, 3, 7 and a table with 3 ahead of 7, the result is 3, 7.
std::vector<EducationPtr> EditorDataObjectController::GetEducationByIds(const std::vector<int>& ids) const {
    return CopyWhere(tables_.Educations,
                     [&](const auto& education) { return std::ranges::count(ids, education.EducationId) > 0; });
}

// Both filters must pass, and both are read through links, so an education needs its country and
// its level set.
std::vector<EducationPtr> EditorDataObjectController::GetAllEducations(
    CountryFilter country, std::optional<EducationLevelCategory> category) const {
    return CopyWhere(tables_.Educations, [&](const auto& education) {
        return Passes(country, education.Country->Type) && Passes(category, education.EducationLevel->Category);
    });
}

EmployeePtr EditorDataObjectController::GetEmployeeById(int employeeId) const {
    return Copy(tables_.Employees.Find(employeeId));
}

std::vector<EmployeePtr> EditorDataObjectController::GetAllEmployees(CountryFilter country) const {
    return CopyAll(tables_.Employees, country);
}

// An id that belongs to another kind of business gives null, just like an unknown one. The copy
// keeps the concrete class.
BusinessPtr EditorDataObjectController::GetBusinessById(BusinessType businessType, int businessId) const {
    const auto business = tables_.Businesses.Find(businessId);
    return business && business->BusinessType == businessType ? Copy(business) : nullptr;
}

std::vector<BusinessPtr> EditorDataObjectController::GetAllBusinesses(CountryFilter country,
                                                                      std::optional<int> businessType) const {
    auto businesses = CopyWhere(tables_.Businesses, [&](const auto& business) {
        return Passes(country, business.Country) && Passes(businessType, static_cast<int>(business.BusinessType));
    });
    // Groups the businesses by kind, in the order of the enum's values. The sort has to be stable
    // to keep the designer's order within a kind: store 4, company 9, store 2 become company 9,
    // store 4, store 2.
    std::ranges::stable_sort(businesses, {}, &DataObject::BusinessBase::BusinessType);
    return businesses;
}

EstatePtr EditorDataObjectController::GetEstateById(int estateId) const {
    return Copy(tables_.Estates.Find(estateId));
}

std::vector<EstatePtr> EditorDataObjectController::GetAllEstates(CountryFilter country,
                                                                 std::optional<EsateType> type) const {
    return CopyWhere(tables_.Estates, [&](const auto& estate) {
        return Passes(country, estate.Country->Type) && Passes(type, estate.Type);
    });
}

std::vector<EstatePtr> EditorDataObjectController::GetAllResidenceEstates(CountryFilter country,
                                                                          std::optional<EsateType> type) const {
    return CopyWhere(tables_.Estates, [&](const auto& estate) {
        return estate.IsResidential && Passes(country, estate.Country->Type) && Passes(type, estate.Type);
    });
}

// Follows the same rule as GetEducationByIds: table order, one copy for a repeated id, nothing for
// an unknown one.
std::vector<EstatePtr> EditorDataObjectController::GetResidentialEstatesByIds(const std::vector<int>& ids) const {
    return CopyWhere(tables_.Estates, [&](const auto& estate) { return std::ranges::count(ids, estate.Id) > 0; });
}

PersonalItemPtr EditorDataObjectController::GetPersonalItemById(int id) const {
    return Copy(tables_.PlayerPersonalItems.Find(id));
}

std::vector<PersonalItemPtr> EditorDataObjectController::GetAllPersonalItems(CountryFilter country) const {
    return CopyAll(tables_.PlayerPersonalItems, country);
}

MotorcyclePtr EditorDataObjectController::GetMotorcycleById(int id) const {
    return Copy(tables_.Motorcycles.Find(id));
}

std::vector<MotorcyclePtr> EditorDataObjectController::GetAllMotorcycles(CountryFilter country) const {
    return CopyAll(tables_.Motorcycles, country);
}

CarPtr EditorDataObjectController::GetCarById(int id) const {
    return Copy(tables_.Cars.Find(id));
}

std::vector<CarPtr> EditorDataObjectController::GetAllCars(CountryFilter country) const {
    return CopyAll(tables_.Cars, country);
}

BankAccountPtr EditorDataObjectController::GetBankAccountById(int bankAccountId) const {
    return Copy(tables_.BankAccounts.Find(bankAccountId));
}

std::vector<BankAccountPtr> EditorDataObjectController::GetAllBankAccounts(CountryFilter country) const {
    return CopyAll(tables_.BankAccounts, country);
}

CharityPtr EditorDataObjectController::GetCharityById(int charityId) const {
    return Copy(tables_.Charities.Find(charityId));
}

// A charity holds its country as a type, as jobs do, whereas assets and bank accounts are filtered
// through their link.
std::vector<CharityPtr> EditorDataObjectController::GetAllCharities(CountryFilter country) const {
    return CopyAll(tables_.Charities, country);
}

// The levels of each achievement are copied along with it, so a caller may fill in progress
// without touching the catalogue.
std::vector<AchievementPtr> EditorDataObjectController::GetAllAchievements() const {
    return CopySorted(tables_.Achievements, &DataObject::Achievement::AchievementId);
}

}  // namespace Korvel::EditorDataObject
