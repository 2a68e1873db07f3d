// The catalogue's files that belong to no one country.
#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include <fmt/format.h>

#include "model/catalogue/loader.h"
#include "model/records/achievement.h"
#include "model/records/country.h"
#include "model/records/education.h"

namespace Korvel::EditorDataObject {
namespace {

// A tuning value's key is the name of its field.
#define READ_VALUE(Name) row.ReadOptional(#Name, values.Name)

// Every value is optional, and an absent one keeps what the field already held. Because the macro
// turns the field's name into the key, renaming a field also renames the key that the file must
// use.
void ReadRules(Row& row, EditorDataObject::Korvel& values) {
    READ_VALUE(MonthSecond);
    READ_VALUE(MonthGoldFactor);
    READ_VALUE(GoldPrice);
    READ_VALUE(InternalNotificationIntervalSecond);
    READ_VALUE(FinishOperationMonthCountFactor);
    READ_VALUE(IncomeAutoMonthCountFactor);
    READ_VALUE(ResidenceEstateMonthCountFactor);
    READ_VALUE(BankAccountOperationCompleteFactor);
    READ_VALUE(TutorialDisplayDelayTime);
    READ_VALUE(JobIncomeExperienceFactor);
    READ_VALUE(JobExperiencePriceFactor);
    READ_VALUE(ChangeGoldGoldCount);
    READ_VALUE(DailyChanceOptionFactor);
    READ_VALUE(AdVideoGiftFactor);
    READ_VALUE(PlayerHasNotEnoughCashJobCount);
    READ_VALUE(MaxOperationGoldCount);
    READ_VALUE(MaxEducationQuizFinishGoldCount);
    READ_VALUE(MaxIncomeAccountantGoldCount);
    READ_VALUE(PerQuestionSecondCount);
    READ_VALUE(RecommendedMessageDelayCount);
    READ_VALUE(MaxAutoCalculateIncomeGoldCount);
    READ_VALUE(PaperKorvelUnitPrice);
    READ_VALUE(ShareOnTelegramGoldCountFactor);
    READ_VALUE(TelegramChannelJoinGoldCountFactor);
    READ_VALUE(InstagramFollowGoldCountFactor);
    READ_VALUE(JobExperienceIncomePeriodFactor);
    READ_VALUE(MiniGamePlayLastDelayHour);
    READ_VALUE(MiniGamePlayCountMax);

    // Read lets zero through, so these are checked apart. The check runs after all the reading and
    // looks at the fields, not the file, so a value left at its default is held to the same rule.
    // "GoldPrice": 0 passes its Read and is refused here.
    const std::pair<std::string_view, std::int64_t> divisors[] = {
        {"MonthSecond", values.MonthSecond},
        {"GoldPrice", values.GoldPrice},
        {"PaperKorvelUnitPrice", values.PaperKorvelUnitPrice},
        {"JobExperienceIncomePeriodFactor", values.JobExperienceIncomePeriodFactor},
        {"MaxOperationGoldCount", values.MaxOperationGoldCount},
    };
    for (const auto& [key, value] : divisors) {
        if (value <= 0) row.Refuse(fmt::format(R"("{}" must be positive)", key));
    }
}

// The two avatar ids are only stored here. ReadPictures checks them against the avatars, so the
// tuning has to be read before the pictures.
void ReadPlayerDefaults(Row& row, EditorDataObject::Player& values) {
    READ_VALUE(DefaultKorvelSafeCapacity);
    READ_VALUE(BirthCertificateRequestDurationMonth);
    READ_VALUE(BirthCertificateRequestLevelRequirement);
    READ_VALUE(NationalCardRequestDurationMonth);
    READ_VALUE(DefaultPlayerCountryId);
    READ_VALUE(NationalCardRequestLevelRequirement);
    READ_VALUE(PassportRequestDurationMonth);
    READ_VALUE(PassportRequestLevelRequirement);
    READ_VALUE(LevelFactor);
    READ_VALUE(DefaultGoldCount);
    READ_VALUE(DefaultCash);
    READ_VALUE(DailyChanceHourLength);
    READ_VALUE(DefaultMenAvatarId);
    READ_VALUE(DefaultWemenAvatarId);

    if (values.DefaultKorvelSafeCapacity <= 0) row.Refuse(R"("DefaultKorvelSafeCapacity" must be positive)");
}

#undef READ_VALUE

template <class Picture>
bool HasId(const std::vector<Picture>& pictures, int id) {
    // The projection compares each picture's Id, so one template serves both avatars and memory
    // cards.
    return std::ranges::count(pictures, id, &Picture::Id) > 0;
}

// The new picture has only its id set, and the caller fills in the rest. The reference points into
// the vector and holds only until the next picture is added, so use it within the same row. Ids
// need to be unique within one list only, and 0 is allowed, unlike in Enter.
template <class Picture>
Picture& AddPicture(Row& row, std::vector<Picture>& pictures) {
    const int id = row.Get<int>("Id");
    if (HasId(pictures, id)) row.Refuse("duplicate id");
    return pictures.emplace_back(Picture{.Id = id});
}

// Ids are unique only within a table, so the type decides where to look: id 5 may be both a car
// and an estate. The tables must already be filled, or a good id would look unknown.
bool HasAsset(const CatalogueTables& tables, const AchievementAssetsLevel& asset) {
    switch (asset.Type) {
        case AssetType::PersonalItems:
            return tables.PlayerPersonalItems.Find(asset.Id) != nullptr;
        case AssetType::Motorcycle:
            return tables.Motorcycles.Find(asset.Id) != nullptr;
        case AssetType::Car:
            return tables.Cars.Find(asset.Id) != nullptr;
        case AssetType::Estate:
            return tables.Estates.Find(asset.Id) != nullptr;
        // AssetTypes names the whole group and has no table, so a goal of that type is refused by
        // the caller. A new asset type also ends up here until it gets a case.
        default:
            return false;
    }
}

template <class Goal>
void AddGoal(Row& row, std::vector<Goal>& goals) {
    // The element type of the list picks the Read overload: a list of int takes a whole number,
    // and a list of an enumeration takes one of its names.
    goals.push_back(row.Get<Goal>("Goal"));
}

}  // namespace

void Loader::ReadTuning(Row& row) {
    // ReadObject requires its key, so Has makes the section optional. Without the section, the
    // checks in ReadRules do not run either.
    if (row.Has("Korvel")) row.ReadObject("Korvel", [&](Row& rules) { ReadRules(rules, values_.Korvel); });
    if (row.Has("Player")) row.ReadObject("Player", [&](Row& player) { ReadPlayerDefaults(player, values_.Player); });
}

void Loader::ReadPictures(Row& row) {
    row.ReadList("Avatars", [&](Row& entry) {
        auto& avatar = AddPicture(entry, values_.PlayerAvatarSprites);
        entry.Read("Gender", avatar.GenderType);
        entry.Read("Picture", avatar.AvatarSprite);
    });
    // Runs once all avatars are in. With defaults 1 and 2 and a file that lists only avatar 1, the
    // refusal names 2.
    for (const int id : {values_.Player.DefaultMenAvatarId, values_.Player.DefaultWemenAvatarId}) {
        if (!HasId(values_.PlayerAvatarSprites, id)) row.Refuse(fmt::format("the default avatar {} is missing", id));
    }
    row.ReadList("MemoryGameCards", [&](Row& entry) {
        // AddPicture is an argument, so it runs first: the id is read and checked before the
        // picture is read into the new card.
        entry.Read("Picture", AddPicture(entry, values_.MiniGameImageGuessImages).Sprite);
    });
    row.Read("EventWinnerBackground", values_.EventPlayerWinnerBackgroundSprite);
}

void Loader::ReadCountry(Row& row) {
    const auto country = std::make_shared<DataObject::Country>();
    row.Read("Type", country->Type);
    // Must come before Enter, or the country would find itself in the table and be refused as its
    // own duplicate.
    for (const auto& other : tables_.Countries.Rows()) {
        if (other->Type == country->Type) row.Refuse(R"(duplicate "Type")");
    }
    country->Id = Enter(row, tables_.Countries, country);
    // Defaults for keys that the row may leave out; they must be set before the ReadOptional
    // calls, which change nothing when a key is absent. The other optional fields keep the
    // record's own initial values.
    country->Flag = "emoji/globe-with-meridians";
    country->IsVisible = true;
    country->IsVisaRequirement = true;
    row.ReadOptional("Code", country->Code);
    row.ReadOptional("Flag", country->Flag);
    row.ReadOptional("IsVisible", country->IsVisible);
    row.ReadOptional("IsReady", country->IsReady);
    row.ReadOptional("Level", country->Level);
    row.ReadOptional("UnlockGoldCount", country->UnlockGoldCount);
    row.ReadOptional("IsVisaRequirement", country->IsVisaRequirement);
    row.ReadOptional("VisaPrice", country->VisaPrice);
    // The key and the field differ in name here, so a search for one will not find the other.
    row.ReadOptional("VisaOperationPeriod", country->VisaMonthCount);
    row.ReadOptional("Music", country->Music);
    // Only the ids are kept for now, since the degrees may not have been read yet. This needs the
    // id that Enter returned.
    visaRequirements_[country->Id] = ReadRequirement(row);
}

void Loader::ReadEducationLevel(Row& row) {
    const auto level = std::make_shared<DataObject::EducationLevel>();
    level->EducationLevelId = Enter(row, tables_.EducationLevels, level);
    row.Read("Category", level->Category);
    // The file says "Level" where the record says Type.
    row.Read("Level", level->Type);
    row.ReadOptional("Order", level->Order);
}

void Loader::ReadAchievement(Row& row) {
    const auto achievement = std::make_shared<DataObject::Achievement>();
    row.Read("Type", achievement->Type);
    // The goals are kept by type, so two achievements cannot share one.
    for (const auto& other : tables_.Achievements.Rows()) {
        if (other->Type == achievement->Type) row.Refuse(R"(duplicate "Type")");
    }
    achievement->AchievementId = Enter(row, tables_.Achievements, achievement);
    row.Read("Name", achievement->Name);
    row.ReadOptional("Picture", achievement->Picture);
    row.ReadList("Levels", [&](Row& entry) {
        const auto level = std::make_shared<DataObject::AchievementLevel>();
        achievement->AchievementLevels.push_back(level);
        level->AchievementId = achievement->AchievementId;
        // Levels are numbered by their order in the file, from 1: the record is pushed first, so
        // the third entry sees a size of 3. An entry that gives its own "Level" is refused for an
        // unknown key, and reordering entries renumbers them.
        level->Level = static_cast<int>(achievement->AchievementLevels.size());
        entry.Read("GoldCount", level->GoldCount);
        entry.Read("Description", level->Description);
        // Adds this level's goal to the list for the achievement's type. As no other achievement
        // shares that type, a list that began empty stays in step with the levels: the goal at
        // index 2 belongs to level 3.
        ReadGoal(entry, *achievement);
    });
}

// Each case reads "Goal" and appends one entry, or throws. A new achievement type needs a case
// here: without one "Goal" stays unread, and Visit refuses it as an unknown key.
void Loader::ReadGoal(Row& row, const DataObject::Achievement& achievement) {
    auto& goals = values_.AchievementLevelValue;
    switch (achievement.Type) {
        case AchievementType::TakeJob:
            return AddGoal(row, goals.TakeJobLevels);
        case AchievementType::TakeIncome:
            return AddGoal(row, goals.TakeIncomeLevels);
        case AchievementType::LevelUp:
            return AddGoal(row, goals.PlayerLevelLevels);
        case AchievementType::CashSafeCapacityIsFull:
            return AddGoal(row, goals.CashSafeCapacityLevels);
        case AchievementType::PayGold:
            return AddGoal(row, goals.PayGoldLevels);
        case AchievementType::AutoCalculateIncome:
            return AddGoal(row, goals.JobHasAutoCalculateIncomeCountLevels);
        case AchievementType::TakePlayerResidence:
            return AddGoal(row, goals.TakeResidenceEstateTypeLevels);
        case AchievementType::RequestNationalCard:
            return AddGoal(row, goals.RequestPlayerCardLevels);
        case AchievementType::TakeEducationDegree:
            // ReadLink looks the degree up, so the educations must be in their table before the
            // achievements are read.
            return goals.EducationIdLevels.push_back(
                ReadLink(row, "Goal", tables_.Educations, "education")->EducationId);
        case AchievementType::BuyAssets:
            // This goal is an object with a type and an id, since an id alone does not say which
            // table it belongs to. The motorcycles, cars, estates and personal items must be
            // loaded first.
            return row.ReadObject("Goal", [&](Row& goal) {
                // Braces evaluate from left to right, so Type is read before Id, and a goal that
                // lacks both is reported for its Type.
                const AchievementAssetsLevel asset{goal.Get<AssetType>("Type"), goal.Get<int>("Id")};
                if (!HasAsset(tables_, asset)) RefuseUnknownId(goal.Place(), "Id", asset.Id, "asset of that type");
                goals.BuyAssetsLevels.push_back(asset);
            });
    }
}

}  // namespace Korvel::EditorDataObject
