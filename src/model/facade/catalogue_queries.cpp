// What is on offer: from the event's world while the player is in one, else from the designer catalogue.
#include <algorithm>
#include <initializer_list>

#include "model/catalogue/editor_data_object_controller.h"
#include "model/facade/data_object_controller.h"
#include "model/facade/helpers.h"
#include "model/stores/event_world.h"

namespace Korvel::DataObject {
namespace {

// Picks the source for what is on offer: the event's world when World() gives one, otherwise the
// designer catalogue. The choice is made afresh on every call and nothing is kept between calls.
// The country filter counts only outside an event. Queries such as GetAllJobs, GetEducationByIds
// and the two bank queries build on simpler ones and inherit their source, while the country
// lookups use the catalogue even during an event. Type ids travel as optional numbers: the world
// takes them as they are, and ToEnum casts them for the catalogue without a range check, an empty
// id staying empty.
template <class Enum>
std::optional<Enum> ToEnum(std::optional<int> id) {
    return id ? std::optional(static_cast<Enum>(*id)) : std::nullopt;
}

// Keeps the order in which EnumHelper gives the values and leaves out those in `except`. A call
// with a braced list lets the compiler deduce Enum from it; a call without one must name the enum,
// as in ListTypes<BusinessType>().
template <class Enum>
std::vector<KeyValuePtr> ListTypes(std::initializer_list<Enum> except = {}) {
    std::vector<KeyValuePtr> types;
    for (const Enum value : EnumHelper::GetEnums<Enum>()) {
        if (std::ranges::count(except, value) > 0) continue;
        // This reference points into the vector, so it holds only until the next emplace_back.
        // Both fields are filled before the loop goes round.
        const auto& type = types.emplace_back(std::make_shared<KeyValue>());
        type->Id = static_cast<int>(value);
        type->Name = EnumHelper::GetEnumDescription(value);
    }
    return types;
}

// Any comparison of banks must go through here. For an event account the result is the event's own
// bank id in the guise of a BankType, so it may match no named enumerator; an id of 40 simply
// becomes BankType 40. The account's own flag decides, not World().
BankType BankOf(const BankAccount& account) {
    return account.IsInEvent ? static_cast<BankType>(account.EventBankTypeId) : account.Bank;
}

}  // namespace

std::vector<EmployeePtr> DataObjectController::GetAllEmployees(CountryFilter country) const {
    return World() ? World()->GetAllEmployees() : catalogue_.GetAllEmployees(country);
}

std::vector<BusinessPtr> DataObjectController::GetAllBusinesses(CountryFilter country,
                                                                std::optional<int> businessTypeId) const {
    return World() ? World()->GetAllBusinesses(businessTypeId) : catalogue_.GetAllBusinesses(country, businessTypeId);
}

// The element type is named because the two lists hold different pointer types, which become the
// common JobPtr here. Businesses come unfiltered by type.
std::vector<JobPtr> DataObjectController::GetAllJobs(CountryFilter country) const {
    return Joined<JobPtr>(GetAllEmployees(country), GetAllBusinesses(country));
}

// The result follows the order of `ids`. An id given twice yields its job twice, and an unknown
// one is skipped, so the result can be shorter than `ids` and must not be matched to it by
// position.
std::vector<JobPtr> DataObjectController::GetJobsByIds(const std::vector<int>& ids) const {
    const auto allJobs = GetAllJobs(std::nullopt);
    std::vector<JobPtr> jobs;
    for (const int id : ids) {
        // Employee jobs come first in `allJobs`, so they are searched before businesses when both
        // use the same id.
        if (auto job = FirstWhere(allJobs, [&](const JobPtr& each) { return each->Id == id; })) jobs.push_back(job);
    }
    return jobs;
}

EmployeePtr DataObjectController::GetEmploeeById(int employeeId) const {
    return World() ? World()->GetEmployeeById(employeeId) : catalogue_.GetEmployeeById(employeeId);
}

// In an event only the employee's Id is used and the world is asked for the educations; elsewhere
// the list already carried by the record is returned. GetBusinessEducations works the same way.
std::vector<EducationPtr> DataObjectController::GetEmployeeEducations(const Employee& employee) const {
    return World() ? World()->GetAllEmployeeEducations(employee.Id) : employee.Educations;
}

std::vector<EducationPtr> DataObjectController::GetBusinessEducations(const BusinessBase& business) const {
    return World() ? World()->GetBusinessEducations(business.Id) : business.Educations;
}

// The world is given an empty first argument where the catalogue gets the country, and takes the
// category as a plain number.
std::vector<EducationPtr> DataObjectController::GetAllEducations(CountryFilter country,
                                                                 std::optional<int> levelCategoryId) const {
    return World() ? World()->GetAllEducations({}, levelCategoryId)
                   : catalogue_.GetAllEducations(country, ToEnum<EducationLevelCategory>(levelCategoryId));
}

// In an event the id alone decides. Elsewhere an education that exists but belongs to another
// country gives null, just like an unknown id.
EducationPtr DataObjectController::GetEducationById(CountryFilter country, int educationId) const {
    if (World()) return World()->GetEducationById(educationId);
    const EducationPtr education = catalogue_.GetEducationById(educationId);
    // The null test must come first, because IsOfCountry is handed the dereferenced record.
    return education && IsOfCountry(*education, country) ? education : nullptr;
}

// Filters the full list, so unlike GetJobsByIds a repeated id adds no second copy and the order of
// `ids` has no effect.
std::vector<EducationPtr> DataObjectController::GetEducationByIds(CountryFilter country,
                                                                  const std::vector<int>& ids) const {
    return Where(GetAllEducations(country),
                 [&](const EducationPtr& education) { return std::ranges::count(ids, education->EducationId) > 0; });
}

std::vector<EstatePtr> DataObjectController::GetAllEstates(CountryFilter country,
                                                           std::optional<int> estateTypeId) const {
    return World() ? World()->GetAllEstates({}, estateTypeId)
                   : catalogue_.GetAllEstates(country, ToEnum<EsateType>(estateTypeId));
}

std::vector<EstatePtr> DataObjectController::GetAllResidenceEstates(CountryFilter country,
                                                                    std::optional<int> estateTypeId) const {
    return World() ? World()->GetAllResidenceEstates(estateTypeId)
                   : catalogue_.GetAllResidenceEstates(country, ToEnum<EsateType>(estateTypeId));
}

std::vector<CarPtr> DataObjectController::GetAllCars(CountryFilter country) const {
    return World() ? World()->GetAllCars() : catalogue_.GetAllCars(country);
}

std::vector<MotorcyclePtr> DataObjectController::GetAllMotorcycles(CountryFilter country) const {
    return World() ? World()->GetAllMotorcycles() : catalogue_.GetAllMotorcycles(country);
}

std::vector<PersonalItemPtr> DataObjectController::GetAllPersonalItems(CountryFilter country) const {
    return World() ? World()->GetAllPersonalItems() : catalogue_.GetAllPersonalItems(country);
}

EstatePtr DataObjectController::GetEstateById(int id) const {
    return World() ? World()->GetEstateById(id) : catalogue_.GetEstateById(id);
}

CarPtr DataObjectController::GetCarById(int id) const {
    return World() ? World()->GetCarById(id) : catalogue_.GetCarById(id);
}

MotorcyclePtr DataObjectController::GetMotorcycleById(int id) const {
    return World() ? World()->GetMotorcycleById(id) : catalogue_.GetMotorcycleById(id);
}

PersonalItemPtr DataObjectController::GetPersonalItemById(int id) const {
    return World() ? World()->GetPersonalItemById(id) : catalogue_.GetPersonalItemById(id);
}

// Each case goes through the facade's own lookup, so the choice between world and catalogue is
// made there. A type outside these four gives null.
AssetPtr DataObjectController::GetAssetById(AssetType assetType, int id) const {
    switch (assetType) {
        case AssetType::PersonalItems:
            return GetPersonalItemById(id);
        case AssetType::Motorcycle:
            return GetMotorcycleById(id);
        case AssetType::Car:
            return GetCarById(id);
        case AssetType::Estate:
            return GetEstateById(id);
        default:
            return nullptr;
    }
}

std::vector<BankAccountPtr> DataObjectController::GetAllBankAccounts(CountryFilter country) const {
    return World() ? World()->GetAllBankAccounts() : catalogue_.GetAllBankAccounts(country);
}

BankAccountPtr DataObjectController::GetBankAccountById(int id) const {
    return World() ? World()->GetBankAccountById(id) : catalogue_.GetBankAccountById(id);
}

// Lists each bank once, in the order of its first account: accounts at banks 3, 1 and 3 give 3, 1.
// The values may be passed back to GetBankAccountByType, which compares through the same BankOf.
std::vector<BankType> DataObjectController::GetAllBankByAccountExist(CountryFilter country) const {
    std::vector<BankType> banks;
    for (const auto& account : GetAllBankAccounts(country)) {
        if (std::ranges::count(banks, BankOf(*account)) == 0) banks.push_back(BankOf(*account));
    }
    return banks;
}

std::vector<BankAccountPtr> DataObjectController::GetBankAccountByType(CountryFilter country, BankType bank) const {
    return Where(GetAllBankAccounts(country), [&](const BankAccountPtr& account) { return BankOf(*account) == bank; });
}

std::vector<CharityPtr> DataObjectController::GetAllCharities(CountryFilter country) const {
    return World() ? World()->GetAllCharities() : catalogue_.GetAllCharities(country);
}

CityPtr DataObjectController::GetCityById(int id) const {
    return World() ? World()->GetCityById(id) : catalogue_.GetCityById(id);
}

// Countries are read from the catalogue even in an event, unlike cities, which an event's world
// supplies itself.
CountryPtr DataObjectController::GetCountryById(int id) const {
    return catalogue_.GetCountryById(id);
}

CountryPtr DataObjectController::GetCountryByType(CountryType type) const {
    return catalogue_.GetCountryByType(type);
}

// The player's own country records are handed over so that the catalogue can combine them with its
// list.
std::vector<CountryPtr> DataObjectController::GetAllCountries() const {
    return catalogue_.GetAllCountries(GetAllPlayerCountries());
}

std::vector<KeyValuePtr> DataObjectController::GetAllBusinessTypes() const {
    return World() ? World()->GetAllBusinessTypes() : ListTypes<BusinessType>();
}

// The two excluded types are missing only from the list built here from the enum. An event's own
// list is passed on unchanged, and GetAllEstates does not reject their ids.
std::vector<KeyValuePtr> DataObjectController::GetAllEstateTypes() const {
    return World() ? World()->GetAllEstateTypes() : ListTypes({EsateType::MosaferKhaneh, EsateType::Hotel});
}

// The exclusion applies to the enum list alone; what the event's world returns is not filtered.
std::vector<KeyValuePtr> DataObjectController::GetAllResidenceTypes() const {
    return World() ? World()->GetAllResidenceTypes() : ListTypes({PlayerResidenceType::Bikhaneman});
}

std::vector<KeyValuePtr> DataObjectController::GetAllEducationLevelCategories() const {
    return World() ? World()->GetAllEducationLevelCategories() : ListTypes<EducationLevelCategory>();
}

}  // namespace Korvel::DataObject
