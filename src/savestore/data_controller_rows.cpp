// The player's educations, jobs, assets, achievement levels and charity supports.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "savestore/data_controller.h"

namespace Korvel::Data {
namespace {

using Platform::DateTime;

// Keeps the player's lists as tables of rows, each row found by a key of one or two numbers. A
// change goes from a public method to Update or Insert, and from there to the Apply overload that
// fits the update's type, which sets the row cell by cell. Reads take all the rows of a table and,
// where a country is asked for, drop the others through InCountry. Achievement levels and charity
// supports leave the common path on insertion and do their own steps.
template <class Record>
using RowOf = typename RowTable<Record>::Row;

// Serves the request, job and charity updates alike, which works because their structs use the
// same names for these four fields. The record must have all four fields too, or the template does
// not compile.
template <class Record>
void ApplyOperation(RowTable<Record>& table, const RowOf<Record>& row, const auto& update) {
    table.Set(row, &Record::TakeRequestTime, update.takeRequestTime);
    table.Set(row, &Record::MiniGamePlayLastTime, update.miniGamePlayLastTime);
    table.Set(row, &Record::MiniGamePlayCount, update.miniGamePlayCount);
    table.Set(row, &Record::OperationFactor, update.operationFactor);
}

template <class Record>
void Apply(RowTable<Record>& table, const RowOf<Record>& row, const RequestUpdate& update) {
    table.Set(row, &Record::IsTake, update.isTake);
    ApplyOperation(table, row, update);
}

// Employees and businesses both come here, since their updates share one type; the income fields
// are what sets this apart from a plain request.
template <class Record>
void Apply(RowTable<Record>& table, const RowOf<Record>& row, const JobUpdate& update) {
    table.Set(row, &Record::IsTake, update.isTake);
    table.Set(row, &Record::IsAutoCalculateIncome, update.isAutoCalculateIncome);
    table.Set(row, &Record::LastCalculateIncomeTime, update.lastCalculateIncomeTime);
    table.Set(row, &Record::Experience, update.experience);
    ApplyOperation(table, row, update);
}

// A charity support has no IsTake to set, and its event id is not part of an update, so a support
// stays with the event it was begun in.
template <class Record>
void Apply(RowTable<Record>& table, const RowOf<Record>& row, const GoodGradeUpdate& update) {
    table.Set(row, &Record::CharityId, update.charityId);
    ApplyOperation(table, row, update);
}

// Levels carry two flags and no request or play state, so ApplyOperation is not called.
template <class Record>
void Apply(RowTable<Record>& table, const RowOf<Record>& row, const AchievementLevelUpdate& update) {
    table.Set(row, &Record::IsDone, update.isDone);
    table.Set(row, &Record::IsTakeGold, update.isTakeGold);
}

// Whether there was such a row.
template <class Record>
bool Update(RowTable<Record>& table, const RowKey& key, const auto& update) {
    const auto* row = table.Find(key);
    // Without a row nothing is written; the result lets SavePlayerAchievementLevel fall back to an
    // insertion.
    if (row) Apply(table, *row, update);
    return row != nullptr;
}

// Adds a row with the given values, and the defaults in its other cells.
template <class Record>
void Insert(RowTable<Record>& table, const RowKey& key, const auto& values) {
    const auto& row = table.Append(key);
    Apply(table, row, values);
    // Comes last, so that it stores the row with the given values already in place. An asset
    // insertion gives just IsTake and the request time; its play count and factor reach the store
    // through this call.
    table.StoreAll(row);
}

// Reads through the education's country pointer, which must therefore be set.
CountryType CountryOf(const DataObject::Education& education) {
    return education.Country->Type;
}

CountryType CountryOf(const DataObject::JobBase& job) {
    return job.Country;
}

// The type is filled in by GetEventPlayerGoodGrades and not by the table, so filter only what that
// method returned.
CountryType CountryOf(const DataObject::PlayerGoodGrade& grade) {
    return grade.CountryType;
}

template <class Record>
SaveStore::List<Record> InCountry(SaveStore::List<Record> records, SaveStore::CountryFilter country) {
    // An empty filter keeps everything. The list was taken by value, so erasing from it removes no
    // saved row.
    if (country) std::erase_if(records, [&](const auto& record) { return CountryOf(*record) != *country; });
    return records;
}

}  // namespace

std::vector<EducationPtr> DataController::GetAllPlayerEducations(CountryFilter countryType) {
    return InCountry(playerData_.Educations.All(), countryType);
}

void DataController::InsertPlayerEducation(int educationId, DateTime takeRequestTime, bool isTake) {
    // RequestUpdate takes isTake first and the time second, the reverse of this method's
    // parameters.
    Insert(playerData_.Educations, {educationId}, RequestUpdate{isTake, takeRequestTime});
}

void DataController::UpdatePlayerEducation(int educationId, const RequestUpdate& update) {
    Update(playerData_.Educations, {educationId}, update);
}

std::vector<EmployeePtr> DataController::GetAllPlayerEmployees(CountryFilter countryType) {
    return InCountry(playerData_.Employees.All(), countryType);
}

void DataController::InsertPlayerEmployee(int employeeId, bool isTake, DateTime takeRequestTime,
                                          bool isAutoCalculateIncome, DateTime lastCalculateIncomeTime,
                                          int experience) {
    Insert(playerData_.Employees, {employeeId},
           JobUpdate{isTake, takeRequestTime, isAutoCalculateIncome, lastCalculateIncomeTime, experience});
}

void DataController::UpdatePlayerEmployee(int employeeId, const JobUpdate& update) {
    Update(playerData_.Employees, {employeeId}, update);
}

std::vector<BusinessPtr> DataController::GetAllPlayerBusinesses(CountryFilter countryType) {
    return InCountry(playerData_.Businesses.All(), countryType);
}

void DataController::InsertPlayerBusiness(int businessId, BusinessType businessType, bool isTake,
                                          DateTime takeRequestTime, bool isAutoCalculateIncome,
                                          DateTime lastCalculateIncomeTime, int experience) {
    // The type is part of the key, so business 4 of one type and business 4 of another are two
    // rows.
    Insert(playerData_.Businesses, {businessId, static_cast<int>(businessType)},
           JobUpdate{isTake, takeRequestTime, isAutoCalculateIncome, lastCalculateIncomeTime, experience});
}

void DataController::UpdatePlayerBusiness(int businessId, BusinessType businessType, const JobUpdate& update) {
    Update(playerData_.Businesses, {businessId, static_cast<int>(businessType)}, update);
}

std::vector<AssetPtr> DataController::GetAllPlayerAssets() {
    return playerData_.Assets.All();
}

void DataController::InsertPlayerAsset(int assetId, AssetType assetType, bool isTake, DateTime takeRequestTime) {
    Insert(playerData_.Assets, {assetId, static_cast<int>(assetType)}, RequestUpdate{isTake, takeRequestTime});
}

void DataController::UpdatePlayerAsset(int assetId, AssetType assetType, const RequestUpdate& update) {
    Update(playerData_.Assets, {assetId, static_cast<int>(assetType)}, update);
}

std::vector<AchievementLevelPtr> DataController::GetAllPlayerAchievementLevels() {
    return playerData_.AchievementLevels.All();
}

void DataController::InsertPlayerAchievementLevel(int achievementId, int level, const AchievementLevelUpdate& flags) {
    // Sets the given flags on the new row without the StoreAll step that Insert adds.
    Apply(playerData_.AchievementLevels, playerData_.AchievementLevels.Append({achievementId, level}), flags);
}

void DataController::UpdatePlayerAchievementLevel(int achievementId, int level, const AchievementLevelUpdate& flags) {
    Update(playerData_.AchievementLevels, {achievementId, level}, flags);
}

void DataController::SavePlayerAchievementLevel(int achievementId, int level, const AchievementLevelUpdate& flags) {
    // The update is tried first so that saving level 2 of achievement 3 twice leaves one row: the
    // first call inserts it, the second finds it.
    if (!Update(playerData_.AchievementLevels, {achievementId, level}, flags)) {
        InsertPlayerAchievementLevel(achievementId, level, flags);
    }
}

std::vector<GoodGradePtr> DataController::GetAllPlayerGoodGrades(CountryFilter countryType) {
    // The country filter has to run on the finished list, because each support's CountryType is
    // worked out in the inner call.
    return InCountry(GetEventPlayerGoodGrades("", [this](int id) { return catalogue_.GetCharityById(id); }),
                     countryType);
}

std::vector<GoodGradePtr> DataController::GetEventPlayerGoodGrades(std::string_view eventId,
                                                                   const CharityLookup& findCharity) {
    std::vector<GoodGradePtr> grades;
    for (const auto& row : playerData_.GoodGrades.All()) {
        // A row of another event and a row whose charity the lookup doesn't find both end as null
        // and are left out of the list.
        const CharityPtr charity = row->EventId == eventId ? findCharity(row->CharityId) : nullptr;
        if (!charity) continue;
        // Makes a new object from the row, so the fields set below do not change the table's own
        // copy.
        const auto& grade = grades.emplace_back(std::make_shared<DataObject::PlayerGoodGrade>(*row));
        grade->Charity = charity;
        grade->IsInEvent = !eventId.empty();
        // A support in an event counts as Event whatever its charity's country is, so a filter for
        // that country drops it.
        grade->CountryType = grade->IsInEvent ? CountryType::Event : charity->Country;
    }
    return grades;
}

int DataController::GetLastPlayerGoodGradeId() {
    int last = 0;
    // Takes the largest id, not that of the last row: ids 1, 5, 3 give 5.
    for (const auto& row : playerData_.GoodGrades.All()) last = std::max(last, row->PlayerGoodGradeId);
    return last;
}

void DataController::InsertPlayerGoodGrade(int playerGoodGradeId, int charityId, DateTime takeRequestTime,
                                           std::string_view eventId) {
    auto& table = playerData_.GoodGrades;
    // The new row's own play time, count and factor are passed back in as given values below, so
    // that Apply stores these cells as well.
    const auto& row = table.Append({playerGoodGradeId});
    // Cell by cell, since only a support begun in an event has an event cell.
    Apply(table, row,
          GoodGradeUpdate{charityId, takeRequestTime, row.Value->MiniGamePlayLastTime, row.Value->MiniGamePlayCount,
                          row.Value->OperationFactor});
    if (!eventId.empty()) table.Set(row, &GoodGradeRow::EventId, std::string(eventId));
}

void DataController::UpdatePlayerGoodGrade(int playerGoodGradeId, const GoodGradeUpdate& update) {
    Update(playerData_.GoodGrades, {playerGoodGradeId}, update);
}

void DataController::RemovePlayerGoodGrade(int playerGoodGradeId) {
    // Removing the highest id lowers what GetLastPlayerGoodGradeId returns: with ids 1, 2 and 5,
    // removing 5 makes it 2.
    playerData_.GoodGrades.Remove({playerGoodGradeId});
}

}  // namespace Korvel::Data
