// The app's state, the exit values, the tutorial's flags, the wipe and the snapshot.
#include <nlohmann/json.hpp>

#include "savestore/loading.h"
#include "support/saved_game.h"

namespace Korvel::Data {
namespace {

using AppStateTest = SaveStoreTest;
using testing::IsEmpty;

TEST_F(AppStateTest, TheFirstReadStoresTheDefaults) {
    // Checked before the first getter runs, because reading is itself what writes the defaults.
    EXPECT_THAT(Saved(), IsEmpty());
    EXPECT_TRUE(store->GetKorvelDataObject().IsSoundEffectEnable);
    EXPECT_FALSE(Loading().IsKorvelSQLiteDBSaved());
    // Saved returns the keys without the prefix it is given, so "PlayCount" here is stored as
    // "Korvel_PlayCount". The whole map is compared, so an extra key fails the test just as a
    // missing one does.
    EXPECT_EQ(Saved("Korvel_"), (Texts{{"IsReset", "0"},
                                       {"LastKorvelNotificationId", "0"},
                                       {"IsBackgroundMusicEnable", "1"},
                                       {"IsSoundEffectEnable", "1"},
                                       {"GameOpenNotificationDisplayCount", "0"},
                                       {"PlayCount", "0"},
                                       {"IsKorvelSQLiteDBSaved", "0"}}));
}

TEST_F(AppStateTest, ChangesSurviveARestart) {
    // The sound effects are left out on purpose: the check below that they are still on shows that
    // a field without a value leaves its default alone.
    store->UpdateKorvel({.isReset = true,
                         .lastNotificationId = 7,
                         .isBackgroundMusicEnable = false,
                         .gameOpenNotificationDisplayCount = 2,
                         .playCount = 9});
    Restart();
    const auto app = store->GetKorvelDataObject();
    EXPECT_TRUE(store->IsShouldBeResetData());
    EXPECT_EQ(std::tuple(app.LastNotificationId, app.GameOpenNotificationDisplayCount, app.PlayCount),
              std::tuple(7, 2, 9));
    EXPECT_FALSE(app.IsBackgroundMusicEnable);
    EXPECT_TRUE(app.IsSoundEffectEnable);
    EXPECT_FALSE(app.HasOldVersion);

    // The key and the text go in plainly, past the store. HasOldVersion was false a moment ago and
    // turns true without a restart, so the getter has to look at the preferences again and not
    // rely on an earlier answer.
    Preferences().Set("Korvel_PlayCount", "4");
    EXPECT_TRUE(store->GetKorvelDataObject().HasOldVersion);
}

// A key is made of the kind of value, the country's number and the event's name, so 100 and
// "spring" give "Korvel_ExitTime100spring". With an empty event the key ends at the number, as in
// "Korvel_ExitTime1".
TEST_F(AppStateTest, EachCountryAndEventHasItsOwnExitValues) {
    store->SetExitTime(start, 1, "");
    store->SetExitTime(later, 100, "spring");
    // Five billion is more than 32 bits can hold, so the test fails if the cash is narrowed
    // anywhere on its way to the preferences and back.
    store->SetExitCash(5'000'000'000, 100, "spring");
    Restart();
    EXPECT_EQ(store->GetExitTime(100, "spring"), later);
    EXPECT_EQ(store->GetExitCash(100, "spring"), 5'000'000'000);
    // Nothing was saved for autumn. The read answers with 500 and also stores it, which is why
    // "Cash100autumn" appears in the map below; this line has to stay ahead of that comparison.
    EXPECT_EQ(store->GetExitCash(100, "autumn"), 500);
    EXPECT_EQ(Saved("Korvel_Exit"), (Texts{{"Time1", StartText},
                                           {"Time100spring", LaterText},
                                           {"Cash100spring", "5000000000"},
                                           {"Cash100autumn", "500"}}));
}

TEST_F(AppStateTest, APlaceNeverLeftHasNoExitTimeEvenAfterARestart) {
    EXPECT_EQ(store->GetExitTime(1, ""), std::nullopt);
    // The second read, after the restart, shows that the first one left nothing behind that would
    // later pass for a time.
    Restart();
    EXPECT_EQ(store->GetExitTime(1, ""), std::nullopt);
    // Text that is not a time counts as no exit time at all, the same as a missing key.
    Put("Korvel_", {{"ExitTime1", "yesterday"}});
    EXPECT_EQ(store->GetExitTime(1, ""), std::nullopt);
}

// The forty flags as they are stored: the key, the update that sets it and the field that it is read into.
using Flags = DataObject::Tutorial;
// Pointers to members let one loop set and read a flag chosen at run time. Each row must join the
// three names of the same flag, and these differ in places: the key IsDisplayHomeAddNewJob is read
// into IsDisplayHomeAddNextJob. The keys are spelled as they are stored, so a corrected spelling
// would no longer match.
const struct StoredFlag {
    // Without the "Tutorial_" that stands before it in the preferences.
    const char* Key;
    // An optional, because an update leaves alone the flags that have no value in it.
    std::optional<bool> TutorialUpdate::*Given;
    bool Flags::*Field;
} StoredFlags[] = {
    {"IsEnable", &TutorialUpdate::isEnable, &Flags::IsEnable},
    {"IsDisplayWelcomeMessage", &TutorialUpdate::isDisplayWelcomeMessage, &Flags::IsDisplayWelcomeMessage},
    {"IsDisplayYouMustSelectFirstEmployee", &TutorialUpdate::isDisplayYouMustSelectFirstEmployee,
     &Flags::IsDisplayYouMustSelectFirstEmployee},
    {"IsDisplayCongratulationForGetFirstEmployee", &TutorialUpdate::isDisplayCongratulationForGetFirstEmployee,
     &Flags::IsDisplayCongratulationForGetFirstEmployee},
    {"IsDisplayCalculateFirstEmployeeIncom", &TutorialUpdate::isDisplayCalculateFirstEmployeeIncom,
     &Flags::IsDisplayCalculateFirstEmployeeIncom},
    {"IsDisplayReadyFirstPlayerEmployeeIncome", &TutorialUpdate::isDisplayReadyFirstPlayerEmployeeIncome,
     &Flags::IsDisplayReadyFirstPlayerEmployeeIncome},
    {"IsDisplaySelectFirstPlayerResidence", &TutorialUpdate::isDisplaySelectFirstPlayerResidence,
     &Flags::IsDisplaySelectPlayerResidenceCategory},
    {"IsDisplayAssetsSelect", &TutorialUpdate::isDisplayAssetsSelect, &Flags::IsDisplayAssetsSelect},
    {"IsDisplayAssetsInfo", &TutorialUpdate::isDisplayAssetsInfo, &Flags::IsDisplayAssetsInfo},
    {"IsDisplayEmployeeList", &TutorialUpdate::isDisplayEmployeeList, &Flags::IsDisplayEmployeeList},
    {"IsDisplayAfterCashSafeCapacityIsFull", &TutorialUpdate::isDisplayAfterCashSafeCapacityIsFull,
     &Flags::IsDisplayAfterCashSafeCapacityIsFull},
    {"IsDisplayStore", &TutorialUpdate::isDisplayStore, &Flags::IsDisplayStore},
    {"IsDisplayNavigation", &TutorialUpdate::isDisplayNavigation, &Flags::IsDisplayNavigation},
    {"IsDisplayPlayerLevel", &TutorialUpdate::isDisplayPlayerLevel, &Flags::IsDisplayPlayerLevel},
    {"IsDisplayHomeAddNewJob", &TutorialUpdate::isDisplayHomeAddNewJob, &Flags::IsDisplayHomeAddNextJob},
    {"IsDisplayFirstEmployeeInOperationList", &TutorialUpdate::isDisplayFirstEmployeeInOperationList,
     &Flags::IsDisplayFirstEmployeeInOperationList},
    {"IsDisplayFirstEmployeeOperationCompleted", &TutorialUpdate::isDisplayFirstEmployeeOperationCompleted,
     &Flags::IsDisplayFirstEmployeeOperationCompleted},
    {"IsDisplayJobExperienceLevelUp", &TutorialUpdate::isDisplayJobExperienceLevelUp,
     &Flags::IsDisplayJobExperienceLevelUp},
    {"IsDisplayEmploymentAccountants", &TutorialUpdate::isDisplayEmploymentAccountants,
     &Flags::IsDisplayEmploymentAccountants},
    {"IsDisplayPreRequestDocumnets", &TutorialUpdate::isDisplayPreRequestDocumnets,
     &Flags::IsDisplayPreRequestDocumnets},
    {"IsDisplayEmployeePreRequestLevel", &TutorialUpdate::isDisplayEmployeePreRequestLevel,
     &Flags::IsDisplayEmployeePreRequestLevel},
    {"IsDisplayEmployeeDetail", &TutorialUpdate::isDisplayEmployeeDetail, &Flags::IsDisplayEmployeeDetail},
    {"IsDisplayStoreChangeGold", &TutorialUpdate::isDisplayStoreChangeGold, &Flags::IsDisplayStoreChangeGold},
    {"IsDisplayNotEnoughCashForSelectEmployee", &TutorialUpdate::isDisplayNotEnoughCashForSelectEmployee,
     &Flags::IsDisplayNotEnoughCashForSelectEmployee},
    {"IsDisplaySelectPlayerResidenceFirstChild", &TutorialUpdate::isDisplaySelectPlayerResidenceFirstChild,
     &Flags::IsDisplaySelectPlayerResidenceFirstChild},
    {"IsDisplayPlayerResidenceDetail", &TutorialUpdate::isDisplayPlayerResidenceDetail,
     &Flags::IsDisplayPlayerResidenceDetail},
    {"IsDisplayPlayerResidencePreRequestCertificates", &TutorialUpdate::isDisplayPlayerResidencePreRequestCertificates,
     &Flags::IsDisplayPlayerResidencePreRequestCertificates},
    {"IsDisplayProfile", &TutorialUpdate::isDisplayProfile, &Flags::IsDisplayProfile},
    {"IsDisplayAchievement", &TutorialUpdate::isDisplayAchievement, &Flags::IsDisplayAchievement},
    {"IsDisplayRichestPlayer", &TutorialUpdate::isDisplayRichestPlayer, &Flags::IsDisplayRichestPlayer},
    {"IsDisplaySelectPersonalItemInAssetType", &TutorialUpdate::isDisplaySelectPersonalItemInAssetType,
     &Flags::IsDisplaySelectPersonalItemInAssetType},
    {"IsDisplaySelectFirstPersonalItem", &TutorialUpdate::isDisplaySelectFirstPersonalItem,
     &Flags::IsDisplaySelectFirstPersonalItem},
    {"IsDisplayAdventure", &TutorialUpdate::isDisplayAdventure, &Flags::IsDisplayAdventure},
    {"IsDisplayAdventureDetail", &TutorialUpdate::isDisplayAdventureDetail, &Flags::IsDisplayAdventureDetail},
    {"IsDisplayPaperKorvel", &TutorialUpdate::isDisplayPaperKorvel, &Flags::IsDisplayPaperKorvel},
    {"IsDisplayGoodGrade", &TutorialUpdate::isDisplayGoodGrade, &Flags::IsDisplayGoodGrade},
    {"IsDisplayCharities", &TutorialUpdate::isDisplayCharities, &Flags::IsDisplayCharities},
    {"IsDisplayCharityDetail", &TutorialUpdate::isDisplayCharityDetail, &Flags::IsDisplayCharityDetail},
    {"IsDisplayMiniGame", &TutorialUpdate::isDisplayMiniGame, &Flags::IsDisplayMiniGame},
    {"IsDisplayNewVersion", &TutorialUpdate::isDisplayNewVersion, &Flags::IsDisplayNewVersion},
};

TEST_F(AppStateTest, EachTutorialFlagIsStoredUnderItsOwnKey) {
    // Called only for its effect: the first read stores the defaults, which are "0" for each flag
    // but IsEnable.
    store->GetTutorialDataObject();
    Texts fresh;
    for (const StoredFlag& flag : StoredFlags) fresh[flag.Key] = "0";
    fresh["IsEnable"] = "1";
    EXPECT_EQ(Saved("Tutorial_"), fresh);

    for (const StoredFlag& flag : StoredFlags) {
        SCOPED_TRACE(flag.Key);
        // The opposite of the default, so that the update makes a visible change: true for a flag
        // stored as "0", and false for IsEnable, which starts as "1".
        const bool changed = fresh[flag.Key] == "0";
        TutorialUpdate update;
        // Member access binds tighter than the pointer to member, so this sets the field of the
        // update that flag.Given points to.
        update.*flag.Given = changed;
        store->UpdateTutorial(update);
        // A fresh copy with a single entry changed. Comparing the whole map also catches an update
        // that writes to another flag's key.
        Texts expected = fresh;
        expected[flag.Key] = changed ? "1" : "0";
        EXPECT_EQ(Saved("Tutorial_"), expected);
        // The field is read after a restart, so the value has to come back from the key that was
        // just checked.
        Restart();
        EXPECT_EQ(store->GetTutorialDataObject().*flag.Field, changed);
        // Puts the default back. Without it the next turn would still find this flag changed, and
        // its comparison with the fresh map would fail.
        update.*flag.Given = !changed;
        store->UpdateTutorial(update);
    }
}

TEST_F(AppStateTest, TutorialFlagsAreKeptUnderTheirStoredNames) {
    store->UpdateTutorial({.isDisplaySelectFirstPlayerResidence = true,
                           .isDisplayHomeAddNewJob = true,
                           .isDisplayPreRequestDocumnets = true});
    // An update on an empty store writes the flags it was given and no defaults, so there are
    // three keys here and not forty.
    EXPECT_EQ(Saved("Tutorial_"), (Texts{{"IsDisplaySelectFirstPlayerResidence", "1"},
                                         {"IsDisplayHomeAddNewJob", "1"},
                                         {"IsDisplayPreRequestDocumnets", "1"}}));
    // Unlike the player's flags, these are true for 1 alone.
    Put("Tutorial_", {{"IsDisplayStore", "2"}});
    Restart();
    // This read fills in what is missing. Four keys are present by now, the three from the update
    // and IsDisplayStore, and the other 36 get their defaults, which makes the 40 counted at the
    // end.
    const auto tutorial = store->GetTutorialDataObject();
    EXPECT_TRUE(tutorial.IsEnable);
    EXPECT_TRUE(tutorial.IsDisplaySelectPlayerResidenceCategory);
    EXPECT_TRUE(tutorial.IsDisplayHomeAddNextJob);
    EXPECT_FALSE(tutorial.IsDisplayStore);
    EXPECT_FALSE(tutorial.IsDisplayWelcomeMessage);
    EXPECT_EQ(Saved("Tutorial_").size(), 40U);
}

TEST_F(AppStateTest, ResettingTheTutorialLeavesItsLaterSteps) {
    Tutorial().ResetData();
    // The store was empty before the reset, so this holds just what the reset wrote: 27 of the 40
    // flags. The other 13, IsEnable among them, are not touched.
    const Texts written = Saved("Tutorial_");
    EXPECT_EQ(written.size(), 27U);
    EXPECT_FALSE(written.contains("IsEnable"));
    EXPECT_FALSE(written.contains("IsDisplayNewVersion"));
}

// Here the game goes on after the wipe, without StopSaving. The gold of 99 and the reset flag, set
// before it, must be gone, while the cash of 7, set after it, must last.
TEST_F(AppStateTest, AWipeAtTheStartLeavesAFreshGameThatSaves) {
    store->UpdateKorvel({.isReset = true});
    store->UpdatePlayer({.goldCount = 99});
    store->DeleteAllData();
    store->UpdatePlayer({.cash = 7});
    Restart();
    EXPECT_FALSE(store->IsShouldBeResetData());
    EXPECT_EQ(store->GetPlayerDataObject().GoldCount, 10);
    EXPECT_EQ(store->GetPlayerDataObject().Cash, 7);
}

TEST_F(AppStateTest, NothingIsWrittenAfterTheWipeOfAReset) {
    // Gives the later UpdatePlayerEmployee a row of the same number that existed before the wipe,
    // so a leftover of it would show.
    store->InsertPlayerEmployee(1, true, start, true, start, 1);
    store->DeleteAllData();
    // Comes after the wipe, which still has to reach the preferences. From here on changes are
    // dropped, so the game that is still running can't bring back parts of the old one.
    store->StopSaving();

    store->UpdatePlayer({.cash = 9000, .paperKorvelCount = 1});
    store->UpdatePlayerEmployee(1, {.lastCalculateIncomeTime = later});
    store->SetExitTime(later, 1, "");
    // A read would normally store the defaults. After StopSaving it still answers with them, but
    // must write nothing.
    EXPECT_EQ(store->GetKorvelDataObject().PlayCount, 0);
    Restart();
    EXPECT_THAT(Saved(), IsEmpty());
}

TEST_F(AppStateTest, TheSnapshotIsWrittenAsJson) {
    store->UpdatePlayer({.nickname = "سارا", .genderType = GenderType::Female, .birthdayCertificateId = "42"});
    store->UpdateTutorial({.isDisplayStore = true, .isDisplayHomeAddNewJob = true});
    store->InsertPlayerBusiness(11, BusinessType::Store, true, start, false, later, 3);
    store->InsertPlayerEmployee(2, true, start, true, later, 4);
    store->InsertPlayerEducation(3, later, true);
    store->InsertPlayerAsset(2, AssetType::Car, false, later);
    store->SavePlayerAchievementLevel(5, 2, {.isDone = true});
    // The three parts are taken after all the changes above and become the Player, Korvel and
    // Tutorial objects of the JSON.
    const JSONDataObject::PlayerData data{store->GetPlayerJSONDataObject(), store->GetKorvelJSONDataObject(),
                                          store->GetTutorialJSONDataObject()};

    // Parsed back and not compared as text, so the order of the keys and the spacing don't matter,
    // and text that is not valid JSON makes the parser throw.
    const auto json = nlohmann::json::parse(data.ToJson());
    // Each path is a JSON pointer, in which 0 is the first element of an array. Enums are written
    // as numbers, such as 30 for a car, and times as the number from ToBinary. Values that were
    // never set are written as well, such as the cash of 500 and IsDisplayProfile.
    const std::pair<const char*, nlohmann::json> expected[] = {
        {"/Player/Nickname", "سارا"},
        {"/Player/GenderType", 1},
        {"/Player/BirthCertificateNumber", "42"},
        {"/Player/Cash", 500},
        {"/Player/Businesses/0/BusinessType", 10},
        {"/Player/Businesses/0/LastCalculateIncomeTime", later.ToBinary()},
        {"/Player/Employees/0/Experience", 4},
        {"/Player/Educations/0/EducationId", 3},
        {"/Player/Assets/0/AssetType", 30},
        {"/Player/AchievementLevels/0/IsDone", true},
        {"/Korvel/IsSoundEffectEnable", true},
        {"/Tutorial/IsDisplayStore", true},
        {"/Tutorial/IsDisplayHomeAddNewJob", true},
        {"/Tutorial/IsDisplayProfile", false},
    };
    // The function at throws when a path is missing, so a renamed key fails the test and is not
    // taken for a null.
    for (const auto& [path, value] : expected) EXPECT_EQ(json.at(nlohmann::json::json_pointer(path)), value) << path;
}

}  // namespace
}  // namespace Korvel::Data
