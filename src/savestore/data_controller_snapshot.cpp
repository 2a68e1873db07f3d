// Copies the saved game into the records of a snapshot.
#include <vector>

#include "model/tutorial_flags.h"
#include "savestore/data_controller.h"

namespace Korvel::Data {
namespace {

namespace Json = JSONDataObject;

// The part that the copies of employee jobs and businesses share.
template <class Copy>
Copy CopyOfJob(const DataObject::JobBase& job) {
    // The id is not set here, since its field has a different name in each copy; the caller must
    // fill it in.
    Copy copy;
    copy.IsTake = job.IsTake;
    // Times enter the snapshot as the number from ToBinary, so whoever reads it back must use the
    // matching conversion.
    copy.TakeRequestTime = job.TakeRequestTime.ToBinary();
    copy.IsAutoCalculateIncome = job.IsAutoCalculateIncome;
    copy.LastCalculateIncomeTime = job.LastCalculateIncomeTime.ToBinary();
    copy.Experience = job.Experience;
    return copy;
}

// Copies each flag for which the snapshot has a field of the same name.
void CopyFlags(const DataObject::Tutorial& flags, auto& copy) {
// The test is made at compile time for each flag. A flag that the snapshot lacks is passed over
// without an error, so a misspelt or renamed field silently stops being copied. The copy must stay
// a template parameter: with a fixed type, naming a missing field would not compile.
#define KORVEL_COPY(name, Field) \
    if constexpr (requires { copy.Field; }) copy.Field = flags.Field;
    KORVEL_TUTORIAL_FLAGS(KORVEL_COPY)
#undef KORVEL_COPY
}

}  // namespace

// Reads the saved properties directly instead of building the live player, so estates and bank
// accounts stay plain ids. Values kept per country are those of the current country, while the row
// lists at the end cover all countries.
Json::Player DataController::GetPlayerJSONDataObject() {
    Player& saved = playerData_;
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new field has to be put in at its declared place.
    return {
        .PlayerId = saved.PlayerId.Get(),
        .Level = saved.Level.Get(),
        .LevelProgressValue = saved.LevelProgressValue.Get(),
        .Nickname = saved.Nickname.Get(),
        .IsRegister = saved.IsRegister.Get(),
        .GoldCount = saved.GoldCount.Get(),
        .Cash = saved.Cash.Get(),
        .AvatarId = saved.AvatarId.Get(),
        .ResidenceEstateId = saved.ResidenceEstateId.Get(),
        .TakeResidenceEstateId = saved.TakeResidenceEstateId.Get(),
        .IsTakeResidenceEstate = saved.IsTakeResidenceEstate.Get(),
        .TakeResidenceEstateRequestTime = saved.TakeResidenceEstateRequestTime.Get().ToBinary(),
        .BankAccountId = saved.BankAccountId.Get(),
        .TakeBankAccountId = saved.TakeBankAccountId.Get(),
        .IsTakeBankAccount = saved.IsTakeBankAccount.Get(),
        .TakeBankAccountRequestTime = saved.TakeBankAccountRequestTime.Get().ToBinary(),
        .GenderType = static_cast<int>(saved.GenderType.Get()),
        .FirstName = saved.FirstName.Get(),
        .LastName = saved.LastName.Get(),
        .Birthday = saved.Birthday.Get(),
        .Birthmonth = saved.Birthmonth.Get(),
        .Birthyear = saved.Birthyear.Get(),
        .BirthCertificateNumber = saved.BirthCertificateNumber.Get(),
        .FatherName = saved.FatherName.Get(),
        .StateId = static_cast<int>(saved.StateId.Get()),
        .CityId = saved.CityId.Get(),
        .Email = saved.Email.Get(),
        .HasNationalCard = saved.HasNationalCard.Get(),
        .IsNationalCardRequest = saved.IsNationalCardRequest.Get(),
        .NationalCardRequestTime = saved.NationalCardRequestTime.Get().ToBinary(),
        .HasBirthCertificate = saved.HasBirthCertificate.Get(),
        .IsBirthCertificateRequest = saved.IsBirthCertificateRequest.Get(),
        .BirthCertificateRequestTime = saved.BirthCertificateRequestTime.Get().ToBinary(),
        .IsTakeFirstJob = saved.IsTakeFirstJob.Get(),
        .PhoneNumber = saved.PhoneNumber.Get(),
        .LastDailyChanceTime = saved.LastDailyChanceTime.Get().ToBinary(),
        .IsRegisterRateAndReview = saved.IsRegisterRateAndReview.Get(),
        .RateAndReviewVersion = saved.RateAndReviewVersion.Get(),
        .Assets = GetAllPlayerAssetJSONDataObject(),
        .AchievementLevels = GetAllPlayerAchievementLevelJSONDataObject(),
        .Businesses = GetAllPlayerBusinessJSONDataObject(),
        .Educations = GetAllPlayerEducationJSONDataObject(),
        .Employees = GetAllPlayerEmployeeJSONDataObject(),
    };
}

// Enumerates its fields by hand, so a new setting reaches the snapshot only when it is added here.
Json::Korvel DataController::GetKorvelJSONDataObject() {
    return {
        .IsReset = korvelData_.IsReset.Get(),
        .LastKorvelNotificationId = korvelData_.LastKorvelNotificationId.Get(),
        .IsBackgroundMusicEnable = korvelData_.IsBackgroundMusicEnable.Get(),
        .IsSoundEffectEnable = korvelData_.IsSoundEffectEnable.Get(),
    };
}

Json::Tutorial DataController::GetTutorialJSONDataObject() {
    // One read serves both the copying by name and the two assignments after it, so they work from
    // the same set of flags.
    const DataObject::Tutorial flags = tutorialData_.Read();
    Json::Tutorial copy;
    CopyFlags(flags, copy);
    // These two flags go by other names in the snapshot, so CopyFlags can't pair them. Setting
    // them after it makes sure that these values are the ones that stay.
    copy.IsDisplaySelectFirstPlayerResidence = flags.IsDisplaySelectPlayerResidenceCategory;
    copy.IsDisplayHomeAddNewJob = flags.IsDisplayHomeAddNextJob;
    return copy;
}

std::vector<Json::PlayerAsset> DataController::GetAllPlayerAssetJSONDataObject() {
    std::vector<Json::PlayerAsset> copies;
    for (const auto& asset : playerData_.Assets.All()) {
        // Filled by position, so the order must match the fields of PlayerAsset. The type is
        // stored as its number, which means that renumbering AssetType would change what older
        // snapshots say.
        copies.push_back(
            {asset->Id, static_cast<int>(asset->AssetType), asset->IsTake, asset->TakeRequestTime.ToBinary()});
    }
    return copies;
}

std::vector<Json::PlayerAchievementLevel> DataController::GetAllPlayerAchievementLevelJSONDataObject() {
    std::vector<Json::PlayerAchievementLevel> copies;
    for (const auto& level : playerData_.AchievementLevels.All()) {
        // The achievement id and the level are both needed, as together they are the key of the
        // saved row.
        copies.push_back({level->AchievementId, level->Level, level->IsDone, level->IsTakeGold});
    }
    return copies;
}

std::vector<Json::PlayerBusiness> DataController::GetAllPlayerBusinessJSONDataObject() {
    std::vector<Json::PlayerBusiness> copies;
    for (const auto& business : playerData_.Businesses.All()) {
        // The shared job fields come first, then the two that identify the business are set
        // through the reference, which stays valid until the next element is added.
        auto& copy = copies.emplace_back(CopyOfJob<Json::PlayerBusiness>(*business));
        copy.BusinessId = business->Id;
        copy.BusinessType = static_cast<int>(business->BusinessType);
    }
    return copies;
}

std::vector<Json::PlayerEducation> DataController::GetAllPlayerEducationJSONDataObject() {
    std::vector<Json::PlayerEducation> copies;
    for (const auto& education : playerData_.Educations.All()) {
        // The time stands before IsTake here, while the asset copy has them the other way round.
        copies.push_back({education->EducationId, education->TakeRequestTime.ToBinary(), education->IsTake});
    }
    return copies;
}

std::vector<Json::PlayerEmployee> DataController::GetAllPlayerEmployeeJSONDataObject() {
    std::vector<Json::PlayerEmployee> copies;
    for (const auto& employee : playerData_.Employees.All()) {
        // emplace_back returns the stored element, so the id goes into the copy in the list and
        // not into a temporary.
        copies.emplace_back(CopyOfJob<Json::PlayerEmployee>(*employee)).EmployeeId = employee->Id;
    }
    return copies;
}

}  // namespace Korvel::Data
