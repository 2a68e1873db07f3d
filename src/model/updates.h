// Partial updates, as the facade and its stores take them: an absent value leaves its field untouched.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/enums/games.h"
#include "model/enums/places.h"
#include "model/tutorial_flags.h"
#include "platform/date_time.h"

namespace Korvel {

// Whether a text that cannot be cleared was given: an empty one counts as absent.
inline bool HasText(const std::optional<std::string>& text) {
    return text && !text->empty();
}

// An education, an asset, a residence or a bank account that the player has asked for.
struct RequestUpdate {
    std::optional<bool> isTake;
    std::optional<Platform::DateTime> takeRequestTime;
    std::optional<Platform::DateTime> miniGamePlayLastTime;
    std::optional<int> miniGamePlayCount;
    std::optional<float> operationFactor;
};

struct PlayerUpdate {
    std::optional<std::string> playerId;
    std::optional<int> countryId;
    std::optional<std::string> nickname;
    std::optional<bool> isRegister;
    std::optional<GenderType> genderType;

    // From here to the bank account's factor, an event keeps values of its own.
    std::optional<std::int64_t> cash;
    std::optional<int> level;
    std::optional<int> paperKorvelCount;
    std::optional<int> goodGradeCount;
    std::optional<std::int64_t> levelProgressValue;
    std::optional<int> goldCount;

    // An id always comes with its taken flag: false asks for the place, true moves in. A request time may come alone.
    std::optional<int> takeResidenceEstateId;
    std::optional<bool> isTakeResidenceEstate;
    std::optional<Platform::DateTime> residenceEstateRequestTime;
    std::optional<Platform::DateTime> residenceEstateMiniGamePlayLastTime;
    std::optional<int> residenceEstateMiniGamePlayCount;
    std::optional<float> residenceEstateOperationFactor;

    std::optional<int> takeBankAccountId;
    std::optional<bool> isTakeBankAccount;
    std::optional<Platform::DateTime> bankAccountRequestTime;
    std::optional<Platform::DateTime> bankAccountMiniGamePlayLastTime;
    std::optional<int> bankAccountMiniGamePlayCount;
    std::optional<float> bankAccountOperationFactor;

    // The names, the certificate number and the e-mail address cannot be cleared.
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    std::optional<int> birthday;
    std::optional<int> birthmonth;
    std::optional<int> birthyear;
    std::optional<std::string> birthdayCertificateId;
    std::optional<std::string> fatherName;

    std::optional<bool> isNationalCardRequest;
    std::optional<bool> hasNationalCard;
    std::optional<Platform::DateTime> nationalCardRequestTime;
    std::optional<Platform::DateTime> nationalCardMiniGamePlayLastTime;
    std::optional<int> nationalCardMiniGamePlayCount;
    std::optional<float> nationalCardOperationFactor;

    std::optional<bool> isBirthCertificateRequest;
    std::optional<bool> hasBirthCertificate;
    std::optional<Platform::DateTime> birthCertificateRequestTime;
    std::optional<Platform::DateTime> birthCertificateMiniGamePlayLastTime;
    std::optional<int> birthCertificateMiniGamePlayCount;
    std::optional<float> birthCertificateOperationFactor;

    std::optional<bool> isPassportRequest;
    std::optional<bool> hasPassport;
    std::optional<Platform::DateTime> passportRequestTime;
    std::optional<Platform::DateTime> passportMiniGamePlayLastTime;
    std::optional<int> passportMiniGamePlayCount;
    std::optional<float> passportOperationFactor;

    std::optional<IranState> state;
    std::optional<int> cityId;
    std::optional<std::string> email;
    std::optional<bool> isTakeFirstJob;
    std::optional<bool> isRegisterRateAndReview;
    std::optional<int> rateAndReviewVersion;
    std::optional<bool> isRegisterShareOnTelegram;
    std::optional<bool> isRegisterTelegramChannelJoin;
    std::optional<bool> isRegisterInstagramFollow;
    std::optional<std::string> phoneNumber;
    std::optional<Platform::DateTime> lastDailyChanceTime;
    std::optional<int> avatarId;
    std::optional<std::string> eventId;

    RequestUpdate ResidenceRequest() const {
        return {isTakeResidenceEstate, residenceEstateRequestTime, residenceEstateMiniGamePlayLastTime,
                residenceEstateMiniGamePlayCount, residenceEstateOperationFactor};
    }
    RequestUpdate BankAccountRequest() const {
        return {isTakeBankAccount, bankAccountRequestTime, bankAccountMiniGamePlayLastTime,
                bankAccountMiniGamePlayCount, bankAccountOperationFactor};
    }

    // Whether any of the values that an event keeps is given.
    bool HasEventField() const {
        return cash || level || paperKorvelCount || goodGradeCount || levelProgressValue || goldCount ||
               takeResidenceEstateId || isTakeResidenceEstate || residenceEstateRequestTime ||
               residenceEstateMiniGamePlayLastTime || residenceEstateMiniGamePlayCount ||
               residenceEstateOperationFactor || takeBankAccountId || isTakeBankAccount || bankAccountRequestTime ||
               bankAccountMiniGamePlayLastTime || bankAccountMiniGamePlayCount || bankAccountOperationFactor;
    }
};

// The app's own state. The two exit values are kept for each country and event, so the stores take them apart.
struct KorvelUpdate {
    std::optional<bool> isReset;
    std::optional<int> lastNotificationId;
    std::optional<bool> isBackgroundMusicEnable;
    std::optional<bool> isSoundEffectEnable;
    std::optional<int> gameOpenNotificationDisplayCount;
    std::optional<Platform::DateTime> exitTime;
    std::optional<std::int64_t> exitCash;
    std::optional<int> playCount;
};

struct TutorialUpdate {
#define KORVEL_FLAG(name, Field) std::optional<bool> name;
    KORVEL_TUTORIAL_FLAGS(KORVEL_FLAG)
#undef KORVEL_FLAG
};

// An employee job or a business of the player.
struct JobUpdate {
    std::optional<bool> isTake;
    std::optional<Platform::DateTime> takeRequestTime;
    std::optional<bool> isAutoCalculateIncome;
    std::optional<Platform::DateTime> lastCalculateIncomeTime;
    std::optional<int> experience;
    std::optional<Platform::DateTime> miniGamePlayLastTime;
    std::optional<int> miniGamePlayCount;
    std::optional<float> operationFactor;
};

struct GoodGradeUpdate {
    std::optional<int> charityId;
    std::optional<Platform::DateTime> takeRequestTime;
    std::optional<Platform::DateTime> miniGamePlayLastTime;
    std::optional<int> miniGamePlayCount;
    std::optional<float> operationFactor;
};

// What the player has done about travelling to a country.
struct CountryUpdate {
    std::optional<bool> isBuy;
    std::optional<bool> isSendVisaRequest;
    std::optional<Platform::DateTime> sendVisaRequestTime;
    std::optional<bool> hasVisa;
    std::optional<Platform::DateTime> visaMiniGamePlayLastTime;
    std::optional<int> visaMiniGamePlayCount;
    std::optional<float> visaOperationFactor;

    // The player's standing there. That of the current country is changed through a PlayerUpdate instead.
    std::optional<std::int64_t> playerCash;
    std::optional<int> playerLevel;
    std::optional<std::int64_t> playerLevelProgressValue;
};

struct AchievementLevelUpdate {
    std::optional<bool> isDone;
    std::optional<bool> isTakeGold;
};

// A known event. Its name, description and help text cannot be cleared.
struct EventUpdate {
    std::optional<std::string> playerId;
    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<std::string> helpText;
    std::optional<Platform::DateTime> startDate;
    std::optional<Platform::DateTime> endDate;
    std::optional<bool> isEnable;
    std::optional<bool> isRead;
    std::optional<bool> isImageDownloaded;
    std::optional<bool> isBackgroundMusicDownloaded;
    std::optional<bool> isDataDownloaded;
    std::optional<bool> isFlagDownloaded;
    std::optional<bool> isDisable;
};

}  // namespace Korvel
