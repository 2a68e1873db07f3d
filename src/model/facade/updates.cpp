// The facade's partial updates and inserts, each sent to the store that keeps its data.
#include "model/updates.h"

#include <utility>

#include "model/facade/data_object_controller.h"
#include "model/facade/helpers.h"
#include "model/korvel_event_controller.h"
#include "model/saturating.h"
#include "model/stores/event_world.h"
#include "model/stores/save_store.h"
#include "platform/environment.h"

namespace Korvel::DataObject {
namespace {

// Writes changes to the records held in memory, where there are any, and then to the store that
// keeps them. The player's holdings go through WithHoldings, which hands the lambda its store, or
// through a test of World(); countries, good grades, settings and the tutorial go to the save
// store. Updates are partial: each field is optional, and only those given are meant to change.
// Where the hub is told, that comes last, so its listeners find the new data in place.
constexpr int DefaultExperience = 1;

// The values are new totals, not amounts to add: a cash of 500 makes the balance 500.
void ApplyCounters(Player& player, const PlayerUpdate& update) {
    Assign(player.Cash, update.cash);
    Assign(player.Level, update.level);
    Assign(player.PaperKorvelCount, update.paperKorvelCount);
    Assign(player.GoodGradeCount, update.goodGradeCount);
    Assign(player.LevelProgressValue, update.levelProgressValue);
    Assign(player.GoldCount, update.goldCount);
}

void ApplyProfile(Player& player, const PlayerUpdate& update) {
    Assign(player.PlayerId, update.playerId);
    Assign(player.IsRegister, update.isRegister);
    Assign(player.Nickname, update.nickname);
    Assign(player.AvatarId, update.avatarId);
    Assign(player.GenderType, update.genderType);
    Assign(player.Birthday, update.birthday);
    Assign(player.Birthmonth, update.birthmonth);
    Assign(player.Birthyear, update.birthyear);
    Assign(player.State, update.state);
    Assign(player.PhoneNumber, update.phoneNumber);
    // These four go through HasText and not Assign, so an update without text cannot blank a name
    // or an email.
    if (HasText(update.firstName)) player.FirstName = *update.firstName;
    if (HasText(update.lastName)) player.LastName = *update.lastName;
    if (HasText(update.fatherName)) player.FatherName = *update.fatherName;
    if (HasText(update.email)) player.Email = *update.email;
}

// Three documents with the same six fields each. Nothing is derived from another field: setting
// hasPassport leaves IsPassportRequest as it was, unless the update gives that too.
void ApplyDocuments(Player& player, const PlayerUpdate& update) {
    Assign(player.IsNationalCardRequest, update.isNationalCardRequest);
    Assign(player.HasNationalCard, update.hasNationalCard);
    Assign(player.NationalCardRequestTime, update.nationalCardRequestTime);
    Assign(player.NationalCardMiniGamePlayLastTime, update.nationalCardMiniGamePlayLastTime);
    Assign(player.NationalCardMiniGamePlayCount, update.nationalCardMiniGamePlayCount);
    Assign(player.NationalCardOperationFactor, update.nationalCardOperationFactor);

    Assign(player.IsBirthCertificateRequest, update.isBirthCertificateRequest);
    Assign(player.HasBirthCertificate, update.hasBirthCertificate);
    Assign(player.BirthCertificateRequestTime, update.birthCertificateRequestTime);
    Assign(player.BirthCertificateMiniGamePlayLastTime, update.birthCertificateMiniGamePlayLastTime);
    Assign(player.BirthCertificateMiniGamePlayCount, update.birthCertificateMiniGamePlayCount);
    Assign(player.BirthCertificateOperationFactor, update.birthCertificateOperationFactor);

    Assign(player.IsPassportRequest, update.isPassportRequest);
    Assign(player.HasPassport, update.hasPassport);
    Assign(player.PassportRequestTime, update.passportRequestTime);
    Assign(player.PassportMiniGamePlayLastTime, update.passportMiniGamePlayLastTime);
    Assign(player.PassportMiniGamePlayCount, update.passportMiniGamePlayCount);
    Assign(player.PassportOperationFactor, update.passportOperationFactor);
}

void ApplyFlags(Player& player, const PlayerUpdate& update) {
    Assign(player.IsTakeFirstJob, update.isTakeFirstJob);
    Assign(player.LastDailyChanceTime, update.lastDailyChanceTime);
    Assign(player.IsRegisterRateAndReview, update.isRegisterRateAndReview);
    Assign(player.RateAndReviewVersion, update.rateAndReviewVersion);
    Assign(player.IsRegisterShareOnTelegram, update.isRegisterShareOnTelegram);
    Assign(player.IsRegisterTelegramChannelJoin, update.isRegisterTelegramChannelJoin);
    Assign(player.IsRegisterInstagramFollow, update.isRegisterInstagramFollow);
}

// A requested residence or bank account either replaces the one held, or stays pending with new values.
template <class Place>
void ApplyRequest(std::shared_ptr<Place>& held, std::shared_ptr<Place>& requested, const RequestUpdate& update) {
    // UpdatePlayer runs this on each update, so having no request is the common case and must
    // change nothing.
    if (!requested) return;
    if (update.isTake.value_or(false)) {
        // Moves the request into the held place and empties its slot in one step; the place held
        // before is replaced. The other values of the update are not applied on this path, because
        // they describe a request that no longer exists.
        held = std::exchange(requested, nullptr);
        return;
    }
    // Reached only when isTake is empty or false, so the request stays pending.
    Assign(requested->IsTake, update.isTake);
    Assign(requested->TakeRequestTime, update.takeRequestTime);
    Assign(requested->MiniGamePlayLastTime, update.miniGamePlayLastTime);
    Assign(requested->MiniGamePlayCount, update.miniGamePlayCount);
    Assign(requested->OperationFactor, update.operationFactor);
}

// A request that replaces a pending one starts at its full length. The stores would keep the time won on the old one.
PlayerUpdate WithFreshFactors(PlayerUpdate update) {
    // Only a missing factor is filled in. If the old request had 0.5 and the new one names no
    // factor, it gets 1; a factor given by the caller is kept.
    if (update.takeResidenceEstateId && !update.residenceEstateOperationFactor)
        update.residenceEstateOperationFactor = 1;
    if (update.takeBankAccountId && !update.bankAccountOperationFactor) update.bankAccountOperationFactor = 1;
    return update;
}

}  // namespace

void DataObjectController::UpdatePlayer(const PlayerUpdate& given) {
    // The completed copy, not the given update, goes to both memory and store, so the two agree on
    // the factor.
    const PlayerUpdate update = WithFreshFactors(given);
    ApplyToHeldPlayer(update);
    // The whole update goes to one store only: to the event's world when there is one and
    // HasEventField holds, otherwise to the save.
    if (World() && update.HasEventField()) {
        World()->UpdatePlayer(update);
    } else {
        saveStore_->UpdatePlayer(update);
    }
    hub_.PlayerBasicInfoChanged();
}

// Brings the player in memory in line with the update, turning ids into the records they stand
// for.
void DataObjectController::ApplyToHeldPlayer(const PlayerUpdate& update) {
    if (update.countryId) Player.Country = GetCountryById(*update.countryId);
    if (update.eventId) {
        // The id is set first, since the next line looks the event up by EventId().
        Player.EventId = *update.eventId;
        Player.Event = FindPlayerEvent(EventId());
    }
    if (update.cityId) Player.City = GetCityById(*update.cityId);
    ApplyCounters(Player, update);
    ApplyProfile(Player, update);
    ApplyDocuments(Player, update);
    ApplyFlags(Player, update);

    // The request must be in its slot before ApplyRequest looks there. CollectOperation sends the
    // id together with isTake, so the home is requested and moved to the held place within one
    // call. The bank account below works the same way.
    if (update.takeResidenceEstateId) Player.TakeResidenceEstate = GetEstateById(*update.takeResidenceEstateId);
    ApplyRequest(Player.ResidenceEstate, Player.TakeResidenceEstate, update.ResidenceRequest());
    if (update.takeBankAccountId) Player.TakeBankAccount = GetBankAccountById(*update.takeBankAccountId);
    ApplyRequest(Player.BankAccount, Player.TakeBankAccount, update.BankAccountRequest());
}

void DataObjectController::UpdateKorvel(const KorvelUpdate& update) {
    Assign(Korvel.IsReset, update.isReset);
    Assign(Korvel.LastNotificationId, update.lastNotificationId);
    Assign(Korvel.IsBackgroundMusicEnable, update.isBackgroundMusicEnable);
    Assign(Korvel.IsSoundEffectEnable, update.isSoundEffectEnable);
    Assign(Korvel.GameOpenNotificationDisplayCount, update.gameOpenNotificationDisplayCount);
    Assign(Korvel.ExitTime, update.exitTime);
    Assign(Korvel.ExitCash, update.exitCash);
    Assign(Korvel.PlayCount, update.playCount);

    // Exit time and cash are also kept per country and event, under the ids that were loaded and
    // not those the player record holds now.
    if (update.exitTime) saveStore_->SetExitTime(*update.exitTime, loadedCountryId_, loadedEventId_);
    if (update.exitCash) saveStore_->SetExitCash(*update.exitCash, loadedCountryId_, loadedEventId_);
    saveStore_->UpdateKorvel(update);
}

void DataObjectController::UpdateTutorial(const TutorialUpdate& update) {
    // Read before the flags change, as the test at the end compares the state before and after.
    const bool wasHeldBack = IsEmployeeIncomeHeldBack();
#define KORVEL_ASSIGN(name, Field) Assign(Tutorial.Field, update.name);
    // The list macro expands to one Assign per flag, so a flag added to KORVEL_TUTORIAL_FLAGS is
    // copied here with no further change.
    KORVEL_TUTORIAL_FLAGS(KORVEL_ASSIGN)
#undef KORVEL_ASSIGN
    saveStore_->UpdateTutorial(update);

    // Starts the income tasks only at the change from held back to released, so other tutorial
    // steps leave them alone.
    if (wasHeldBack && !IsEmployeeIncomeHeldBack()) {
        for (const auto& item : IncomeTaskListViewItems) item->TaskListViewItemProgress->Play();
    }
}

// The job is stored as a request, not yet taken, with both of its times set to the same moment.
// CollectOperation later marks it taken and sets the income time anew.
void DataObjectController::InsertPlayerEmployee(int employeeId) {
    const auto now = Platform::UtcNow();
    WithHoldings(
        [&](auto& store) { store.InsertPlayerEmployee(employeeId, false, now, false, now, DefaultExperience); });
    hub_.PlayerTakeJob(GetEmploeeById(employeeId));
}

void DataObjectController::UpdatePlayerEmployee(int employeeId, const JobUpdate& update) {
    WithHoldings([&](auto& store) { store.UpdatePlayerEmployee(employeeId, update); });
    // The hub hears only of switching automatic income on; switching it off, or leaving it out of
    // the update, is silent.
    if (update.isAutoCalculateIncome.value_or(false)) hub_.AutoCalculateIncome(JobType::Emploee, employeeId);
}

void DataObjectController::AddPlayerBusiness(CountryType country, const BusinessPtr& business) {
    // A business already held or pending is left as it is: no second insert and no word to the
    // hub.
    if (GetIsPlayerHasBusiness(country, business->Id, business->BusinessType)) return;
    if (World()) {
        // The world knows a business by its id alone, while the save store below also needs the
        // type. The income flag and time are taken from the given record, not reset.
        World()->InsertPlayerBusiness(business->Id, false, Platform::UtcNow(), business->IsAutoCalculateIncome,
                                      business->LastCalculateIncomeTime, DefaultExperience);
    } else {
        saveStore_->InsertPlayerBusiness(business->Id, business->BusinessType, false, Platform::UtcNow(),
                                         business->IsAutoCalculateIncome, business->LastCalculateIncomeTime,
                                         DefaultExperience);
    }
    hub_.PlayerTakeJob(business);
}

// The type matters only to the save store; during an event the id is enough.
void DataObjectController::UpdatePlayerBusiness(int businessId, BusinessType businessType, const JobUpdate& update) {
    if (World()) {
        World()->UpdatePlayerBusiness(businessId, update);
    } else {
        saveStore_->UpdatePlayerBusiness(businessId, businessType, update);
    }
}

void DataObjectController::UpdatePlayerJob(const JobBase& job, const JobUpdate& update) {
    // The job's real type decides, not a field: whatever is not a BusinessBase is updated as an
    // employee job.
    if (const auto* business = dynamic_cast<const BusinessBase*>(&job)) {
        UpdatePlayerBusiness(job.Id, business->BusinessType, update);
    } else {
        UpdatePlayerEmployee(job.Id, update);
    }
}

// With isTake true the education is stored as already finished, and GetNotFinishedPlayerEducations
// will not list it.
void DataObjectController::InsertPlayerEducation(int educationId, Platform::DateTime takeRequestTime, bool isTake) {
    WithHoldings([&](auto& store) { store.InsertPlayerEducation(educationId, takeRequestTime, isTake); });
}

void DataObjectController::UpdatePlayerEducation(int educationId, const RequestUpdate& update) {
    WithHoldings([&](auto& store) { store.UpdatePlayerEducation(educationId, update); });
}

// Does nothing when the asset is already there, even if still pending. A new one starts untaken,
// with its request time set to now. Cash is not changed here.
void DataObjectController::AddPlayerAsset(CountryFilter country, int assetId, AssetType assetType) {
    if (GetIsPlayerHasAsset(country, assetId, assetType)) return;
    WithHoldings([&](auto& store) { store.InsertPlayerAsset(assetId, assetType, false, Platform::UtcNow()); });
    hub_.BuyAssets(assetType, assetId);
}

void DataObjectController::UpdatePlayerAsset(int assetId, AssetType assetType, const RequestUpdate& update) {
    WithHoldings([&](auto& store) { store.UpdatePlayerAsset(assetId, assetType, update); });
}

void DataObjectController::SavePlayerCountry(int countryId, const CountryUpdate& update) {
    saveStore_->SavePlayerCountry(countryId, update);
}

void DataObjectController::InsertPlayerGoodGrade(int charityId, Platform::DateTime takeRequestTime) {
    // The new id follows the last one stored, so 7 is followed by 8.
    const int id = Saturating::AddInt(saveStore_->GetLastPlayerGoodGradeId(), 1);
    // The event id is stored with the grade, as GetAllPlayerGoodGrades asks for an event's grades
    // by it.
    saveStore_->InsertPlayerGoodGrade(id, charityId, takeRequestTime, EventId());
}

void DataObjectController::UpdatePlayerGoodGrade(int playerGoodGradeId, const GoodGradeUpdate& update) {
    saveStore_->UpdatePlayerGoodGrade(playerGoodGradeId, update);
}

// Removes by the grade's own id and not the charity's, so two supports of one charity can end
// separately.
void DataObjectController::RemovePlayerGoodGrade(int playerGoodGradeId) {
    saveStore_->RemovePlayerGoodGrade(playerGoodGradeId);
}

}  // namespace Korvel::DataObject
