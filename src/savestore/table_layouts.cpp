// The names, columns and missing-cell values of the row tables. Saved games hold these names letter for letter.
#include "savestore/table_layouts.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "model/records/tuning.h"
#include "platform/environment.h"

namespace Korvel::Data {
namespace {

using DataObject::AchievementLevel;
using DataObject::AssetsBase;
using DataObject::BusinessBase;
using DataObject::Country;
using DataObject::Education;
using DataObject::Employee;
using Platform::DateTime;

// The entries point at members of Record, so the helpers below are templates. The type of the
// field also decides how its cell is written and read.
template <class Record>
using Columns = std::vector<typename RowTable<Record>::Column>;

// Adds the columns that every operation has.
template <class Record>
Columns<Record> OperationColumns(Columns<Record> columns) {
    // The last play is saved under "MiniGamePlayLastTimer", with an "r" that the field lacks.
    // Under another spelling the cells of saved games would count as missing, and those times
    // would fall back to the start time.
    columns.insert(columns.end(), {
                                      {"TakeRequestTime", &Record::TakeRequestTime},
                                      {"MiniGamePlayLastTimer", &Record::MiniGamePlayLastTime},
                                      {"MiniGamePlayCount", &Record::MiniGamePlayCount},
                                      {"OperationFactor", &Record::OperationFactor},
                                  });
    return columns;
}

// Good grades have no IsTake column and use OperationColumns directly. Cells are found by name, so
// the order in which columns are added does not matter to saved games.
template <class Record>
Columns<Record> RequestColumns(Columns<Record> columns = {}) {
    columns.push_back({"IsTake", &Record::IsTake});
    return OperationColumns<Record>(std::move(columns));
}

template <class Record>
Columns<Record> JobColumns() {
    return RequestColumns<Record>({
        {"IsAutoCalculateIncome", &Record::IsAutoCalculateIncome},
        {"LastCalculateIncomeTime", &Record::LastCalculateIncomeTime},
        {"Experience", &Record::Experience},
    });
}

// Sets the values that stand where cells are missing; ReadRow then lays the stored cells over
// them. Null passes through, which leaves a row unlisted and makes Append throw. The record is
// changed in place and later follows every write to its row, so each row needs one of its own.
template <class Record>
std::shared_ptr<Record> NewOperation(std::shared_ptr<Record> record, DateTime start) {
    if (record) {
        record->MiniGamePlayLastTime = start;
        record->MiniGamePlayCount = Tuning().MiniGamePlayCountMax;
        record->OperationFactor = 1;
    }
    return record;
}

template <class Record>
std::shared_ptr<Record> NewJob(std::shared_ptr<Record> job, DateTime start) {
    // Comes first, as job is empty after the move below. A stored Experience still replaces this
    // 1.
    if (job) job->Experience = 1;
    return NewOperation(std::move(job), start);
}

// A key cell that is missing or unreadable gives -1, so {5, 2} is complete and {5, -1} is not.
bool IsComplete(const RowKey& key) {
    return std::ranges::count(key, -1) == 0;
}

}  // namespace

RowTable<Education>::Layout EducationLayout(const Catalogue& catalogue, DateTime start) {
    // The catalogue is held by reference and asked again for each row read or added, while the
    // start time is copied.
    const auto make = [&catalogue, start](const RowKey& key) {
        return NewOperation(catalogue.GetEducationById(key[0]), start);
    };
    return {"Education", {{"EducationId"}}, RequestColumns<Education>(), make};
}

RowTable<Employee>::Layout EmployeeLayout(const Catalogue& catalogue, DateTime start) {
    const auto make = [&catalogue, start](const RowKey& key) {
        return NewJob(catalogue.GetEmployeeById(key[0]), start);
    };
    // The table's name follows a fixed "Player_", so the first row's key cell is
    // Player_PlayerEmployee_EmployeeId_1.
    return {"PlayerEmployee", {{"EmployeeId"}}, JobColumns<Employee>(), make};
}

RowTable<BusinessBase>::Layout BusinessLayout(const Catalogue& catalogue, DateTime start) {
    const auto make = [&catalogue, start](const RowKey& key) {
        // The key holds the id first and the type second, while the lookup takes them the other
        // way round: {7, 2} asks for type 2 and id 7. Find and Append need the order of the key
        // columns.
        auto business = NewJob(catalogue.GetBusinessById(static_cast<BusinessType>(key[1]), key[0]), start);
        // Without their cells both times are the moment the record is made, not the start time.
        // They are not stored here, so until they are written each run gets a later moment.
        if (business) business->TakeRequestTime = business->LastCalculateIncomeTime = Platform::UtcNow();
        return business;
    };
    return {"Business", {{"BusinessId"}, {"BusinessType"}}, JobColumns<BusinessBase>(), make};
}

RowTable<AssetsBase>::Layout AssetLayout(DateTime start) {
    const auto make = [start](const RowKey& key) -> AssetPtr {
        // No catalogue lookup can turn down a broken key here, so this check does.
        if (!IsComplete(key)) return nullptr;
        auto asset = NewOperation(std::make_shared<AssetsBase>(), start);
        // The key is copied in by hand, since ReadRow fills only the value columns.
        asset->Id = key[0];
        asset->AssetType = static_cast<AssetType>(key[1]);
        return asset;
    };
    return {"PlayerAsset", {{"AssetId"}, {"AssetType"}}, RequestColumns<AssetsBase>(), make};
}

RowTable<GoodGradeRow>::Layout GoodGradeLayout(DateTime start) {
    const auto make = [start](const RowKey& key) {
        // The key is not checked: a row without an id is read with id 0 and stays listed.
        auto grade = NewOperation(std::make_shared<GoodGradeRow>(), start);
        grade->PlayerGoodGradeId = key[0];
        return grade;
    };
    const auto columns = OperationColumns<GoodGradeRow>({
        {"CharityId", &GoodGradeRow::CharityId},
        {"EventId", &GoodGradeRow::EventId},
    });
    return {"PlayerGoodGrade", {{.Name = "PlayerGoodGradeId", .WhenMissing = 0}}, columns, make};
}

RowTable<AchievementLevel>::Layout AchievementLevelLayout() {
    const auto make = [](const RowKey& key) {
        auto level = std::make_shared<AchievementLevel>();
        level->AchievementId = key[0];
        // Each level has its own row: {3, 1} and {3, 2} are different keys.
        level->Level = key[1];
        return level;
    };
    const Columns<AchievementLevel> columns = {
        {"IsDone", &AchievementLevel::IsDone},
        {"IsTakeGold", &AchievementLevel::IsTakeGold},
    };
    return {"AchievementLevel", {{"AchievementId"}, {"Level"}}, columns, make};
}

RowTable<Country>::Layout CountryLayout() {
    const auto make = [](const RowKey& key) -> CountryPtr {
        if (!IsComplete(key)) return nullptr;
        // No start values are set, unlike for operations, so a missing cell keeps what a new
        // Country holds.
        auto country = std::make_shared<Country>();
        country->Id = key[0];
        return country;
    };
    // A field that PerCountry uses needs a column here, or writing it abroad throws. Three
    // residence columns leave out the "Take" of their fields, and saved cells carry the shorter
    // names.
    const Columns<Country> columns = {
        {"PlayerCash", &Country::PlayerCash},
        {"PlayerLevel", &Country::PlayerLevel},
        {"PlayerLevelProgressValue", &Country::PlayerLevelProgressValue},
        {"IsBuy", &Country::IsBuy},
        {"IsSendVisaRequest", &Country::IsSendVisaRequest},
        {"SendVisaRequestTime", &Country::SendVisaRequestTime},
        {"HasVisa", &Country::HasVisa},
        {"VisaMiniGamePlayLastTime", &Country::VisaMiniGamePlayLastTime},
        {"VisaMiniGamePlayCount", &Country::VisaMiniGamePlayCount},
        {"VisaOperationFactor", &Country::VisaOperationFactor},
        {"PlayerResidenceEstateId", &Country::PlayerResidenceEstateId},
        {"PlayerTakeResidenceEstateId", &Country::PlayerTakeResidenceEstateId},
        {"PlayerIsTakeResidenceEstate", &Country::PlayerIsTakeResidenceEstate},
        {"PlayerTakeResidenceEstateRequestTime", &Country::PlayerTakeResidenceEstateRequestTime},
        {"PlayerResidenceEstateMiniGamePlayLastTime", &Country::PlayerTakeResidenceEstateMiniGamePlayLastTime},
        {"PlayerResidenceEstateMiniGamePlayCount", &Country::PlayerTakeResidenceEstateMiniGamePlayCount},
        {"PlayerResidenceEstateOperationFactor", &Country::PlayerTakeResidenceEstateOperationFactor},
        {"PlayerBankAccountId", &Country::PlayerBankAccountId},
        {"PlayerTakeBankAccountId", &Country::PlayerTakeBankAccountId},
        {"PlayerIsTakeBankAccount", &Country::PlayerIsTakeBankAccount},
        {"PlayerTakeBankAccountRequestTime", &Country::PlayerTakeBankAccountRequestTime},
        {"PlayerBankAccountMiniGamePlayLastTime", &Country::PlayerBankAccountMiniGamePlayLastTime},
        {"PlayerBankAccountMiniGamePlayCount", &Country::PlayerBankAccountMiniGamePlayCount},
        {"PlayerBankAccountOperationFactor", &Country::PlayerBankAccountOperationFactor},
        {"PlayerPaperKorvelCount", &Country::PlayerPaperKorvelCount},
        {"PlayerGoodGradeCount", &Country::PlayerGoodGradeCount},
    };
    return {"Country", {{"CountryId"}}, columns, make};
}

}  // namespace Korvel::Data
