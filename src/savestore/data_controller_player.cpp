// Builds the live player from the saved one, and saves its changes.
#include <memory>
#include <optional>

#include "model/records/bank_account.h"
#include "model/records/player.h"
#include "savestore/data_controller.h"

namespace Korvel::Data {
namespace {

using Platform::DateTime;

// A newly opened bank account always leaves this many plays, whatever the tuning says.
constexpr int BankAccountPlays = 3;

// Calls visit(saved property, field of the live player, field of an update) for each value that is copied as it is.
template <class Visit>
void ForEachPlainValue(Player& saved, Visit visit) {
#define VALUE(Field, updateName) visit(saved.Field, &DataObject::Player::Field, &PlayerUpdate::updateName)
    VALUE(PlayerId, playerId);
    VALUE(Nickname, nickname);
    VALUE(IsRegister, isRegister);
    VALUE(GoldCount, goldCount);
    VALUE(GenderType, genderType);
    VALUE(AvatarId, avatarId);
    VALUE(EventId, eventId);
    VALUE(FirstName, firstName);
    VALUE(LastName, lastName);
    VALUE(FatherName, fatherName);
    VALUE(Email, email);
    VALUE(PhoneNumber, phoneNumber);
    VALUE(Birthyear, birthyear);
    VALUE(Birthmonth, birthmonth);
    VALUE(Birthday, birthday);
    VALUE(IsTakeFirstJob, isTakeFirstJob);
    VALUE(IsRegisterRateAndReview, isRegisterRateAndReview);
    VALUE(RateAndReviewVersion, rateAndReviewVersion);
    VALUE(IsRegisterShareOnTelegram, isRegisterShareOnTelegram);
    VALUE(IsRegisterTelegramChannelJoin, isRegisterTelegramChannelJoin);
    VALUE(IsRegisterInstagramFollow, isRegisterInstagramFollow);
    VALUE(LastDailyChanceTime, lastDailyChanceTime);
    VALUE(HasNationalCard, hasNationalCard);
    VALUE(IsNationalCardRequest, isNationalCardRequest);
    VALUE(NationalCardRequestTime, nationalCardRequestTime);
    VALUE(NationalCardMiniGamePlayLastTime, nationalCardMiniGamePlayLastTime);
    VALUE(NationalCardMiniGamePlayCount, nationalCardMiniGamePlayCount);
    VALUE(NationalCardOperationFactor, nationalCardOperationFactor);
    VALUE(HasBirthCertificate, hasBirthCertificate);
    VALUE(IsBirthCertificateRequest, isBirthCertificateRequest);
    VALUE(BirthCertificateRequestTime, birthCertificateRequestTime);
    VALUE(BirthCertificateMiniGamePlayLastTime, birthCertificateMiniGamePlayLastTime);
    VALUE(BirthCertificateMiniGamePlayCount, birthCertificateMiniGamePlayCount);
    VALUE(BirthCertificateOperationFactor, birthCertificateOperationFactor);
    VALUE(HasPassport, hasPassport);
    VALUE(IsPassportRequest, isPassportRequest);
    VALUE(PassportRequestTime, passportRequestTime);
    VALUE(PassportMiniGamePlayLastTime, passportMiniGamePlayLastTime);
    VALUE(PassportMiniGamePlayCount, passportMiniGamePlayCount);
    VALUE(PassportOperationFactor, passportOperationFactor);
    VALUE(Level, level);
    VALUE(LevelProgressValue, levelProgressValue);
    VALUE(Cash, cash);
#undef VALUE
    visit(saved.StateId, &DataObject::Player::State, &PlayerUpdate::state);
}

// The saved values of a residence or a bank account: the one held, and the one asked for.
struct Place {
    Player::PerCountry<int>& HeldId;
    Player::PerCountry<int>& RequestedId;
    Player::PerCountry<bool>& IsTake;
    Player::PerCountry<DateTime>& RequestTime;
    Player::PerCountry<DateTime>& MiniGamePlayLastTime;
    Player::PerCountry<int>& MiniGamePlayCount;
    Player::PerCountry<float>& OperationFactor;

    // The state is read even without a request, so that a new game stores every key with its default at once.
    template <class Record>
    std::shared_ptr<Record> WithRequestState(std::shared_ptr<Record> requested) const {
        const bool isTake = IsTake.Get();
        const DateTime requestTime = RequestTime.Get();
        const DateTime lastPlayTime = MiniGamePlayLastTime.Get();
        const int playCount = MiniGamePlayCount.Get();
        const float factor = OperationFactor.Get();
        if (!requested) return nullptr;
        requested->IsTake = isTake;
        requested->TakeRequestTime = requestTime;
        requested->MiniGamePlayLastTime = lastPlayTime;
        requested->MiniGamePlayCount = playCount;
        requested->OperationFactor = factor;
        return requested;
    }

    void Update(std::optional<int> id, const RequestUpdate& update, int freshPlays) const {
        if (id && update.isTake.value_or(false)) {
            RequestedId.Set(0);
            HeldId.Set(*id);
            IsTake.Set(true);
            MiniGamePlayCount.Set(freshPlays);
            OperationFactor.Set(1);
        } else {
            RequestedId.SetIfGiven(id);
            if (id) IsTake.Set(false);
            // The time comes without an id when gold finishes the wait.
            RequestTime.SetIfGiven(update.takeRequestTime);
        }
        MiniGamePlayLastTime.SetIfGiven(update.miniGamePlayLastTime);
        MiniGamePlayCount.SetIfGiven(update.miniGamePlayCount);
        OperationFactor.SetIfGiven(update.operationFactor);
    }
};

Place ResidenceOf(Player& saved) {
    return {saved.ResidenceEstateId,
            saved.TakeResidenceEstateId,
            saved.IsTakeResidenceEstate,
            saved.TakeResidenceEstateRequestTime,
            saved.TakeResidenceEstateMiniGamePlayLastTime,
            saved.TakeResidenceEstateMiniGamePlayCount,
            saved.TakeResidenceEstateOperationFactor};
}

Place BankAccountOf(Player& saved) {
    return {saved.BankAccountId,
            saved.TakeBankAccountId,
            saved.IsTakeBankAccount,
            saved.TakeBankAccountRequestTime,
            saved.BankAccountMiniGamePlayLastTime,
            saved.BankAccountMiniGamePlayCount,
            saved.BankAccountOperationFactor};
}

// These texts cannot be cleared, so an empty one counts as absent.
PlayerUpdate WithoutEmptyNames(PlayerUpdate update) {
    for (auto* text :
         {&update.firstName, &update.lastName, &update.fatherName, &update.birthdayCertificateId, &update.email}) {
        if (!HasText(*text)) text->reset();
    }
    return update;
}

}  // namespace

DataObject::Player DataController::GetPlayerDataObject() {
    DataObject::Player player;
    ForEachPlainValue(playerData_, [&](auto& saved, auto field, auto) { player.*field = saved.Get(); });
    player.PaperKorvelCount = playerData_.PaperKorvelCount.Get();
    player.GoodGradeCount = playerData_.GoodGradeCount.Get();
    player.Country = catalogue_.GetCountryById(playerData_.CurrentCountryId());
    player.City = catalogue_.GetCityById(playerData_.CityId.Get());
    // The player on screen has no use for it, but it is stored with the rest on the first start.
    playerData_.BirthCertificateNumber.Get();

    const Place residence = ResidenceOf(playerData_);
    player.ResidenceEstate = catalogue_.GetEstateById(residence.HeldId.Get());
    player.TakeResidenceEstate = residence.WithRequestState(catalogue_.GetEstateById(residence.RequestedId.Get()));
    const Place bank = BankAccountOf(playerData_);
    player.BankAccount = catalogue_.GetBankAccountById(bank.HeldId.Get());
    player.TakeBankAccount = bank.WithRequestState(catalogue_.GetBankAccountById(bank.RequestedId.Get()));
    return player;
}

void DataController::UpdatePlayer(const PlayerUpdate& given) {
    const PlayerUpdate update = WithoutEmptyNames(given);
    // The country comes first, since it decides where the values after it go.
    playerData_.CountryId.SetIfGiven(update.countryId);
    ForEachPlainValue(playerData_, [&](auto& saved, auto, auto field) { saved.SetIfGiven(update.*field); });
    playerData_.BirthCertificateNumber.SetIfGiven(update.birthdayCertificateId);
    playerData_.CityId.SetIfGiven(update.cityId);

    ResidenceOf(playerData_)
        .Update(update.takeResidenceEstateId, update.ResidenceRequest(), Tuning().MiniGamePlayCountMax);
    BankAccountOf(playerData_).Update(update.takeBankAccountId, update.BankAccountRequest(), BankAccountPlays);

    playerData_.PaperKorvelCount.SetIfGiven(update.paperKorvelCount);
    playerData_.GoodGradeCount.SetIfGiven(update.goodGradeCount);
}

}  // namespace Korvel::Data
