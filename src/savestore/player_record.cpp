// The player's state in each country.
#include "savestore/player_record.h"

#include "model/saturating.h"
#include "platform/preferences.h"

namespace Korvel::Data {

// Keeps the player's state for each country in rows of Countries and finds the current one through
// CountryId. Reading a count for a country without a row gives 0 and adds nothing, while writing
// one creates the row first. InsertPlayerCountry is the shared way to a new row, used by both
// writers here.
int Player::CountryCount::Get() {
    const CountryRow* row = player_->CurrentCountryRow();
    return row ? (*row->Value).*field_ : 0;
}

void Player::CountryCount::SetIfGiven(std::optional<int> count) {
    if (!count) return;
    const CountryRow* row = player_->CurrentCountryRow();
    player_->Countries.Set(row ? *row : player_->InsertPlayerCountry(player_->CurrentCountryId()), field_, count);
}

void Player::ResetData() {
    // Clears the whole preference store, including keys that belong to other records.
    Platform::Env().Preferences->DeleteAll();
}

int Player::CurrentCountryId() {
    const int stored = CountryId.Get();
    // A negative stored id stands for Iran: -1 gives IranId, while 0 is returned as it is.
    return stored < 0 ? IranId : stored;
}

void Player::SavePlayerCountry(int countryId, const CountryUpdate& update) {
    // Kept as a pointer because the check further down must still know whether the row was there
    // before this call.
    const CountryRow* known = Countries.Find({countryId});
    const CountryRow& row = known ? *known : InsertPlayerCountry(countryId);
    Countries.Set(row, &Country::PlayerCash, update.playerCash);
    Countries.Set(row, &Country::PlayerLevel, update.playerLevel);
    Countries.Set(row, &Country::PlayerLevelProgressValue, update.playerLevelProgressValue);
    Countries.Set(row, &Country::IsBuy, update.isBuy);
    Countries.Set(row, &Country::IsSendVisaRequest, update.isSendVisaRequest);
    Countries.Set(row, &Country::SendVisaRequestTime, update.sendVisaRequestTime);
    Countries.Set(row, &Country::HasVisa, update.hasVisa);
    // A new row starts with all of its plays.
    if (!known) return;
    Countries.Set(row, &Country::VisaMiniGamePlayLastTime, update.visaMiniGamePlayLastTime);
    Countries.Set(row, &Country::VisaMiniGamePlayCount, update.visaMiniGamePlayCount);
    Countries.Set(row, &Country::VisaOperationFactor, update.visaOperationFactor);
}

std::int64_t Player::TotalCash() {
    std::int64_t total = Cash.Iran.Get();
    // Iran's cash lies outside the rows and starts the sum; plain signed addition would be
    // undefined on overflow.
    for (const auto& country : Countries.All()) total = Saturating::Add(total, country->PlayerCash);
    return total;
}

const Player::CountryRow& Player::InsertPlayerCountry(int countryId) {
    const CountryRow& row = Countries.Append({countryId});
    Country& country = *row.Value;
    country.PlayerCash = PlayerDefaults().DefaultCash;
    country.PlayerLevel = 1;
    country.SendVisaRequestTime = Platform::UtcNow();
    country.PlayerTakeResidenceEstateRequestTime = start_;
    country.PlayerTakeBankAccountRequestTime = start_;
    country.VisaMiniGamePlayLastTime = start_;
    country.PlayerTakeResidenceEstateMiniGamePlayLastTime = start_;
    country.PlayerBankAccountMiniGamePlayLastTime = start_;
    country.VisaMiniGamePlayCount = plays_;
    country.PlayerTakeResidenceEstateMiniGamePlayCount = plays_;
    country.PlayerBankAccountMiniGamePlayCount = plays_;
    // Must follow the assignments above, which change only the row in memory.
    Countries.StoreAll(row);
    return row;
}

}  // namespace Korvel::Data
