// The player's own values, at home and abroad.
#include "model/records/bank_account.h"
#include "support/saved_game.h"

namespace Korvel::Data {
namespace {

using PlayerTest = SaveStoreTest;
using testing::IsEmpty;
using testing::IsSupersetOf;

TEST_F(PlayerTest, ANewPlayerIsStoredWithTheDefaults) {
    const auto player = store->GetPlayerDataObject();
    EXPECT_EQ(player.Country->Type, CountryType::Iran);
    EXPECT_EQ(player.ResidenceEstate, nullptr);
    // One day, 86,400 seconds, before the start.
    EXPECT_EQ(player.LastDailyChanceTime, start.AddSeconds(-86'400));
    // Allows further keys, since only a selection is listed here; PlayerKeys compares the complete
    // set.
    EXPECT_THAT(Saved("Player_"), IsSupersetOf(Texts{{"KorvelServer_PlayerId", ""},
                                                     {"CountryId", "1"},
                                                     {"EventId", ""},
                                                     {"Level", "1"},
                                                     {"Cash", "500"},
                                                     {"GoldCount", "10"},
                                                     {"AvatarId", "1"},
                                                     {"GenderType", "0"},
                                                     {"Birthyear", "-1"},
                                                     {"HasPassport", "0"},
                                                     {"PassportRequestTime", StartText},
                                                     {"PassportMiniGamePlayCount", "3"},
                                                     {"PassportOperationFactor", "1"},
                                                     {"LastDailyChanceTime", "5250398018427387904"}}));

    // The default changes after the game has been stored. The player must keep the 10 from the
    // first read, since a default is only for a key that has no value yet.
    catalogue->Player.DefaultGoldCount = 77;
    Restart();
    EXPECT_EQ(store->GetPlayerDataObject().GoldCount, 10);
}

class PlayerKeys : public SaveStoreTest {
protected:
    // Every key of the player, with what a new game stores under it.
    static const Texts& Fresh() {
        // Built once, at the first call, and then shared by the tests, so a test that wants to
        // change it has to take a copy.
        static const Texts fresh = {
            {"KorvelServer_PlayerId", ""},
            {"CountryId", "1"},
            {"GoldCount", "10"},
            {"Nickname", ""},
            {"IsRegister", "0"},
            {"AvatarId", "1"},
            {"EventId", ""},
            {"GenderType", "0"},
            {"FirstName", ""},
            {"LastName", ""},
            {"FatherName", ""},
            {"BirthCertificateNumber", ""},
            {"Email", ""},
            {"PhoneNumber", ""},
            {"StateId", "0"},
            {"CityId", "0"},
            {"Birthyear", "-1"},
            {"Birthmonth", "-1"},
            {"Birthday", "-1"},
            {"IsTakeFirstJob", "0"},
            {"IsRegisterRateAndReview", "0"},
            {"RateAndReviewVersion", "0"},
            {"IsRegisterShareOnTelegram", "0"},
            {"IsRegisterTelegramChannelJoin", "0"},
            {"IsRegisterInstagramFollow", "0"},
            {"LastDailyChanceTime", "5250398018427387904"},
            {"HasNationalCard", "0"},
            {"IsNationalCardRequest", "0"},
            {"NationalCardRequestTime", StartText},
            {"NationalCardMiniGamePlayLastTime", StartText},
            {"NationalCardMiniGamePlayCount", "3"},
            {"NationalCardOperationFactor", "1"},
            {"HasBirthCertificate", "0"},
            {"IsBirthCertificateRequest", "0"},
            {"BirthCertificateRequestTime", StartText},
            {"BirthCertificateMiniGamePlayLastTime", StartText},
            {"BirthCertificateMiniGamePlayCount", "3"},
            {"BirthCertificateOperationFactor", "1"},
            {"HasPassport", "0"},
            {"IsPassportRequest", "0"},
            {"PassportRequestTime", StartText},
            {"PassportMiniGamePlayLastTime", StartText},
            {"PassportMiniGamePlayCount", "3"},
            {"PassportOperationFactor", "1"},
            {"Level", "1"},
            {"LevelProgressValue", "0"},
            {"Cash", "500"},
            {"ResidenceEstateId", "0"},
            {"TakeResidenceEstateId", "0"},
            {"IsTakeResidenceEstate", "0"},
            {"TakeResidenceEstateRequestTime", StartText},
            {"TakeResidenceEstateMiniGamePlayLastTime", StartText},
            {"TakeResidenceEstateMiniGamePlayCount", "3"},
            {"TakeResidenceEstateOperationFactor", "1"},
            {"BankAccountId", "0"},
            {"TakeBankAccountId", "0"},
            {"IsTakeBankAccount", "0"},
            {"TakeBankAccountRequestTime", StartText},
            {"BankAccountMiniGamePlayLastTime", StartText},
            {"BankAccountMiniGamePlayCount", "3"},
            {"BankAccountOperationFactor", "1"},
        };
        return fresh;
    }
};

TEST_F(PlayerKeys, ANewGameStoresEveryKeyOfThePlayerWithItsDefault) {
    // The result isn't needed: the read makes the store write each missing key. The comparison is
    // exact, so a new key of the player has to be added to Fresh as well.
    store->GetPlayerDataObject();
    EXPECT_EQ(Saved("Player_"), Fresh());
}

// The cases run one after another on the same player, and what they expect adds up, so their order
// matters. The requests with isTake false come before those with true, which reset the plays and
// factors. The change of country is last, because cash and level would then belong to Turkey,
// which has no row here.
TEST_F(PlayerKeys, EachValueOfAnUpdateGoesUnderItsOwnKey) {
    const struct {
        PlayerUpdate update;
        // Only the keys whose text changes. A request with isTakeResidenceEstate = false lists no
        // "IsTakeResidenceEstate", because that key holds "0" already. Taking the residence lists
        // five: the 7 moves to "ResidenceEstateId", the pending id returns to "0", the flag
        // becomes "1", and the plays and the factor go from "1" and "0.25" back to "3" and "1".
        Texts changes;
    } cases[] = {
        {{.playerId = "p7"}, {{"KorvelServer_PlayerId", "p7"}}},
        {{.nickname = "آرش"}, {{"Nickname", "آرش"}}},
        {{.isRegister = true}, {{"IsRegister", "1"}}},
        {{.genderType = GenderType::Female}, {{"GenderType", "1"}}},
        {{.cash = 700}, {{"Cash", "700"}}},
        {{.level = 4}, {{"Level", "4"}}},
        {{.levelProgressValue = 900}, {{"LevelProgressValue", "900"}}},
        {{.goldCount = 41}, {{"GoldCount", "41"}}},
        {{.takeResidenceEstateId = 7, .isTakeResidenceEstate = false}, {{"TakeResidenceEstateId", "7"}}},
        {{.residenceEstateRequestTime = later}, {{"TakeResidenceEstateRequestTime", LaterText}}},
        {{.residenceEstateMiniGamePlayLastTime = later}, {{"TakeResidenceEstateMiniGamePlayLastTime", LaterText}}},
        {{.residenceEstateMiniGamePlayCount = 1}, {{"TakeResidenceEstateMiniGamePlayCount", "1"}}},
        {{.residenceEstateOperationFactor = 0.25F}, {{"TakeResidenceEstateOperationFactor", "0.25"}}},
        {{.takeBankAccountId = 8, .isTakeBankAccount = false}, {{"TakeBankAccountId", "8"}}},
        {{.bankAccountRequestTime = later}, {{"TakeBankAccountRequestTime", LaterText}}},
        {{.bankAccountMiniGamePlayLastTime = later}, {{"BankAccountMiniGamePlayLastTime", LaterText}}},
        {{.bankAccountMiniGamePlayCount = 2}, {{"BankAccountMiniGamePlayCount", "2"}}},
        {{.bankAccountOperationFactor = 0.5F}, {{"BankAccountOperationFactor", "0.5"}}},
        {{.firstName = "سارا"}, {{"FirstName", "سارا"}}},
        {{.lastName = "کیانی"}, {{"LastName", "کیانی"}}},
        {{.birthday = 21}, {{"Birthday", "21"}}},
        {{.birthmonth = 4}, {{"Birthmonth", "4"}}},
        {{.birthyear = 1370}, {{"Birthyear", "1370"}}},
        {{.birthdayCertificateId = "12"}, {{"BirthCertificateNumber", "12"}}},
        {{.fatherName = "بهرام"}, {{"FatherName", "بهرام"}}},
        {{.isNationalCardRequest = true}, {{"IsNationalCardRequest", "1"}}},
        {{.hasNationalCard = true}, {{"HasNationalCard", "1"}}},
        {{.nationalCardRequestTime = later}, {{"NationalCardRequestTime", LaterText}}},
        {{.nationalCardMiniGamePlayLastTime = later}, {{"NationalCardMiniGamePlayLastTime", LaterText}}},
        {{.nationalCardMiniGamePlayCount = 1}, {{"NationalCardMiniGamePlayCount", "1"}}},
        {{.nationalCardOperationFactor = 0.25F}, {{"NationalCardOperationFactor", "0.25"}}},
        {{.isBirthCertificateRequest = true}, {{"IsBirthCertificateRequest", "1"}}},
        {{.hasBirthCertificate = true}, {{"HasBirthCertificate", "1"}}},
        {{.birthCertificateRequestTime = later}, {{"BirthCertificateRequestTime", LaterText}}},
        {{.birthCertificateMiniGamePlayLastTime = later}, {{"BirthCertificateMiniGamePlayLastTime", LaterText}}},
        {{.birthCertificateMiniGamePlayCount = 0}, {{"BirthCertificateMiniGamePlayCount", "0"}}},
        {{.birthCertificateOperationFactor = 0.5F}, {{"BirthCertificateOperationFactor", "0.5"}}},
        {{.isPassportRequest = true}, {{"IsPassportRequest", "1"}}},
        {{.hasPassport = true}, {{"HasPassport", "1"}}},
        {{.passportRequestTime = later}, {{"PassportRequestTime", LaterText}}},
        {{.passportMiniGamePlayLastTime = later}, {{"PassportMiniGamePlayLastTime", LaterText}}},
        {{.passportMiniGamePlayCount = 2}, {{"PassportMiniGamePlayCount", "2"}}},
        {{.passportOperationFactor = 0.125F}, {{"PassportOperationFactor", "0.125"}}},
        {{.state = IranState::Esfahan}, {{"StateId", "5"}}},
        {{.cityId = 5}, {{"CityId", "5"}}},
        {{.email = "sara@example.com"}, {{"Email", "sara@example.com"}}},
        {{.isTakeFirstJob = true}, {{"IsTakeFirstJob", "1"}}},
        {{.isRegisterRateAndReview = true}, {{"IsRegisterRateAndReview", "1"}}},
        {{.rateAndReviewVersion = 9}, {{"RateAndReviewVersion", "9"}}},
        {{.isRegisterShareOnTelegram = true}, {{"IsRegisterShareOnTelegram", "1"}}},
        {{.isRegisterTelegramChannelJoin = true}, {{"IsRegisterTelegramChannelJoin", "1"}}},
        {{.isRegisterInstagramFollow = true}, {{"IsRegisterInstagramFollow", "1"}}},
        {{.phoneNumber = "09120000000"}, {{"PhoneNumber", "09120000000"}}},
        {{.lastDailyChanceTime = later}, {{"LastDailyChanceTime", LaterText}}},
        {{.avatarId = 2}, {{"AvatarId", "2"}}},
        {{.eventId = "spring"}, {{"EventId", "spring"}}},
        {{.takeResidenceEstateId = 7, .isTakeResidenceEstate = true},
         {{"ResidenceEstateId", "7"},
          {"TakeResidenceEstateId", "0"},
          {"IsTakeResidenceEstate", "1"},
          {"TakeResidenceEstateMiniGamePlayCount", "3"},
          {"TakeResidenceEstateOperationFactor", "1"}}},
        {{.takeBankAccountId = 8, .isTakeBankAccount = true},
         {{"BankAccountId", "8"},
          {"TakeBankAccountId", "0"},
          {"IsTakeBankAccount", "1"},
          {"BankAccountMiniGamePlayCount", "3"},
          {"BankAccountOperationFactor", "1"}}},
        {{.countryId = Turkey}, {{"CountryId", "2"}}},
    };
    // Stores the defaults first, so that each comparison can cover the whole set of keys and show
    // a value that landed under a wrong one.
    store->GetPlayerDataObject();
    // A copy, which gathers the changes of the cases so far.
    Texts expected = Fresh();
    for (const auto& test : cases) {
        // Names a key of the failing case, since the cases have no names of their own.
        SCOPED_TRACE(test.changes.begin()->first);
        store->UpdatePlayer(test.update);
        for (const auto& [key, text] : test.changes) expected[key] = text;
        EXPECT_EQ(Saved("Player_"), expected);
    }
    // Loading the changed game must write nothing: the defaults are for missing keys and may not
    // replace a changed value.
    Restart();
    store->GetPlayerDataObject();
    EXPECT_EQ(Saved("Player_"), expected);
}

TEST_F(PlayerTest, AnUpdateWritesOnlyWhatItGives) {
    store->UpdatePlayer({});
    // For these five texts an empty string counts as not given and is not written. The nickname is
    // different: below, an empty one is stored under its key.
    store->UpdatePlayer({.firstName = "", .lastName = "", .birthdayCertificateId = "", .fatherName = "", .email = ""});
    EXPECT_THAT(Saved(), IsEmpty());

    store->UpdatePlayer({.playerId = "p7",
                         .nickname = "",
                         .firstName = "آرش",
                         .birthdayCertificateId = "12",
                         .nationalCardRequestTime = later,
                         .nationalCardOperationFactor = 0.25F,
                         .hasPassport = true,
                         .cityId = 5,
                         .isTakeFirstJob = true});
    // Nine values were given and nine keys are there. No defaults have joined them, because the
    // player hasn't been read yet.
    EXPECT_EQ(Saved("Player_"), (Texts{{"KorvelServer_PlayerId", "p7"},
                                       {"Nickname", ""},
                                       {"FirstName", "آرش"},
                                       {"BirthCertificateNumber", "12"},
                                       {"NationalCardRequestTime", LaterText},
                                       {"NationalCardOperationFactor", "0.25"},
                                       {"HasPassport", "1"},
                                       {"CityId", "5"},
                                       {"IsTakeFirstJob", "1"}}));

    // Kept out of the update above, so that the exact comparison doesn't include it, but done
    // before the restart, so that the state has to survive it too.
    store->UpdatePlayer({.state = IranState::Esfahan});
    Restart();
    const auto player = store->GetPlayerDataObject();
    EXPECT_EQ(player.FirstName, "آرش");
    EXPECT_EQ(player.NationalCardRequestTime, later);
    // An exact comparison is possible because a float holds 0.25 without rounding.
    EXPECT_EQ(player.NationalCardOperationFactor, 0.25F);
    EXPECT_EQ(player.State, IranState::Esfahan);
    EXPECT_EQ(player.City->CityId, 5);
}

TEST_F(PlayerTest, DamagedValuesAreReportedAndKeptAndTheGameStillLoads) {
    // Stores all the keys, so that the damage below replaces real values and the later read has no
    // missing key to fill in.
    store->GetPlayerDataObject();
    for (const char* key :
         {"Player_GoldCount", "Player_CountryId", "Player_HasPassport", "Player_PassportRequestTime"}) {
        // The key is encrypted, so the store finds it, but the value is plain text, so it can't be
        // read back.
        Preferences().Set(Encrypt(key), "damaged");
    }
    // These two are stored in the proper way and can be read, but hold odd values: a time of -1
    // and a flag of 2.
    Put("Player_", {{"NationalCardRequestTime", "-1"}, {"IsRegister", "2"}});
    // Taken after the damage and before the load, to show at the end that loading repaired or
    // replaced nothing.
    const auto before = Preferences().All();
    // Moves the clock away from the start, so that a time replaced by the present one can be told
    // from the stored StartText.
    Clock.Set(later);
    Restart();

    const auto player = store->GetPlayerDataObject();
    // A damaged number is read as -1 and not as the default of 10, while a damaged country falls
    // back to Iran and a damaged flag to false.
    EXPECT_EQ(player.GoldCount, -1);
    EXPECT_EQ(player.Country->Type, CountryType::Iran);
    EXPECT_EQ(player.Cash, 500);
    EXPECT_FALSE(player.HasPassport);
    // A player's flag of "2" counts as true, unlike a tutorial flag.
    EXPECT_TRUE(player.IsRegister);
    EXPECT_EQ(player.PassportRequestTime, later);
    // The -1 could be read but is no usable time, so it too gives way to the present.
    EXPECT_EQ(player.NationalCardRequestTime, later);
    // One report for each of the four values that couldn't be decrypted. The odd but readable "-1"
    // and "2" are not reported.
    EXPECT_EQ(TakeFailures().size(), 4U);
    EXPECT_EQ(Preferences().All(), before);
}

TEST_F(PlayerTest, EachCountryKeepsItsOwnCashAndLevel) {
    store->UpdatePlayer({.cash = 1000, .level = 4});
    // Turkey needs its row before any cash is set there; without one the 200 would not be stored.
    store->SavePlayerCountry(Turkey, {.isBuy = true});
    // The country and the cash come in one update, and the cash goes to the new country: Turkey
    // gets 200 and home keeps its 1000.
    store->UpdatePlayer({.countryId = Turkey, .cash = 200});
    Restart();
    const auto abroad = store->GetPlayerDataObject();
    // The level of 4 was reached at home, so Turkey still has the 1 that its row started with.
    EXPECT_EQ(std::pair(abroad.Cash, abroad.Level), std::pair(std::int64_t{200}, 1));
    // The sum over the countries: 1000 at home and 200 in Turkey.
    EXPECT_EQ(store->GetPlayerTotalCash(), 1200);

    // Going home only changes the country's number; the home values were never overwritten, so
    // they are there again.
    store->UpdatePlayer({.countryId = 1});
    const auto home = store->GetPlayerDataObject();
    EXPECT_EQ(std::pair(home.Cash, home.Level), std::pair(std::int64_t{1000}, 4));
}

TEST_F(PlayerTest, ACountryWithoutARowStoresOnlyItsCounts) {
    store->UpdatePlayer({.countryId = Turkey, .cash = 700});
    // The 700 is dropped, since there is no row to hold it. Only the change of country is stored,
    // and the level is then read as 0.
    EXPECT_EQ(Saved("Player_"), (Texts{{"CountryId", "2"}}));
    EXPECT_EQ(store->GetPlayerDataObject().Level, 0);

    // Unlike cash, this count is kept for a country without a row.
    store->UpdatePlayer({.paperKorvelCount = 3});
    // The country changes in the same update, so the 4 is counted at home and doesn't replace
    // Turkey's 3.
    store->UpdatePlayer({.countryId = 1, .paperKorvelCount = 4, .goodGradeCount = 9});
    Restart();
    EXPECT_EQ(store->GetPlayerDataObject().PaperKorvelCount, 4);
    EXPECT_EQ(store->GetPlayerDataObject().GoodGradeCount, 9);
    // Turkey's 3 and the 4 from home, which shows that the first count outlived both the move and
    // the restart.
    EXPECT_EQ(store->GetAllPaperKorvelCount(), 7);
}

TEST_F(PlayerTest, ACountrysRowIsMadeOnceWithAllItsCells) {
    // The request time of a new row is the present, LaterText, while the other times in it are
    // StartText. With the clock left at the start the two couldn't be told apart.
    Clock.Set(later);
    // The new row takes isBuy from the update, but not the visa plays: their cell holds the usual
    // "3" and not the 1 given here.
    store->SavePlayerCountry(Turkey, {.isBuy = true, .visaMiniGamePlayCount = 1});
    // The cells of a row end in its number, so the first row has "IsBuy_1". The country is a cell
    // of its own, "CountryId_1", and not a part of the key.
    Texts row = {{"Id_1", "1"},
                 {"CountryId_1", "2"},
                 {"PlayerCash_1", "500"},
                 {"PlayerLevel_1", "1"},
                 {"PlayerLevelProgressValue_1", "0"},
                 {"IsBuy_1", "1"},
                 {"IsSendVisaRequest_1", "0"},
                 {"SendVisaRequestTime_1", LaterText},
                 {"HasVisa_1", "0"},
                 {"PlayerPaperKorvelCount_1", "0"},
                 {"PlayerGoodGradeCount_1", "0"}};
    // The loop variable is a std::string and not a const char*, because two C strings can't be
    // joined with +. For the bank account this gives "PlayerBankAccountId_1",
    // "PlayerTakeBankAccountId_1" and "PlayerIsTakeBankAccount_1".
    for (const std::string place : {"ResidenceEstate", "BankAccount"}) {
        row["Player" + place + "Id_1"] = row["PlayerTake" + place + "Id_1"] = row["PlayerIsTake" + place + "_1"] = "0";
        row["PlayerTake" + place + "RequestTime_1"] = StartText;
    }
    // Two of these names begin with "Player" and the visa's doesn't, so they can't share the names
    // of the loop above.
    for (const std::string operation : {"Visa", "PlayerResidenceEstate", "PlayerBankAccount"}) {
        row[operation + "MiniGamePlayLastTime_1"] = StartText;
        row[operation + "MiniGamePlayCount_1"] = "3";
        row[operation + "OperationFactor_1"] = "1";
    }
    EXPECT_EQ(Saved("Player_Player_Country_"), row);

    // A second save for the same country must change the cells of row 1. A second row would add
    // keys ending in "_2" and fail the comparison. IsBuy is not given this time and stays "1".
    store->SavePlayerCountry(Turkey, {.hasVisa = true, .visaOperationFactor = 0.5F});
    row["HasVisa_1"] = "1";
    row["VisaOperationFactor_1"] = "0.5";
    EXPECT_EQ(Saved("Player_Player_Country_"), row);
    EXPECT_TRUE(store->GetAllPlayerCountries().at(0)->HasVisa);
}

// The parameter is the player's country.
class PlaceTest : public SaveStoreTest, public testing::WithParamInterface<int> {
protected:
    // The row is made before the player moves there, because abroad the values of a player without
    // a row are not kept. The most plays are set to 5, so that a count taken from the catalogue
    // differs from the usual 3.
    PlaceTest() {
        catalogue->Korvel.MiniGamePlayCountMax = 5;
        store->SavePlayerCountry(GetParam(), {});
        store->UpdatePlayer({.countryId = GetParam()});
    }

    // Saves, restarts and reads in that order, so the tests see what was stored. The player is
    // returned by value and can be kept across the next call.
    DataObject::Player AfterRestart(const PlayerUpdate& update) {
        store->UpdatePlayer(update);
        Restart();
        return store->GetPlayerDataObject();
    }
};

// Country 1 is home, whose values lie under the player's own keys, and 2 is Turkey, whose values
// lie in a row. Both ways of storing must behave alike.
INSTANTIATE_TEST_SUITE_P(HomeAndAbroad, PlaceTest, testing::Values(1, 2));

TEST_P(PlaceTest, TheOldResidenceIsKeptUntilTheNewOneIsTaken) {
    store->UpdatePlayer({.takeResidenceEstateId = 1, .isTakeResidenceEstate = true});
    // Asks for residence 2 without taking it. The player goes on living in 1, and 2 is only
    // pending, with its own request time and factor.
    auto player = AfterRestart({.takeResidenceEstateId = 2,
                                .isTakeResidenceEstate = false,
                                .residenceEstateRequestTime = later,
                                .residenceEstateOperationFactor = 0.5F});
    EXPECT_EQ(player.ResidenceEstate->Id, 1);
    // Stops the test here if nothing is pending, since the checks below would follow a null
    // pointer.
    ASSERT_NE(player.TakeResidenceEstate, nullptr);
    EXPECT_FALSE(player.TakeResidenceEstate->IsTake);
    EXPECT_EQ(player.TakeResidenceEstate->TakeRequestTime, later);
    // Taking residence 1 gave the plays back, and their number comes from the catalogue's limit of
    // 5 set in the constructor.
    EXPECT_EQ(player.TakeResidenceEstate->MiniGamePlayCount, 5);
    EXPECT_EQ(player.TakeResidenceEstate->OperationFactor, 0.5F);

    // Taking 2 makes it the residence and clears the pending one in the same update, so a
    // residence is never both at once.
    player = AfterRestart({.takeResidenceEstateId = 2, .isTakeResidenceEstate = true});
    EXPECT_EQ(player.ResidenceEstate->Id, 2);
    EXPECT_EQ(player.TakeResidenceEstate, nullptr);
}

TEST_P(PlaceTest, OpeningABankAccountGivesTheNextRequestThreeFreshPlays) {
    // Uses up the plays and lowers the factor first; otherwise values that were never reset would
    // look the same as fresh ones.
    store->UpdatePlayer({.bankAccountMiniGamePlayCount = 0, .bankAccountOperationFactor = 0.25F});
    store->UpdatePlayer({.takeBankAccountId = 1, .isTakeBankAccount = true});
    // The request gives no plays and no factor, so those read back are the ones left by opening
    // account 1.
    const auto player =
        AfterRestart({.takeBankAccountId = 2, .isTakeBankAccount = false, .bankAccountRequestTime = later});
    EXPECT_EQ(player.BankAccount->BankAccountId, 1);
    // Always 3 for a bank account, although the catalogue allows 5, which the residence does
    // follow.
    EXPECT_EQ(player.TakeBankAccount->MiniGamePlayCount, 3);
    EXPECT_EQ(player.TakeBankAccount->OperationFactor, 1);
}

TEST_P(PlaceTest, AWaitFinishedWithGoldStaysFinished) {
    store->UpdatePlayer({.takeResidenceEstateId = 1,
                         .isTakeResidenceEstate = false,
                         .residenceEstateRequestTime = later,
                         .takeBankAccountId = 1,
                         .isTakeBankAccount = false,
                         .bankAccountRequestTime = later});
    // Earlier than the request times just stored and earlier than the start of the test's clock.
    const auto longAgo = start.AddSeconds(-5000);
    // Gives the times alone. The pending residence and account must stay pending, and the earlier
    // times must be kept as they are, neither refused for being older than the stored ones nor
    // moved up to the present.
    const auto player = AfterRestart({.residenceEstateRequestTime = longAgo, .bankAccountRequestTime = longAgo});
    EXPECT_EQ(player.TakeResidenceEstate->TakeRequestTime, longAgo);
    EXPECT_EQ(player.TakeBankAccount->TakeRequestTime, longAgo);
}

}  // namespace
}  // namespace Korvel::Data
