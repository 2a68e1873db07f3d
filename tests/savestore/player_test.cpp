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
    EXPECT_EQ(player.LastDailyChanceTime, start.AddSeconds(-86'400));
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

    catalogue->Player.DefaultGoldCount = 77;
    Restart();
    EXPECT_EQ(store->GetPlayerDataObject().GoldCount, 10);
}

TEST_F(PlayerTest, AnUpdateWritesOnlyWhatItGives) {
    store->UpdatePlayer({});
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
    EXPECT_EQ(Saved("Player_"), (Texts{{"KorvelServer_PlayerId", "p7"},
                                       {"Nickname", ""},
                                       {"FirstName", "آرش"},
                                       {"BirthCertificateNumber", "12"},
                                       {"NationalCardRequestTime", LaterText},
                                       {"NationalCardOperationFactor", "0.25"},
                                       {"HasPassport", "1"},
                                       {"CityId", "5"},
                                       {"IsTakeFirstJob", "1"}}));

    store->UpdatePlayer({.state = IranState::Esfahan});
    Restart();
    const auto player = store->GetPlayerDataObject();
    EXPECT_EQ(player.FirstName, "آرش");
    EXPECT_EQ(player.NationalCardRequestTime, later);
    EXPECT_EQ(player.NationalCardOperationFactor, 0.25F);
    EXPECT_EQ(player.State, IranState::Esfahan);
    EXPECT_EQ(player.City->CityId, 5);
}

TEST_F(PlayerTest, DamagedValuesAreReportedAndKeptAndTheGameStillLoads) {
    store->GetPlayerDataObject();
    for (const char* key :
         {"Player_GoldCount", "Player_CountryId", "Player_HasPassport", "Player_PassportRequestTime"}) {
        Preferences().Set(Encrypt(key), "damaged");
    }
    Put("Player_", {{"NationalCardRequestTime", "-1"}, {"IsRegister", "2"}});
    const auto before = Preferences().All();
    Clock.Set(later);
    Restart();

    const auto player = store->GetPlayerDataObject();
    EXPECT_EQ(player.GoldCount, -1);
    EXPECT_EQ(player.Country->Type, CountryType::Iran);
    EXPECT_EQ(player.Cash, 500);
    EXPECT_FALSE(player.HasPassport);
    EXPECT_TRUE(player.IsRegister);
    EXPECT_EQ(player.PassportRequestTime, later);
    EXPECT_EQ(player.NationalCardRequestTime, later);
    EXPECT_EQ(TakeFailures().size(), 4U);
    EXPECT_EQ(Preferences().All(), before);
}

TEST_F(PlayerTest, EachCountryKeepsItsOwnCashAndLevel) {
    store->UpdatePlayer({.cash = 1000, .level = 4});
    store->SavePlayerCountry(Turkey, {.isBuy = true});
    store->UpdatePlayer({.countryId = Turkey, .cash = 200});
    Restart();
    const auto abroad = store->GetPlayerDataObject();
    EXPECT_EQ(std::pair(abroad.Cash, abroad.Level), std::pair(std::int64_t{200}, 1));
    EXPECT_EQ(store->GetPlayerTotalCash(), 1200);

    store->UpdatePlayer({.countryId = 1});
    const auto home = store->GetPlayerDataObject();
    EXPECT_EQ(std::pair(home.Cash, home.Level), std::pair(std::int64_t{1000}, 4));
}

TEST_F(PlayerTest, ACountryWithoutARowStoresOnlyItsCounts) {
    store->UpdatePlayer({.countryId = Turkey, .cash = 700});
    EXPECT_EQ(Saved("Player_"), (Texts{{"CountryId", "2"}}));
    EXPECT_EQ(store->GetPlayerDataObject().Level, 0);

    store->UpdatePlayer({.paperKorvelCount = 3});
    store->UpdatePlayer({.countryId = 1, .paperKorvelCount = 4, .goodGradeCount = 9});
    Restart();
    EXPECT_EQ(store->GetPlayerDataObject().PaperKorvelCount, 4);
    EXPECT_EQ(store->GetPlayerDataObject().GoodGradeCount, 9);
    EXPECT_EQ(store->GetAllPaperKorvelCount(), 7);
}

TEST_F(PlayerTest, ACountrysRowIsMadeOnceWithAllItsCells) {
    Clock.Set(later);
    store->SavePlayerCountry(Turkey, {.isBuy = true, .visaMiniGamePlayCount = 1});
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
    for (const std::string place : {"ResidenceEstate", "BankAccount"}) {
        row["Player" + place + "Id_1"] = row["PlayerTake" + place + "Id_1"] = row["PlayerIsTake" + place + "_1"] = "0";
        row["PlayerTake" + place + "RequestTime_1"] = StartText;
    }
    for (const std::string operation : {"Visa", "PlayerResidenceEstate", "PlayerBankAccount"}) {
        row[operation + "MiniGamePlayLastTime_1"] = StartText;
        row[operation + "MiniGamePlayCount_1"] = "3";
        row[operation + "OperationFactor_1"] = "1";
    }
    EXPECT_EQ(Saved("Player_Player_Country_"), row);

    store->SavePlayerCountry(Turkey, {.hasVisa = true, .visaOperationFactor = 0.5F});
    row["HasVisa_1"] = "1";
    row["VisaOperationFactor_1"] = "0.5";
    EXPECT_EQ(Saved("Player_Player_Country_"), row);
    EXPECT_TRUE(store->GetAllPlayerCountries().at(0)->HasVisa);
}

// The parameter is the player's country.
class PlaceTest : public SaveStoreTest, public testing::WithParamInterface<int> {
protected:
    PlaceTest() {
        catalogue->Korvel.MiniGamePlayCountMax = 5;
        store->SavePlayerCountry(GetParam(), {});
        store->UpdatePlayer({.countryId = GetParam()});
    }

    DataObject::Player AfterRestart(const PlayerUpdate& update) {
        store->UpdatePlayer(update);
        Restart();
        return store->GetPlayerDataObject();
    }
};

INSTANTIATE_TEST_SUITE_P(HomeAndAbroad, PlaceTest, testing::Values(1, 2));

TEST_P(PlaceTest, TheOldResidenceIsKeptUntilTheNewOneIsTaken) {
    store->UpdatePlayer({.takeResidenceEstateId = 1, .isTakeResidenceEstate = true});
    auto player = AfterRestart({.takeResidenceEstateId = 2,
                                .isTakeResidenceEstate = false,
                                .residenceEstateRequestTime = later,
                                .residenceEstateOperationFactor = 0.5F});
    EXPECT_EQ(player.ResidenceEstate->Id, 1);
    ASSERT_NE(player.TakeResidenceEstate, nullptr);
    EXPECT_FALSE(player.TakeResidenceEstate->IsTake);
    EXPECT_EQ(player.TakeResidenceEstate->TakeRequestTime, later);
    EXPECT_EQ(player.TakeResidenceEstate->MiniGamePlayCount, 5);
    EXPECT_EQ(player.TakeResidenceEstate->OperationFactor, 0.5F);

    player = AfterRestart({.takeResidenceEstateId = 2, .isTakeResidenceEstate = true});
    EXPECT_EQ(player.ResidenceEstate->Id, 2);
    EXPECT_EQ(player.TakeResidenceEstate, nullptr);
}

TEST_P(PlaceTest, OpeningABankAccountGivesTheNextRequestThreeFreshPlays) {
    store->UpdatePlayer({.bankAccountMiniGamePlayCount = 0, .bankAccountOperationFactor = 0.25F});
    store->UpdatePlayer({.takeBankAccountId = 1, .isTakeBankAccount = true});
    const auto player =
        AfterRestart({.takeBankAccountId = 2, .isTakeBankAccount = false, .bankAccountRequestTime = later});
    EXPECT_EQ(player.BankAccount->BankAccountId, 1);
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
    const auto longAgo = start.AddSeconds(-5000);
    const auto player = AfterRestart({.residenceEstateRequestTime = longAgo, .bankAccountRequestTime = longAgo});
    EXPECT_EQ(player.TakeResidenceEstate->TakeRequestTime, longAgo);
    EXPECT_EQ(player.TakeBankAccount->TakeRequestTime, longAgo);
}

}  // namespace
}  // namespace Korvel::Data
