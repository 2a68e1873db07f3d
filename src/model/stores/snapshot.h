// A copy of the saved game in plain records, for export as JSON. Times are in their stored 64-bit form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Korvel::JSONDataObject {

// Holds a saved game as plain values: ids, flags, numbers and strings, with no pointers into the
// running game, so a copy stays as it was while play goes on. PlayerData gathers the parts: one
// Player with its lists, one Korvel and one Tutorial, and its ToJson returns the text. Records
// refer to catalogue entries by id alone. Numbers start at zero and flags at false, so a field
// that nobody filled looks the same as one that was saved with that value.
struct PlayerAsset {
    int AssetId = 0;
    int AssetType = 0;
    bool IsTake = false;
    std::int64_t TakeRequestTime = 0;
};

// An entry is told apart by achievement and level together. The two flags are separate so that a
// level can be done while its gold still waits: IsDone true, IsTakeGold false.
struct PlayerAchievementLevel {
    int AchievementId = 0;
    int Level = 0;
    bool IsDone = false;
    bool IsTakeGold = false;
};

struct PlayerBusiness {
    int BusinessId = 0;
    int BusinessType = 0;
    bool IsTake = false;
    std::int64_t TakeRequestTime = 0;
    bool IsAutoCalculateIncome = false;
    std::int64_t LastCalculateIncomeTime = 0;
    int Experience = 0;
};

struct PlayerEducation {
    int EducationId = 0;
    std::int64_t TakeRequestTime = 0;
    bool IsTake = false;
};

struct PlayerEmployee {
    int EmployeeId = 0;
    bool IsTake = false;
    std::int64_t TakeRequestTime = 0;
    bool IsAutoCalculateIncome = false;
    std::int64_t LastCalculateIncomeTime = 0;
    int Experience = 0;
};

struct Player {
    std::string PlayerId;
    int Level = 0;
    std::int64_t LevelProgressValue = 0;
    std::string Nickname;
    bool IsRegister = false;
    int GoldCount = 0;
    std::int64_t Cash = 0;
    int AvatarId = 0;
    // The current residence and the requested one have separate ids, so a pending move loses
    // neither: living in 4 and asking for 7 gives 4 here, 7 in TakeResidenceEstateId and a false
    // flag. The bank account below follows the same pattern.
    int ResidenceEstateId = 0;
    int TakeResidenceEstateId = 0;
    bool IsTakeResidenceEstate = false;
    std::int64_t TakeResidenceEstateRequestTime = 0;
    int BankAccountId = 0;
    int TakeBankAccountId = 0;
    bool IsTakeBankAccount = false;
    std::int64_t TakeBankAccountRequestTime = 0;
    int GenderType = 0;
    std::string FirstName;
    std::string LastName;
    // The birth date is three numbers, not a stored time. The zero defaults name no real day or
    // month.
    int Birthday = 0;
    int Birthmonth = 0;
    int Birthyear = 0;
    std::string BirthCertificateNumber;
    std::string FatherName;
    int StateId = 0;
    int CityId = 0;
    std::string Email;
    bool HasNationalCard = false;
    bool IsNationalCardRequest = false;
    std::int64_t NationalCardRequestTime = 0;
    bool HasBirthCertificate = false;
    bool IsBirthCertificateRequest = false;
    std::int64_t BirthCertificateRequestTime = 0;
    bool IsTakeFirstJob = false;
    std::string PhoneNumber;
    std::int64_t LastDailyChanceTime = 0;
    bool IsRegisterRateAndReview = false;
    int RateAndReviewVersion = 0;
    std::vector<PlayerAsset> Assets;
    std::vector<PlayerAchievementLevel> AchievementLevels;
    std::vector<PlayerBusiness> Businesses;
    std::vector<PlayerEducation> Educations;
    std::vector<PlayerEmployee> Employees;
};

// Within this namespace the struct hides the outer namespace of the same name, so code here must
// write ::Korvel to reach the outer one.
struct Korvel {
    bool IsReset = false;
    int LastKorvelNotificationId = 0;
    bool IsBackgroundMusicEnable = false;
    bool IsSoundEffectEnable = false;
    std::int64_t ExitTime = 0;
    std::int64_t BeforExitTime = 0;
    std::int64_t ExitCash = 0;
};

// These flags are written out by hand, not generated from KORVEL_TUTORIAL_FLAGS, so a flag added
// to that list does not appear here by itself.
struct Tutorial {
    bool IsEnable = false;
    bool IsDisplayWelcomeMessage = false;
    bool IsDisplayYouMustSelectFirstEmployee = false;
    bool IsDisplayCongratulationForGetFirstEmployee = false;
    bool IsDisplayCalculateFirstEmployeeIncom = false;
    bool IsDisplayReadyFirstPlayerEmployeeIncome = false;
    // KORVEL_TUTORIAL_FLAGS pairs this name with the record field
    // IsDisplaySelectPlayerResidenceCategory, so copying by equal field names would miss it.
    bool IsDisplaySelectFirstPlayerResidence = false;
    bool IsDisplayAssetsSelect = false;
    bool IsDisplayAssetsInfo = false;
    bool IsDisplayEmployeeList = false;
    bool IsDisplayAfterCashSafeCapacityIsFull = false;
    bool IsDisplayAdventure = false;
    bool IsDisplayStore = false;
    bool IsDisplayNavigation = false;
    bool IsDisplayPlayerLevel = false;
    // The record's field for this one is IsDisplayHomeAddNextJob.
    bool IsDisplayHomeAddNewJob = false;
    bool IsDisplayFirstEmployeeInOperationList = false;
    bool IsDisplayFirstEmployeeOperationCompleted = false;
    bool IsDisplayJobExperienceLevelUp = false;
    bool IsDisplayEmploymentAccountants = false;
    bool IsDisplayPreRequestDocumnets = false;
    bool IsDisplayEmployeePreRequestLevel = false;
    bool IsDisplayEmployeeDetail = false;
    bool IsDisplayStoreChangeGold = false;
    bool IsDisplayNotEnoughCashForSelectEmployee = false;
    bool IsDisplaySelectPlayerResidenceFirstChild = false;
    bool IsDisplayPlayerResidenceDetail = false;
    bool IsDisplayPlayerResidencePreRequestCertificates = false;
    bool IsDisplayProfile = false;
    bool IsDisplayAchievement = false;
    bool IsDisplayRichestPlayer = false;
    bool IsDisplaySelectPersonalItemInAssetType = false;
    bool IsDisplaySelectFirstPersonalItem = false;
};

struct PlayerData {
    // The types are qualified because each member takes its type's own name, and an unqualified
    // name would change its meaning inside the struct.
    JSONDataObject::Player Player;
    JSONDataObject::Korvel Korvel;
    JSONDataObject::Tutorial Tutorial;

    std::string ToJson() const;
};

}  // namespace Korvel::JSONDataObject
