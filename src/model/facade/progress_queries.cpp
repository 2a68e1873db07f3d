// What the player holds or has requested.
#include <algorithm>

#include "model/facade/data_object_controller.h"
#include "model/facade/helpers.h"
#include "model/stores/event_world.h"
#include "model/stores/save_store.h"
#include "model/stores/snapshot.h"

namespace Korvel::DataObject {
namespace {

// Answers what the player holds or has requested, reading from the event's world while World() is
// set and from the save store otherwise. The world's lists are asked for without a country, so the
// country filter narrows only what comes from the save. Broader questions are built on the basic
// lists: jobs join employees and businesses, and business premises are picked from the assets by
// IsPremises, which accepts four estate types. Good grades, countries, cash, the paper count and
// the JSON data come from the save store even during an event.
bool IsPremises(EsateType type) {
    return type == EsateType::Edari || type == EsateType::Maghazeh || type == EsateType::Kargah ||
           type == EsateType::Karkhaneh;
}

// A missing city becomes 0, so an estate and a business that both lack a city are taken to match.
int IdOf(const CityPtr& city) {
    return city ? city->CityId : 0;
}

}  // namespace

std::vector<EmployeePtr> DataObjectController::GetAllPlayerEmployees(CountryFilter country) const {
    return World() ? World()->GetAllPlayerEmployees() : saveStore_->GetAllPlayerEmployees(country);
}

std::vector<BusinessPtr> DataObjectController::GetAllPlayerBusinesses(CountryFilter country) const {
    return World() ? World()->GetAllPlayerBusinesses() : saveStore_->GetAllPlayerBusinesses(country);
}

// An empty isTake keeps all jobs, true keeps those already collected, and false those still
// pending.
std::vector<JobPtr> DataObjectController::GetAllPlayerJobs(CountryFilter country, std::optional<bool> isTake) const {
    return Where(Joined<JobPtr>(GetAllPlayerEmployees(country), GetAllPlayerBusinesses(country)),
                 [&](const JobPtr& job) { return !isTake || job->IsTake == *isTake; });
}

// Both id and type must match, since the id alone does not identify a business. Pending businesses
// count too.
bool DataObjectController::GetIsPlayerHasBusiness(CountryFilter country, int businessId,
                                                  BusinessType businessType) const {
    return std::ranges::any_of(GetAllPlayerBusinesses(country), [&](const BusinessPtr& business) {
        return business->Id == businessId && business->BusinessType == businessType;
    });
}

// Asks for taken jobs only, so a job still waiting to be collected does not count, whatever its
// flag says.
bool DataObjectController::GetIsPlayerHasAccountants(CountryFilter country) const {
    return std::ranges::any_of(GetAllPlayerJobs(country, true), &JobBase::IsAutoCalculateIncome);
}

std::vector<EducationPtr> DataObjectController::GetAllPlayerEducations(CountryFilter country) const {
    return World() ? World()->GetAllPlayerEducations() : saveStore_->GetAllPlayerEducations(country);
}

std::vector<EducationPtr> DataObjectController::GetNotFinishedPlayerEducations(CountryFilter country) const {
    return Where(GetAllPlayerEducations(country), [](const EducationPtr& education) { return !education->IsTake; });
}

// Searches the unfiltered list, so an education still in progress counts as well as a finished
// one.
bool DataObjectController::PlayerHasEducation(CountryFilter country, int educationId) const {
    return std::ranges::count(GetAllPlayerEducations(country), educationId, &Education::EducationId) > 0;
}

// Outside an event the stored rows supply only the progress of each asset. The record itself comes
// from GetAssetById, and the row's request and mini-game values are written onto it.
std::vector<AssetPtr> DataObjectController::GetAllPlayerAssets(CountryFilter country) const {
    if (World()) return World()->GetAllPlayerAssets();

    std::vector<AssetPtr> assets;
    for (const auto& row : saveStore_->GetAllPlayerAssets()) {
        const AssetPtr asset = GetAssetById(row->AssetType, row->Id);
        // Rows whose asset cannot be found, or belongs to another country, are left out.
        if (!asset || !IsOfCountry(*asset, country)) continue;
        asset->IsTake = row->IsTake;
        asset->TakeRequestTime = row->TakeRequestTime;
        asset->MiniGamePlayLastTime = row->MiniGamePlayLastTime;
        asset->MiniGamePlayCount = row->MiniGamePlayCount;
        asset->OperationFactor = row->OperationFactor;
        assets.push_back(asset);
    }
    return assets;
}

// The id and the type alone decide the match. Returns the stored row itself, without the join with
// GetAssetById that GetAllPlayerAssets makes, so it suits a test for presence.
AssetPtr DataObjectController::GetIsPlayerHasAsset(CountryFilter, int assetId, AssetType assetType) const {
    return FirstWhere(World() ? World()->GetAllPlayerAssets() : saveStore_->GetAllPlayerAssets(),
                      [&](const AssetPtr& asset) { return asset->Id == assetId && asset->AssetType == assetType; });
}

std::vector<EstatePtr> DataObjectController::GetAllPlayerBusinessEstates(CountryFilter country) const {
    std::vector<EstatePtr> premises;
    for (const auto& asset : GetAllPlayerAssets(country)) {
        // The cast gives null for an asset that is not an estate. IsTake is not tested, so
        // premises still pending are listed too.
        const EstatePtr estate = As<Estate>(asset);
        if (estate && IsPremises(estate->Type)) premises.push_back(GetEstateById(estate->Id));
    }
    return premises;
}

// An event compares its own type and side ids. Otherwise one estate in the player's current
// country must meet all four conditions at once; with a minimum area of 50, an estate of 50 passes
// and one of 49 does not.
bool DataObjectController::PlayerHasBusinessEstate(const BusinessBase& business) const {
    if (World()) {
        return World()->PlayerHasBusinessEstate(business.EventEstateTypeId, IdOf(business.City),
                                                business.EventCitySideId, business.MinEstateArea);
    }
    return std::ranges::any_of(GetAllPlayerBusinessEstates(PlayerCountryType()), [&](const EstatePtr& estate) {
        return estate->Type == business.EstateType() && IdOf(estate->City) == IdOf(business.City) &&
               estate->CitySide == business.CitySide && estate->Area >= business.MinEstateArea;
    });
}

std::vector<GoodGradePtr> DataObjectController::GetAllPlayerGoodGrades(CountryFilter country) const {
    if (!World()) return saveStore_->GetAllPlayerGoodGrades(country);
    // The grades lie in the save store but their charities belong to the event's world, so the
    // store is given a function that finds a charity by its id.
    return saveStore_->GetEventPlayerGoodGrades(EventId(), [this](int charityId) {
        return FirstWhere(World()->GetAllCharities(),
                          [&](const CharityPtr& charity) { return charity->Id == charityId; });
    });
}

std::vector<CountryPtr> DataObjectController::GetAllPlayerCountries() const {
    return saveStore_->GetAllPlayerCountries();
}

int DataObjectController::GetAllPaperKorvelCount() const {
    return saveStore_->GetAllPaperKorvelCount();
}

std::int64_t DataObjectController::GetPlayerTotalCash() const {
    return saveStore_->GetPlayerTotalCash();
}

JSONDataObject::PlayerData DataObjectController::GetPlayerDataJSONDataObject() const {
    return {saveStore_->GetPlayerJSONDataObject(), saveStore_->GetKorvelJSONDataObject(),
            saveStore_->GetTutorialJSONDataObject()};
}

std::string DataObjectController::GetPlayerJSONData() const {
    return GetPlayerDataJSONDataObject().ToJson();
}

}  // namespace Korvel::DataObject
