// The table of operation kinds.
#include "model/facade/operation_kinds.h"

#include <stdexcept>

#include "kit/farsi_text.h"
#include "model/facade/data_object_controller.h"

namespace Korvel::DataObject {
namespace {

namespace FarsiText = Resources::FarsiText;
using Game = DataObjectController;
using Operations = std::vector<PendingOperation>;

// Fills in what all records based on OperationBase have in common. The caller chooses the key, and
// sets Id and Source afterwards where its kind needs them.
PendingOperation Describe(const OperationBase& record, std::pair<int, int> key, std::string name, std::string picture) {
    return {.Key = key,
            .Name = std::move(name),
            .Picture = std::move(picture),
            .RequestTime = record.TakeRequestTime,
            .LengthSecond = record.OperationSecond(),
            .MiniGamePlayLastTime = record.MiniGamePlayLastTime,
            .MiniGamePlayCount = record.MiniGamePlayCount,
            .OperationFactor = record.OperationFactor};
}

// Adds an offer that the player has asked for and not yet collected.
void AddOffer(Operations& operations, const std::shared_ptr<OfferBase>& offer, int id, int type, std::string name,
              std::optional<int> doneSecond = {}) {
    // A collected offer has nothing left to wait for, so it adds no entry.
    if (offer->IsTake) return;
    // The key pairs the id with a type, for kinds whose ids may repeat from one type to another.
    // The reference is good only until the list grows again, so it is used up within this call.
    auto& operation = operations.emplace_back(Describe(*offer, {id, type}, std::move(name), offer->Picture));
    operation.Id = id;
    operation.Source = offer;
    operation.DoneSecond = doneSecond;
}

// The player record has room for one residence request, so the list has one entry at most and the
// country filter plays no part. Source stays unset, since StoreInPlayer does not need it.
Operations ListResidence(const Game& game, Game::CountryFilter) {
    const EstatePtr& estate = game.Player.TakeResidenceEstate;
    if (!estate || estate->IsTake) return {};
    return {Describe(*estate, {estate->Id, 0}, estate->OperationTitle(), estate->Picture)};
}

Operations ListBankAccount(const Game& game, Game::CountryFilter) {
    const BankAccountPtr& account = game.Player.TakeBankAccount;
    // Unlike the residence there is no IsTake test: an account in this field is a pending request
    // by its mere presence.
    if (!account) return {};
    return {Describe(*account, {account->BankAccountId, 0}, account->Name(), account->Picture)};
}

// Goes through all countries whatever the filter, and lists those whose visa has been asked for
// but not yet received.
Operations ListVisas(const Game& game, Game::CountryFilter) {
    Operations operations;
    for (const auto& country : game.GetAllCountries()) {
        if (!country->IsSendVisaRequest || country->HasVisa) continue;
        // A country keeps its visa request under field names of its own, so Describe cannot read
        // it and the fields are matched one by one. This is also the only kind here that sets
        // Title.
        operations.push_back({.Key = {country->Id, 0},
                              .Id = country->Id,
                              .Source = country,
                              .Name = country->Name(),
                              .Title = country->OperationTitle(),
                              .Picture = country->Flag,
                              .RequestTime = country->SendVisaRequestTime,
                              .LengthSecond = country->VisaOperationSecond(),
                              .MiniGamePlayLastTime = country->VisaMiniGamePlayLastTime,
                              .MiniGamePlayCount = country->VisaMiniGamePlayCount,
                              .OperationFactor = country->VisaOperationFactor});
    }
    return operations;
}

// All employees share the type 0 in their key, so the job's id alone tells them apart within this
// kind.
Operations ListEmployees(const Game& game, Game::CountryFilter country) {
    Operations operations;
    for (const auto& job : game.GetAllPlayerEmployees(country)) AddOffer(operations, job, job->Id, 0, job->Name());
    return operations;
}

Operations ListBusinesses(const Game& game, Game::CountryFilter country) {
    Operations operations;
    for (const auto& job : game.GetAllPlayerBusinesses(country)) {
        // The business type is part of the key: two businesses with id 4 but different types stay
        // two operations. Businesses are also the only offers that pass a DoneSecond, which is the
        // length of their income period.
        AddOffer(operations, job, job->Id, static_cast<int>(job->BusinessType), job->Name(), job->IncomeSecond());
    }
    return operations;
}

Operations ListEducations(const Game& game, Game::CountryFilter country) {
    Operations operations;
    for (const auto& education : game.GetAllPlayerEducations(country)) {
        // The id given here is the EducationId, the same one by which StoreEducation finds the
        // record again.
        AddOffer(operations, education, education->EducationId, 0, education->Name());
    }
    return operations;
}

Operations ListAssets(const Game& game, Game::CountryFilter country) {
    Operations operations;
    for (const auto& asset : game.GetAllPlayerAssets(country)) {
        // The asset type goes into the key because an asset is known by its id and type together;
        // StoreAsset passes both on as well.
        AddOffer(operations, asset, asset->Id, static_cast<int>(asset->AssetType), asset->FullName());
    }
    return operations;
}

// Lists each support that the game returns for the country, with no test for whether it was
// collected, so that choice rests with GetAllPlayerGoodGrades.
Operations ListSupports(const Game& game, Game::CountryFilter country) {
    Operations operations;
    for (const auto& support : game.GetAllPlayerGoodGrades(country)) {
        const Charity& charity = *support->Charity;
        auto& operation = operations.emplace_back(
            Describe(*support, {support->PlayerGoodGradeId, charity.Id}, charity.DisplayName(), charity.Icon));
        // Id is the charity's, while the key starts with the support's own id. Two supports of
        // charity 7, numbered 1 and 2, both have Id 7 but the keys {1, 7} and {2, 7}.
        operation.Id = charity.Id;
        operation.Source = support;
    }
    return operations;
}

// The fields of a player's update that belong to one of the requests kept in the player record.
struct RequestFields {
    // Pointers to members, not values: they name the places in a PlayerUpdate where a request's
    // fields go, so that one StoreInPlayer can serve the residence, the bank account and the three
    // documents.
    std::optional<Platform::DateTime> PlayerUpdate::*RequestTime;
    std::optional<Platform::DateTime> PlayerUpdate::*MiniGamePlayLastTime;
    std::optional<int> PlayerUpdate::*MiniGamePlayCount;
    std::optional<float> PlayerUpdate::*OperationFactor;
};

// Builds the four member names by joining: passport gives passportRequestTime,
// passportMiniGamePlayLastTime, passportMiniGamePlayCount and passportOperationFactor. All four
// must exist in PlayerUpdate under exactly these names, or the table does not compile.
#define KORVEL_REQUEST_FIELDS(name)                                                      \
    RequestFields {                                                                      \
        &PlayerUpdate::name##RequestTime, &PlayerUpdate::name##MiniGamePlayLastTime,     \
            &PlayerUpdate::name##MiniGamePlayCount, &PlayerUpdate::name##OperationFactor \
    }

// The fields are a template argument, so each request gets a plain function of its own that fits
// in the table. The source goes unused, because the player record is the only place where these
// requests are kept.
template <RequestFields Fields>
void StoreInPlayer(Game& game, const DataObjectPtr&, const RequestUpdate& request) {
    // Starts empty and receives only the four fields of this request, so the update carries
    // nothing for the others.
    PlayerUpdate update;
    update.*Fields.RequestTime = request.takeRequestTime;
    update.*Fields.MiniGamePlayLastTime = request.miniGamePlayLastTime;
    update.*Fields.MiniGamePlayCount = request.miniGamePlayCount;
    update.*Fields.OperationFactor = request.operationFactor;
    game.UpdatePlayer(update);
}

// The three documents have the same fields in the player record, each under its own name.
#define KORVEL_LIST_DOCUMENT(Document, place, title, picture)                   \
    [](const Game& game, Game::CountryFilter) -> Operations {                   \
        const Player& player = game.Player;                                     \
        if (player.Has##Document || !player.Is##Document##Request) return {};   \
        return {{.RowNumber = (place),                                          \
                 .Name = (title),                                               \
                 .Picture = (picture),                                          \
                 .RequestTime = player.Document##RequestTime,                   \
                 .LengthSecond = player.Document##OperationSecond(),            \
                 .MiniGamePlayLastTime = player.Document##MiniGamePlayLastTime, \
                 .MiniGamePlayCount = player.Document##MiniGamePlayCount,       \
                 .OperationFactor = player.Document##OperationFactor}};         \
    }

// Throws when the source is not the record that its kind has.
template <class Record>
const Record& SourceAs(const DataObjectPtr& source) {
    // The cast gives null both for a record of another class and for a null source, so either one
    // throws below. The reference returned points into the caller's object and must not outlive
    // it.
    const auto* record = dynamic_cast<const Record*>(source.get());
    if (!record) throw std::invalid_argument("an operation was given the record of another kind");
    return *record;
}

// Takes only the id from the source and hands the change to SavePlayerCountry; the record that was
// passed in is not altered here.
void StoreVisa(Game& game, const DataObjectPtr& source, const RequestUpdate& update) {
    game.SavePlayerCountry(SourceAs<Country>(source).Id, {.sendVisaRequestTime = update.takeRequestTime,
                                                          .visaMiniGamePlayLastTime = update.miniGamePlayLastTime,
                                                          .visaMiniGamePlayCount = update.miniGamePlayCount,
                                                          .visaOperationFactor = update.operationFactor});
}

// Serves employees and businesses alike. The whole job is passed on rather than its id, since ids
// are unique only within one kind of job.
void StoreJob(Game& game, const DataObjectPtr& source, const RequestUpdate& update) {
    game.UpdatePlayerJob(SourceAs<JobBase>(source), {.takeRequestTime = update.takeRequestTime,
                                                     .miniGamePlayLastTime = update.miniGamePlayLastTime,
                                                     .miniGamePlayCount = update.miniGamePlayCount,
                                                     .operationFactor = update.operationFactor});
}

void StoreEducation(Game& game, const DataObjectPtr& source, const RequestUpdate& update) {
    game.UpdatePlayerEducation(SourceAs<Education>(source).EducationId, update);
}

void StoreAsset(Game& game, const DataObjectPtr& source, const RequestUpdate& update) {
    const auto& asset = SourceAs<AssetsBase>(source);
    game.UpdatePlayerAsset(asset.Id, asset.AssetType, update);
}

void StoreSupport(Game& game, const DataObjectPtr& source, const RequestUpdate& update) {
    // The id must come from the record. The operation's own Id is that of the charity and would
    // not tell two supports of it apart.
    game.UpdatePlayerGoodGrade(SourceAs<PlayerGoodGrade>(source).PlayerGoodGradeId,
                               {.takeRequestTime = update.takeRequestTime,
                                .miniGamePlayLastTime = update.miniGamePlayLastTime,
                                .miniGamePlayCount = update.miniGamePlayCount,
                                .operationFactor = update.operationFactor});
}

// Each row ties a kind to the function that lists its pending operations and the one that stores a
// change to them. The two must agree on the record class, or SourceAs throws. The documents'
// lambdas capture nothing, so they can stand beside ordinary functions in a constant table; each
// yields one entry while its document is requested but not yet held, with the row numbers 1 to 3.
// A new kind needs a row here with both functions.
constexpr OperationKind Kinds[] = {
    {TaskType::ResidenceEstateRequest, TaskOperationType::ResidenceEstate, FarsiText::TakmileAmaliat, ListResidence,
     StoreInPlayer<KORVEL_REQUEST_FIELDS(residenceEstate)>},
    {TaskType::BankAccountRequest, TaskOperationType::BankAccount, FarsiText::TakmileAmaliat, ListBankAccount,
     StoreInPlayer<KORVEL_REQUEST_FIELDS(bankAccount)>},
    {TaskType::CountryVisaRequest, TaskOperationType::CountryVisa, FarsiText::DaryafteVisa, ListVisas, StoreVisa},
    {TaskType::PlayerEmployee, TaskOperationType::Employee, FarsiText::ShorooeKar, ListEmployees, StoreJob},
    {TaskType::PlayerBusiness, TaskOperationType::Business, FarsiText::ShorooeKar, ListBusinesses, StoreJob},
    {TaskType::PlayerEducation, TaskOperationType::Education, FarsiText::DaryaftMadrak, ListEducations, StoreEducation},
    {TaskType::CharitySupport, TaskOperationType::CharitySupport, FarsiText::DaryafteMedaleGhahremani, ListSupports,
     StoreSupport},
    {TaskType::NationalCardRequest, TaskOperationType::NationalCard, FarsiText::TakmileAmaliat,
     KORVEL_LIST_DOCUMENT(NationalCard, 1, FarsiText::DarkhasteCarteMelli, "emoji/identification-card"),
     StoreInPlayer<KORVEL_REQUEST_FIELDS(nationalCard)>},
    {TaskType::BirthCertificateRequest, TaskOperationType::BirthCertificate, FarsiText::TakmileAmaliat,
     KORVEL_LIST_DOCUMENT(BirthCertificate, 2, FarsiText::DarkhasteShenasnameh, "emoji/closed-book"),
     StoreInPlayer<KORVEL_REQUEST_FIELDS(birthCertificate)>},
    {TaskType::PassportRequest, TaskOperationType::Passport, FarsiText::TakmileAmaliat,
     KORVEL_LIST_DOCUMENT(Passport, 3, FarsiText::DarkhastePassport, "emoji/passport-control"),
     StoreInPlayer<KORVEL_REQUEST_FIELDS(passport)>},
    {TaskType::PlayerAssets, TaskOperationType::Assets, FarsiText::DaryaftKala, ListAssets, StoreAsset},
};

#undef KORVEL_REQUEST_FIELDS
#undef KORVEL_LIST_DOCUMENT

}  // namespace

// The span looks straight into the constant table, without a copy, and stays valid as long as the
// program runs. Callers meet the kinds in the order of the rows.
std::span<const OperationKind> OperationKinds() {
    return Kinds;
}

}  // namespace Korvel::DataObject
