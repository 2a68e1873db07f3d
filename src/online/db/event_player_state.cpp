// The progress of an event's player: one row of counters, and a row for each thing held or asked for.
#include <fmt/format.h>

#include <algorithm>
#include <concepts>

#include "model/records/asset.h"
#include "model/records/bank_account.h"
#include "model/records/education.h"
#include "model/records/job.h"
#include "model/records/tuning.h"
#include "model/saturating.h"
#include "online/db/event_sqlite_controller.h"
#include "platform/environment.h"

namespace Korvel::SQLite {

using Platform::DateTime;

// Reads and writes the player's progress, most of it ciphered under a key that belongs to its
// table. What is held or asked for is read by joining a catalogue table with a state table, so a
// holding comes back as the full catalogue record with its request state filled in. Writes go the
// other way: update structs become column lists for an insert or an update. Rows are read by
// position, so the order of selected columns and the order of reads must change together, and a
// value must be ciphered on both sides or on neither.
struct EventSQLiteController::StateTable {
    const char* Name;
    const char* IdColumn;
    std::string Key;
};

namespace {

// The residence and the bank account each have seven columns in the player's row: what is held, then the request.
struct PlaceColumns {
    const char* HeldId;
    const char* RequestedId;
    const char* IsTake;
    const char* RequestTime;
    const char* MiniGamePlayLastTime;
    const char* MiniGamePlayCount;
    const char* OperationFactor;

    // ReadPlace takes the columns in exactly this order: two ids, then the five that describe the
    // request.
    std::string List() const {
        return fmt::format("{}, {}, {}, {}, {}, {}, {}", HeldId, RequestedId, IsTake, RequestTime, MiniGamePlayLastTime,
                           MiniGamePlayCount, OperationFactor);
    }
};

constexpr PlaceColumns Residence{"ResidenceEstateId",
                                 "TakeResidenceEstateId",
                                 "IsTakeResidenceEstate",
                                 "TakeResidenceEstateRequestTime",
                                 "TakeResidenceEstateMiniGamePlayLastTime",
                                 "TakeResidenceEstateMiniGamePlayCount",
                                 "TakeResidenceEstateOperationFactor"};
constexpr PlaceColumns Bank{"BankAccountId",
                            "TakeBankAccountId",
                            "IsTakeBankAccount",
                            "TakeBankAccountRequestTime",
                            "BankAccountMiniGamePlayLastTime",
                            "BankAccountMiniGamePlayCount",
                            "BankAccountOperationFactor"};

template <class Pointer, class Find>
void ReadPlace(Row& row, Pointer& held, Pointer& requested, Find find) {
    const auto next = [&] {
        // An id of zero or less means that nothing is there, and no lookup is made. AddPlace
        // writes 0 to clear a request.
        const int id = row.CipherInt(Keys().Player);
        return id > 0 ? find(id) : nullptr;
    };
    // Each call consumes the next column, so the held id must be read before the requested one.
    held = next();
    requested = next();
    // Without a request there is no record to fill, but its five columns must still be passed. The
    // residence takes columns 7 to 13 of the player's row, and the bank account must start at
    // column 14.
    if (!requested) return row.Skip(5);
    row.Read(requested->IsTake, requested->TakeRequestTime, requested->MiniGamePlayLastTime,
             requested->MiniGamePlayCount);
    requested->OperationFactor = row.CipherFactor(Keys().Player);
}

// Three cases meet here. An id with isTake true completes a request, an id without it opens one,
// and no id passes on the request's fields as they were given. The request is taken by value
// because the first two cases alter it.
void AddPlace(Columns& changes, const PlaceColumns& place, std::optional<int> id, RequestUpdate request) {
    const std::string& key = Keys().Player;
    // With id 5 and isTake true, the held id becomes 5, the requested id 0, the play count its
    // maximum and the factor 1. The held id has to be added before id is set to 0, or the 0 would
    // be stored as what is held.
    if (id && request.isTake.value_or(false)) {
        // The request becomes what is held, and its columns are made ready for the next one.
        changes.AddCiphered(place.HeldId, id, key);
        id = 0;
        request.miniGamePlayCount = Tuning().MiniGamePlayCountMax;
        request.operationFactor = 1;
    } else if (id) {
        // Written even when the caller left isTake out, so that a true left by the previous
        // request does not carry over to this one.
        request.isTake = false;
    }
    // IsTake is stored plain in the player's row, while ColumnsOf ciphers the column of the same
    // name in the state tables. ReadPlace and Holdings differ in the same way.
    changes.AddCiphered(place.RequestedId, id, key)
        .Add(place.IsTake, request.isTake)
        .Add(place.RequestTime, request.takeRequestTime)
        .Add(place.MiniGamePlayLastTime, request.miniGamePlayLastTime)
        .Add(place.MiniGamePlayCount, request.miniGamePlayCount)
        .AddCiphered(place.OperationFactor, request.operationFactor, key);
}

// Flags, factor and experience are ciphered, while times and play counts stay plain. Holdings
// decodes the same split, so moving a column from one side to the other means changing both.
template <class Update>
Columns ColumnsOf(const Update& update, const std::string& key) {
    Columns columns;
    columns.AddCiphered("IsTake", update.isTake, key)
        .Add("TakeRequestTime", update.takeRequestTime)
        .Add("MiniGamePlayLastTime", update.miniGamePlayLastTime)
        .Add("MiniGamePlayCount", update.miniGamePlayCount)
        .AddCiphered("OperationFactor", update.operationFactor, key);
    // Decided at compile time, because the fields of a job are read from the update here and a
    // plain if would have to compile for RequestUpdate as well.
    if constexpr (std::same_as<Update, JobUpdate>) {
        columns.AddCiphered("IsAutoCalculateIncome", update.isAutoCalculateIncome, key)
            .Add("LastCalculateIncomeTime", update.lastCalculateIncomeTime)
            .AddCiphered("Experience", update.experience, key);
    }
    return columns;
}

// Whatever the caller put in these three fields is replaced: a new row starts with the present
// time, a full play count and a factor of 1. The caller then adds the id column, which is not
// ciphered.
template <class Update>
Columns NewRow(Update state, const std::string& key) {
    state.miniGamePlayLastTime = Platform::UtcNow();
    state.miniGamePlayCount = Tuning().MiniGamePlayCountMax;
    state.operationFactor = 1;
    return ColumnsOf(state, key);
}

}  // namespace

// Works on its own copy of the table, since With adds the state's columns to the query. They
// follow the catalogue's columns, so table.Read must run before the state is read.
template <class Pointer>
std::vector<Pointer> EventSQLiteController::Holdings(WorldTable<Pointer> table, const StateTable& state,
                                                     const Columns& filter) const {
    constexpr bool IsJob = std::derived_from<typename Pointer::element_type, DataObject::JobBase>;
    table.Rows.With("IsTake, TakeRequestTime, MiniGamePlayLastTime, MiniGamePlayCount, OperationFactor");
    // A plain if is enough here, as the line compiles for any record. The one in the reader must
    // be constexpr, because only jobs have those fields.
    if (IsJob) table.Rows.With("IsAutoCalculateIncome, LastCalculateIncomeTime, Experience");
    return Select(table.Rows.QueryFrom(state.Name, state.IdColumn), filter, [&](Row& row) {
        Pointer record = table.Read(row, Context());
        record->IsTake = row.CipherFlag(state.Key);
        row.Read(record->TakeRequestTime, record->MiniGamePlayLastTime, record->MiniGamePlayCount);
        record->OperationFactor = row.CipherFactor(state.Key);
        if constexpr (IsJob) {
            record->IsAutoCalculateIncome = row.CipherFlag(state.Key);
            row.Read(record->LastCalculateIncomeTime);
            record->Experience = row.CipherInt(state.Key);
        }
        return record;
    });
}

template <class Pointer>
std::vector<Pointer> EventSQLiteController::AssetHoldings(const WorldTable<Pointer>& table, AssetType type) const {
    // All four kinds of asset share one table, so a car and an estate may have the same AssetId,
    // and Type tells them apart. The filter names its table because the query joins two.
    return Holdings(table, {"PlayerAsset", "AssetId", Keys().PlayerAsset}, Where("PlayerAsset.Type", type));
}

DataObject::Player EventSQLiteController::GetPlayer() const {
    const auto read = [this](Row& row) {
        const std::string& key = Keys().Player;
        DataObject::Player player;
        // These six reads follow the SELECT below, and the two places come after them in the order
        // of the lists.
        player.Cash = row.CipherLong(key);
        player.Level = row.CipherInt(key);
        player.PaperKorvelCount = row.CipherInt(key);
        player.GoodGradeCount = row.CipherInt(key);
        player.LevelProgressValue = row.CipherLong(key);
        player.GoldCount = row.CipherInt(key);
        ReadPlace(row, player.ResidenceEstate, player.TakeResidenceEstate,
                  [this](int id) { return GetEstateById(id); });
        ReadPlace(row, player.BankAccount, player.TakeBankAccount, [this](int id) { return GetBankAccountById(id); });
        return player;
    };
    const auto players = Select(
        fmt::format("SELECT Cash, Level, PaperKorvelCount, GoodGradeCount, LevelProgressValue, GoldCount, {}, {} "
                    "FROM Player",
                    Residence.List(), Bank.List()),
        {}, read);
    // With no row the result is a default player, and with several rows the last one counts.
    return players.empty() ? DataObject::Player() : players.back();
}

void EventSQLiteController::UpdatePlayer(const PlayerUpdate& update) {
    const std::string& key = Keys().Player;
    Columns changes;
    changes.AddCiphered("Cash", update.cash, key)
        .AddCiphered("Level", update.level, key)
        .AddCiphered("PaperKorvelCount", update.paperKorvelCount, key)
        .AddCiphered("GoodGradeCount", update.goodGradeCount, key)
        .AddCiphered("LevelProgressValue", update.levelProgressValue, key)
        .AddCiphered("GoldCount", update.goldCount, key);
    AddPlace(changes, Residence, update.takeResidenceEstateId, update.ResidenceRequest());
    AddPlace(changes, Bank, update.takeBankAccountId, update.BankAccountRequest());
    // The empty filter names no row, which is right because the table holds a single player.
    Update("Player", changes, {});
}

std::vector<EducationPtr> EventSQLiteController::GetAllPlayerEducations() const {
    // Requests that are still open are returned too, with IsTake false, so a caller who wants what
    // is really held has to look at that flag.
    return Holdings(WorldTables::Educations(), {"PlayerEducation", "EducationId", Keys().PlayerEducation});
}

std::vector<EmployeePtr> EventSQLiteController::GetAllPlayerEmployees() const {
    return Holdings(WorldTables::Employees(false), {"PlayerEmployee", "EmployeeId", Keys().PlayerEmployee});
}

std::vector<BusinessPtr> EventSQLiteController::GetAllPlayerBusinesses() const {
    return Holdings(WorldTables::Businesses(), {"PlayerBusiness", "BusinessId", Keys().PlayerBusiness});
}

std::vector<PersonalItemPtr> EventSQLiteController::GetAllPlayerPersonalItems() const {
    return AssetHoldings(WorldTables::PersonalItems(), AssetType::PersonalItems);
}

std::vector<MotorcyclePtr> EventSQLiteController::GetAllPlayerMotorcycles() const {
    return AssetHoldings(WorldTables::Motorcycles(), AssetType::Motorcycle);
}

std::vector<CarPtr> EventSQLiteController::GetAllPlayerCars() const {
    return AssetHoldings(WorldTables::Cars(), AssetType::Car);
}

std::vector<EstatePtr> EventSQLiteController::GetAllPlayerEstates() const {
    return AssetHoldings(WorldTables::Estates(), AssetType::Estate);
}

std::vector<AssetPtr> EventSQLiteController::GetAllPlayerAssets() const {
    std::vector<AssetPtr> assets;
    // The pointers to each kind are converted to AssetPtr on insertion, so the list refers to the
    // same records and copies none of them.
    const auto add = [&assets](const auto& kind) { assets.insert(assets.end(), kind.begin(), kind.end()); };
    add(GetAllPlayerPersonalItems());
    add(GetAllPlayerMotorcycles());
    add(GetAllPlayerCars());
    add(GetAllPlayerEstates());
    return assets;
}

void EventSQLiteController::InsertPlayerEducation(int educationId, DateTime takeRequestTime, bool isTake) {
    // The braces fill the struct by position: the flag first, then the time, although this method
    // takes them the other way round.
    Insert("PlayerEducation",
           NewRow(RequestUpdate{isTake, takeRequestTime}, Keys().PlayerEducation).Add("EducationId", educationId));
}

void EventSQLiteController::InsertPlayerEmployee(int employeeId, bool isTake, DateTime takeRequestTime,
                                                 bool isAutoCalculateIncome, DateTime lastCalculateIncomeTime,
                                                 int experience) {
    // Filled by position as well, so a reordering of JobUpdate must be followed here and in
    // InsertPlayerBusiness.
    const JobUpdate state{isTake, takeRequestTime, isAutoCalculateIncome, lastCalculateIncomeTime, experience};
    Insert("PlayerEmployee", NewRow(state, Keys().PlayerEmployee).Add("EmployeeId", employeeId));
}

void EventSQLiteController::InsertPlayerBusiness(int businessId, bool isTake, DateTime takeRequestTime,
                                                 bool isAutoCalculateIncome, DateTime lastCalculateIncomeTime,
                                                 int experience) {
    const JobUpdate state{isTake, takeRequestTime, isAutoCalculateIncome, lastCalculateIncomeTime, experience};
    Insert("PlayerBusiness", NewRow(state, Keys().PlayerBusiness).Add("BusinessId", businessId));
}

void EventSQLiteController::InsertPlayerAsset(int assetId, AssetType assetType, bool isTake, DateTime takeRequestTime) {
    Insert("PlayerAsset", NewRow(RequestUpdate{isTake, takeRequestTime}, Keys().PlayerAsset)
                              .Add("AssetId", assetId)
                              .Add("Type", assetType));
}

void EventSQLiteController::UpdatePlayerEducation(int educationId, const RequestUpdate& update) {
    // Unlike AddPlace, nothing is reset when isTake turns true: the same row serves as the request
    // and then as the holding.
    Update("PlayerEducation", ColumnsOf(update, Keys().PlayerEducation), Where("EducationId", educationId));
}

void EventSQLiteController::UpdatePlayerEmployee(int employeeId, const JobUpdate& update) {
    Update("PlayerEmployee", ColumnsOf(update, Keys().PlayerEmployee), Where("EmployeeId", employeeId));
}

void EventSQLiteController::UpdatePlayerBusiness(int businessId, const JobUpdate& update) {
    Update("PlayerBusiness", ColumnsOf(update, Keys().PlayerBusiness), Where("BusinessId", businessId));
}

void EventSQLiteController::UpdatePlayerAsset(int assetId, AssetType assetType, const RequestUpdate& update) {
    // The id alone could match assets of other kinds, so the type has to be part of the filter.
    Update("PlayerAsset", ColumnsOf(update, Keys().PlayerAsset), Where("AssetId", assetId).Add("Type", assetType));
}

bool EventSQLiteController::PlayerHasBusinessEstate(int estateTypeId, int cityId, int citySideId,
                                                    int minEstateArea) const {
    // IsTake is ciphered in the file, so the test runs on decoded records. An open request does
    // not count, and the area is inclusive: 120 meets a minimum of 120, and 119 does not.
    return std::ranges::any_of(GetAllPlayerEstates(), [&](const EstatePtr& estate) {
        return estate->IsTake && estate->EventEstateTypeId == estateTypeId && estate->EventCityId == cityId &&
               estate->EventCitySideId == citySideId && estate->Area >= minEstateArea;
    });
}

std::int64_t EventSQLiteController::GetTotalAssetsPrice() const {
    // A negative value of the paper counts as zero, so it cannot lower the worth of the assets:
    // -50 with assets of 200 and 300 gives 500. The saturating sum stops at the limit of the type
    // instead of wrapping round.
    std::int64_t total = std::max<std::int64_t>(GetPlayer().TotalPaperKorvelPrice(), 0);
    for (const AssetPtr& asset : GetAllPlayerAssets()) total = Saturating::Add(total, asset->Price);
    return total;
}

}  // namespace Korvel::SQLite
