// Everything that is saved about the player: each key with its default, and the row tables.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "kit/prefs_data_base.h"
#include "model/enums/games.h"
#include "model/enums/places.h"
#include "model/records/tuning.h"
#include "model/updates.h"
#include "platform/environment.h"
#include "savestore/property.h"
#include "savestore/row_table.h"
#include "savestore/table_layouts.h"

namespace Korvel::Data {

// Lays typed members over the preference store: single keys through Property, numbered rows
// through RowTable, and values that differ by country through PerCountry and CountryCount. At each
// access the current country decides whether a PerCountry member goes to its home key or to a row
// of Countries. Members are built in declaration order, so the catalogue, start time and play
// count must stay above the defaults and layouts that use them. Members point back to this object,
// which therefore cannot be copied.
class Player final : public Tavrin::Core::PrefsDataBase {
    using Country = DataObject::Country;
    using CountryRow = RowTable<Country>::Row;
    using DateTime = Platform::DateTime;

    // The defaults below are made from these.
    const Catalogue& catalogue_;
    // Taken once, so that the time defaults of one record agree. Property stores a default at its
    // first read, so a saved game keeps the start time of the run that first asked.
    const DateTime start_ = Platform::UtcNow();
    const int plays_ = Tuning().MiniGamePlayCountMax;

public:
    // The home country.
    static constexpr int IranId = 1;

    // A value of the player's current country: a key of its own at home, a cell of the country's row abroad.
    // Nothing is stored for a foreign country that has no row.
    template <class T>
    class PerCountry {
    public:
        // Must not look up the country here: Countries is declared after these members and does
        // not exist yet when they are built.
        PerCountry(Player* player, std::string key, T Country::*field, T homeDefault = {})
            : Iran(player, std::move(key), homeDefault), player_(player), field_(field) {}

        // At home a first read writes the default to the store; abroad a read writes no value. The
        // home default plays no part abroad: with no row, Level gives what a new Country holds,
        // whatever its default at home.
        T Get() {
            // Home is tested before the row because the home country can have a row too, for its
            // counts. The level or cash in that row is not the one in use.
            if (player_->IsInIran()) return Iran.Get();
            // A country row has a null record when its id is -1, so this relies on
            // CurrentCountryId not giving -1.
            if (const CountryRow* row = player_->CurrentCountryRow()) return (*row->Value).*field_;
            if constexpr (std::is_same_v<T, DateTime>) return Platform::UtcNow();
            return Country().*field_;
        }

        // An empty value leaves the store alone, so an update can carry just the fields that
        // change. Abroad, the country's row has to exist before a value can be kept.
        void SetIfGiven(const std::optional<T>& value) {
            if (!value) return;
            if (player_->IsInIran()) {
                Iran.Set(*value);
            } else if (const CountryRow* row = player_->CurrentCountryRow()) {
                // Changes the row's record and its cell together. The field needs a column in
                // CountryLayout, or this throws std::logic_error.
                player_->Countries.Set(*row, field_, value);
            }
        }
        void Set(const T& value) { SetIfGiven(value); }

        // The value at home, wherever the player is.
        Property<T> Iran;

    private:
        Player* player_;
        T Country::*field_;
    };

    // A count that even the home country keeps in its row, which a write makes when there is none.
    class CountryCount {
    public:
        CountryCount(Player* player, int Country::*field) : player_(player), field_(field) {}

        int Get();
        void SetIfGiven(std::optional<int> count);

    private:
        Player* player_;
        int Country::*field_;
    };

    // Touches no key. The catalogue must outlive the record.
    explicit Player(const Catalogue& catalogue) : catalogue_(catalogue) {}

    std::string_view PropertyFormatValueName() const override { return "Player"; }
    // Empties the whole preference store, so that every key is back at its default.
    void ResetData() override;

    // The stored country, or home when that cannot be read.
    int CurrentCountryId();
    bool IsInIran() { return CurrentCountryId() == IranId; }
    void SavePlayerCountry(int countryId, const CountryUpdate& update);
    // The cash at home and that of every country's row.
    std::int64_t TotalCash();
    // Deletes the cells of the rows but leaves GoodGradeCount, which is kept in the country rows,
    // as it was.
    void RemoveAllPlayerGoodGrade() { GoodGrades.RemoveAll(); }

    Property<std::string> PlayerId{this, "KorvelServer_PlayerId"};
    // The default is home, so a new game starts on the home keys of the PerCountry members.
    Property<int> CountryId{this, "CountryId", IranId};
    // The event last chosen. It stays after the player has left it.
    Property<std::string> EventId{this, "EventId"};
    Property<int> GoldCount{this, "GoldCount", PlayerDefaults().DefaultGoldCount};

    Property<bool> IsRegister{this, "IsRegister"};
    Property<std::string> Nickname{this, "Nickname"};
    Property<int> AvatarId{this, "AvatarId", PlayerDefaults().DefaultMenAvatarId};
    // The type is qualified because the member of the same name hides it inside the class. It is
    // saved as a number, so the enum's values are part of the save format.
    Property<::Korvel::GenderType> GenderType{this, "GenderType"};
    Property<std::string> FirstName{this, "FirstName"};
    Property<std::string> LastName{this, "LastName"};
    Property<std::string> FatherName{this, "FatherName"};
    Property<std::string> BirthCertificateNumber{this, "BirthCertificateNumber"};
    Property<std::string> Email{this, "Email"};
    Property<std::string> PhoneNumber{this, "PhoneNumber"};
    Property<IranState> StateId{this, "StateId"};
    Property<int> CityId{this, "CityId"};
    // All three parts start at -1, which is also what ReadText gives for an unreadable number, so
    // one test covers both cases.
    Property<int> Birthyear{this, "Birthyear", -1};
    Property<int> Birthmonth{this, "Birthmonth", -1};
    Property<int> Birthday{this, "Birthday", -1};

    Property<bool> IsTakeFirstJob{this, "IsTakeFirstJob"};
    Property<bool> IsRegisterRateAndReview{this, "IsRegisterRateAndReview"};
    Property<int> RateAndReviewVersion{this, "RateAndReviewVersion"};
    Property<bool> IsRegisterShareOnTelegram{this, "IsRegisterShareOnTelegram"};
    Property<bool> IsRegisterTelegramChannelJoin{this, "IsRegisterTelegramChannelJoin"};
    Property<bool> IsRegisterInstagramFollow{this, "IsRegisterInstagramFollow"};
    // A new player has a free spin waiting.
    Property<DateTime> LastDailyChanceTime{this, "LastDailyChanceTime",
                                           start_.AddSeconds(-3600.0 * PlayerDefaults().DailyChanceHourLength)};

    // The national card, the birth certificate and the passport have the same six values each, in
    // plain keys that do not change with the country.
    Property<bool> HasNationalCard{this, "HasNationalCard"};
    Property<bool> IsNationalCardRequest{this, "IsNationalCardRequest"};
    Property<DateTime> NationalCardRequestTime{this, "NationalCardRequestTime", start_};
    Property<DateTime> NationalCardMiniGamePlayLastTime{this, "NationalCardMiniGamePlayLastTime", start_};
    Property<int> NationalCardMiniGamePlayCount{this, "NationalCardMiniGamePlayCount", plays_};
    // Given explicitly, since a float property would otherwise default to 0.
    Property<float> NationalCardOperationFactor{this, "NationalCardOperationFactor", 1};

    Property<bool> HasBirthCertificate{this, "HasBirthCertificate"};
    Property<bool> IsBirthCertificateRequest{this, "IsBirthCertificateRequest"};
    Property<DateTime> BirthCertificateRequestTime{this, "BirthCertificateRequestTime", start_};
    Property<DateTime> BirthCertificateMiniGamePlayLastTime{this, "BirthCertificateMiniGamePlayLastTime", start_};
    Property<int> BirthCertificateMiniGamePlayCount{this, "BirthCertificateMiniGamePlayCount", plays_};
    Property<float> BirthCertificateOperationFactor{this, "BirthCertificateOperationFactor", 1};

    Property<bool> HasPassport{this, "HasPassport"};
    Property<bool> IsPassportRequest{this, "IsPassportRequest"};
    Property<DateTime> PassportRequestTime{this, "PassportRequestTime", start_};
    Property<DateTime> PassportMiniGamePlayLastTime{this, "PassportMiniGamePlayLastTime", start_};
    Property<int> PassportMiniGamePlayCount{this, "PassportMiniGamePlayCount", plays_};
    Property<float> PassportOperationFactor{this, "PassportOperationFactor", 1};

    PerCountry<int> Level{this, "Level", &Country::PlayerLevel, 1};
    PerCountry<std::int64_t> LevelProgressValue{this, "LevelProgressValue", &Country::PlayerLevelProgressValue};
    // Abroad this is the cash of the current country's row, so spending there leaves the home key
    // alone.
    PerCountry<std::int64_t> Cash{this, "Cash", &Country::PlayerCash, PlayerDefaults().DefaultCash};

    PerCountry<int> ResidenceEstateId{this, "ResidenceEstateId", &Country::PlayerResidenceEstateId};
    PerCountry<int> TakeResidenceEstateId{this, "TakeResidenceEstateId", &Country::PlayerTakeResidenceEstateId};
    PerCountry<bool> IsTakeResidenceEstate{this, "IsTakeResidenceEstate", &Country::PlayerIsTakeResidenceEstate};
    // The start time serves only at home. A country row without this cell keeps the time a new
    // Country has, and with no row the answer is the present moment.
    PerCountry<DateTime> TakeResidenceEstateRequestTime{this, "TakeResidenceEstateRequestTime",
                                                        &Country::PlayerTakeResidenceEstateRequestTime, start_};
    // The home key and the column abroad need not agree: the column is
    // PlayerResidenceEstateMiniGamePlayLastTime, without "Take". The field pointer is what joins
    // them.
    PerCountry<DateTime> TakeResidenceEstateMiniGamePlayLastTime{
        this, "TakeResidenceEstateMiniGamePlayLastTime", &Country::PlayerTakeResidenceEstateMiniGamePlayLastTime,
        start_};
    PerCountry<int> TakeResidenceEstateMiniGamePlayCount{this, "TakeResidenceEstateMiniGamePlayCount",
                                                         &Country::PlayerTakeResidenceEstateMiniGamePlayCount, plays_};
    PerCountry<float> TakeResidenceEstateOperationFactor{this, "TakeResidenceEstateOperationFactor",
                                                         &Country::PlayerTakeResidenceEstateOperationFactor, 1};

    PerCountry<int> BankAccountId{this, "BankAccountId", &Country::PlayerBankAccountId};
    PerCountry<int> TakeBankAccountId{this, "TakeBankAccountId", &Country::PlayerTakeBankAccountId};
    PerCountry<bool> IsTakeBankAccount{this, "IsTakeBankAccount", &Country::PlayerIsTakeBankAccount};
    PerCountry<DateTime> TakeBankAccountRequestTime{this, "TakeBankAccountRequestTime",
                                                    &Country::PlayerTakeBankAccountRequestTime, start_};
    PerCountry<DateTime> BankAccountMiniGamePlayLastTime{this, "BankAccountMiniGamePlayLastTime",
                                                         &Country::PlayerBankAccountMiniGamePlayLastTime, start_};
    PerCountry<int> BankAccountMiniGamePlayCount{this, "BankAccountMiniGamePlayCount",
                                                 &Country::PlayerBankAccountMiniGamePlayCount, plays_};
    PerCountry<float> BankAccountOperationFactor{this, "BankAccountOperationFactor",
                                                 &Country::PlayerBankAccountOperationFactor, 1};

    CountryCount PaperKorvelCount{this, &Country::PlayerPaperKorvelCount};
    CountryCount GoodGradeCount{this, &Country::PlayerGoodGradeCount};

    // Building a table reads nothing. Rows are fetched when the table is first used and then stay
    // in memory, so a cell changed in the store without going through the table is not seen in a
    // row already read.
    RowTable<DataObject::Education> Educations{this, EducationLayout(catalogue_, start_)};
    RowTable<DataObject::Employee> Employees{this, EmployeeLayout(catalogue_, start_)};
    RowTable<DataObject::BusinessBase> Businesses{this, BusinessLayout(catalogue_, start_)};
    RowTable<DataObject::AssetsBase> Assets{this, AssetLayout(start_)};
    RowTable<DataObject::AchievementLevel> AchievementLevels{this, AchievementLevelLayout()};
    RowTable<GoodGradeRow> GoodGrades{this, GoodGradeLayout(start_)};
    RowTable<Country> Countries{this, CountryLayout()};

private:
    // Null when the country has no row, which callers must check. The row may be the home
    // country's, so finding one does not mean that the player is abroad.
    const CountryRow* CurrentCountryRow() { return Countries.Find({CurrentCountryId()}); }
    const CountryRow& InsertPlayerCountry(int countryId);
};

}  // namespace Korvel::Data
