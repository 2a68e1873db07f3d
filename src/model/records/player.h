// The live player: profile, documents and the standing in the current country or event.
#pragma once

#include <cstdint>
#include <string>

#include "model/enums/games.h"
#include "model/enums/places.h"
#include "model/records/data_object.h"

namespace Korvel::DataObject {

struct Player : DataObjectBase {
    CountryPtr Country;
    // The event last chosen. It counts only while Country is the event country.
    std::string EventId;
    EventPtr Event;

    std::int64_t Cash = 0;
    int GoldCount = 0;
    int Level = 0;
    std::int64_t LevelProgressValue = 0;
    int PaperKorvelCount = 0;
    int GoodGradeCount = 0;
    // What the player holds, and (Take...) what has been requested and is pending.
    EstatePtr ResidenceEstate;
    EstatePtr TakeResidenceEstate;
    BankAccountPtr BankAccount;
    BankAccountPtr TakeBankAccount;

    // Given by the server.
    std::string PlayerId;
    bool IsRegister = false;
    std::string Nickname;
    int AvatarId = 0;
    ::Korvel::GenderType GenderType{};
    std::string FirstName;
    std::string LastName;
    std::string FatherName;
    std::string Email;
    std::string PhoneNumber;
    IranState State{};
    CityPtr City;
    // Each is -1 when not given.
    int Birthyear = 0;
    int Birthmonth = 0;
    int Birthday = 0;

    bool HasBirthCertificate = false;
    bool IsBirthCertificateRequest = false;
    Platform::DateTime BirthCertificateRequestTime;
    Platform::DateTime BirthCertificateMiniGamePlayLastTime;
    int BirthCertificateMiniGamePlayCount = 0;
    float BirthCertificateOperationFactor = 1;

    bool HasNationalCard = false;
    bool IsNationalCardRequest = false;
    Platform::DateTime NationalCardRequestTime;
    Platform::DateTime NationalCardMiniGamePlayLastTime;
    int NationalCardMiniGamePlayCount = 0;
    float NationalCardOperationFactor = 1;

    bool HasPassport = false;
    bool IsPassportRequest = false;
    Platform::DateTime PassportRequestTime;
    Platform::DateTime PassportMiniGamePlayLastTime;
    int PassportMiniGamePlayCount = 0;
    float PassportOperationFactor = 1;

    bool IsTakeFirstJob = false;
    Platform::DateTime LastDailyChanceTime;
    bool IsRegisterRateAndReview = false;
    // The version code of the app when it was rated.
    int RateAndReviewVersion = 0;
    bool IsRegisterShareOnTelegram = false;
    bool IsRegisterTelegramChannelJoin = false;
    bool IsRegisterInstagramFollow = false;

    // The most cash that can be held: the bank account's capacity, else the residence's, else the default.
    std::int64_t TotalKorvelSafeCapacity() const;
    // The progress that ends this level: the capacity of the highest place that the level has reached.
    std::int64_t MaxLevelProgressValue() const;

    std::int64_t TotalPaperKorvelPrice() const;
    // The delivered assets and the paper cash of the current country.
    std::int64_t CurrentCountryTotalAssetsPrice() const;
    // The leaderboard's figure: the assets, pending ones too, and the paper cash of all countries.
    std::int64_t TotalAssetsPrice() const;

    // A picture name: the chosen avatar, else the default one of the player's gender.
    std::string AvatarSprite() const;
    bool IsRegisterOnServer() const { return !PlayerId.empty(); }
    bool HasBirthdayValue() const { return Birthyear != -1 || Birthmonth != -1 || Birthday != -1; }
    bool HasPhoneNumberValue() const { return !PhoneNumber.empty(); }
    bool HasEmailValue() const { return !Email.empty(); }
    bool HasStateValue() const { return State != IranState::NotSelect; }

    int BirthCertificateOperationPeriod() const;
    int BirthCertificateOperationSecond() const;
    int NationalCardOperationPeriod() const;
    int NationalCardOperationSecond() const;
    int PassportOperationPeriod() const;
    int PassportOperationSecond() const;
};

}  // namespace Korvel::DataObject
