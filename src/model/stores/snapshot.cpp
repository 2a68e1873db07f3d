// Writes the copy of a saved game as JSON.
#include "model/stores/snapshot.h"

#include <nlohmann/json.hpp>

namespace Korvel::JSONDataObject {

// Each field is written under its own name, in the order given.
#define WRITE_FIELDS(Record, ...)                                                                 \
    static void to_json(nlohmann::ordered_json& nlohmann_json_j, const Record& nlohmann_json_t) { \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                  \
    }

// Gives each record of the snapshot a function that the JSON library finds by argument type, and
// ToJson starts the chain from the outermost record. Records nested in others come first, because
// the library must already see their writers when the outer one is compiled: the rows before
// Player, and PlayerData last. The lists fix both the keys and their order, which ordered_json
// keeps where the plain json type would sort by name. A field missing from its list is not
// written, and renaming a field also renames its key.
WRITE_FIELDS(PlayerAsset, AssetId, AssetType, IsTake, TakeRequestTime)
WRITE_FIELDS(PlayerAchievementLevel, AchievementId, Level, IsDone, IsTakeGold)
WRITE_FIELDS(PlayerBusiness, BusinessId, BusinessType, IsTake, TakeRequestTime, IsAutoCalculateIncome,
             LastCalculateIncomeTime, Experience)
WRITE_FIELDS(PlayerEducation, EducationId, TakeRequestTime, IsTake)
WRITE_FIELDS(PlayerEmployee, EmployeeId, IsTake, TakeRequestTime, IsAutoCalculateIncome, LastCalculateIncomeTime,
             Experience)
WRITE_FIELDS(Player, PlayerId, Level, LevelProgressValue, Nickname, IsRegister, GoldCount, Cash, AvatarId,
             ResidenceEstateId, TakeResidenceEstateId, IsTakeResidenceEstate, TakeResidenceEstateRequestTime,
             BankAccountId, TakeBankAccountId, IsTakeBankAccount, TakeBankAccountRequestTime, GenderType, FirstName,
             LastName, Birthday, Birthmonth, Birthyear, BirthCertificateNumber, FatherName, StateId, CityId, Email,
             HasNationalCard, IsNationalCardRequest, NationalCardRequestTime, HasBirthCertificate,
             IsBirthCertificateRequest, BirthCertificateRequestTime, IsTakeFirstJob, PhoneNumber, LastDailyChanceTime,
             IsRegisterRateAndReview, RateAndReviewVersion, Assets, AchievementLevels, Businesses, Educations,
             Employees)
WRITE_FIELDS(Korvel, IsReset, LastKorvelNotificationId, IsBackgroundMusicEnable, IsSoundEffectEnable, ExitTime,
             BeforExitTime, ExitCash)
WRITE_FIELDS(Tutorial, IsEnable, IsDisplayWelcomeMessage, IsDisplayYouMustSelectFirstEmployee,
             IsDisplayCongratulationForGetFirstEmployee, IsDisplayCalculateFirstEmployeeIncom,
             IsDisplayReadyFirstPlayerEmployeeIncome, IsDisplaySelectFirstPlayerResidence, IsDisplayAssetsSelect,
             IsDisplayAssetsInfo, IsDisplayEmployeeList, IsDisplayAfterCashSafeCapacityIsFull, IsDisplayAdventure,
             IsDisplayStore, IsDisplayNavigation, IsDisplayPlayerLevel, IsDisplayHomeAddNewJob,
             IsDisplayFirstEmployeeInOperationList, IsDisplayFirstEmployeeOperationCompleted,
             IsDisplayJobExperienceLevelUp, IsDisplayEmploymentAccountants, IsDisplayPreRequestDocumnets,
             IsDisplayEmployeePreRequestLevel, IsDisplayEmployeeDetail, IsDisplayStoreChangeGold,
             IsDisplayNotEnoughCashForSelectEmployee, IsDisplaySelectPlayerResidenceFirstChild,
             IsDisplayPlayerResidenceDetail, IsDisplayPlayerResidencePreRequestCertificates, IsDisplayProfile,
             IsDisplayAchievement, IsDisplayRichestPlayer, IsDisplaySelectPersonalItemInAssetType,
             IsDisplaySelectFirstPersonalItem)
WRITE_FIELDS(PlayerData, Player, Korvel, Tutorial)

std::string PlayerData::ToJson() const {
    return nlohmann::ordered_json(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Korvel::JSONDataObject
