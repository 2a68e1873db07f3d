// What the screens take for granted in the packaged catalogue. The loader itself refuses bad and repeated ids.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "model/catalogue/editor_data_object_controller.h"
#include "model/records.h"
#include "support/test_environment.h"

namespace Korvel {
namespace {

class PackagedCatalogue : public testing::Test {
protected:
    Testing::TestEnvironment environment;
    EditorDataObject::EditorDataObjectController catalogue{environment.Environment.AssetFolder / "catalogue"};
};

TEST_F(PackagedCatalogue, ListsEveryCountryButThatOfEvents) {
    EXPECT_EQ(catalogue.GetCountryById(PlayerDefaults().DefaultPlayerCountryId)->Type, CountryType::Iran);
    const auto types = EnumHelper::GetEnums<CountryType>();
    EXPECT_EQ(catalogue.GetAllCountries().size(), types.size());
    for (const CountryType type : types) {
        const auto country = catalogue.GetCountryByType(type);
        ASSERT_TRUE(country);
        EXPECT_EQ(country->IsVisible, type != CountryType::Event) << country->Name();
    }
}

// A country that is ready has music of its own and a picture for each bank that it has accounts in.
TEST_F(PackagedCatalogue, EachReadyCountryHasItsMusicAndItsBankPictures) {
    const auto& assets = environment.Environment.AssetFolder;
    for (const CountryType type : EnumHelper::GetEnums<CountryType>()) {
        const auto country = catalogue.GetCountryByType(type);
        if (!country->IsReady || type == CountryType::Event) continue;
        SCOPED_TRACE(country->Name());
        EXPECT_TRUE(std::filesystem::exists(assets / (country->Music + ".wav"))) << country->Music;
        for (const auto& account : catalogue.GetAllBankAccounts(type)) {
            ASSERT_TRUE(country->BankPictures.contains(account->Bank)) << account->BankName();
            EXPECT_TRUE(std::filesystem::exists(assets / (country->BankPictures.at(account->Bank) + ".svg")));
        }
    }
}

// The profile finds the player's city by the number of the province.
TEST_F(PackagedCatalogue, EachProvinceHasACityOfItsNumber) {
    for (int id = 1; id <= 31; ++id) {
        const auto city = catalogue.GetCityById(id);
        EXPECT_TRUE(city && city->State == static_cast<IranState>(id)) << id;
    }
}

TEST_F(PackagedCatalogue, HasAvatarsForBothGendersAndSixMemoryCards) {
    const auto& avatars = catalogue.PlayerAvatarSprites;
    for (const auto& [id, gender] : {std::pair{1, GenderType::Male}, std::pair{2, GenderType::Female}}) {
        EXPECT_TRUE(
            std::ranges::any_of(avatars, [&](const auto& one) { return one.Id == id && one.GenderType == gender; }));
        EXPECT_GE(std::ranges::count_if(avatars, [&](const auto& one) { return one.GenderType == gender; }), 6);
    }
    // The board has twelve places.
    std::set<std::string> cards;
    for (const auto& card : catalogue.MiniGameImageGuessImages) EXPECT_TRUE(cards.insert(card.Sprite).second);
    EXPECT_EQ(cards.size(), 6u);
}

TEST_F(PackagedCatalogue, EachKindOfAchievementHasThreeLevels) {
    const auto achievements = catalogue.GetAllAchievements();
    EXPECT_EQ(achievements.size(), EnumHelper::GetEnums<AchievementType>().size());
    for (const auto& achievement : achievements)
        EXPECT_EQ(achievement->AchievementLevels.size(), 3u) << achievement->Name;

    // The rules give the third level to whoever enrols for the car licence, as the first two to whoever asks for the
    // document, so each level must promise no more than the request.
    using enum PlayerCardType;
    EXPECT_THAT(catalogue.AchievementLevelValue.RequestPlayerCardLevels,
                testing::ElementsAre(BirthCertificate, NationalCard, DrivingLicence));
    const auto documents = std::ranges::find_if(
        achievements, [](const AchievementPtr& each) { return each->Type == AchievementType::RequestNationalCard; });
    ASSERT_NE(documents, achievements.end());
    for (const auto& level : (*documents)->AchievementLevels)
        EXPECT_THAT(level->Description, testing::StartsWith("درخواست ")) << level->Level;
    EXPECT_TRUE(std::ranges::any_of(catalogue.GetAllEducations(CountryType::Iran), [](const EducationPtr& degree) {
        return degree->Field == EducationField::RanandegiMashin && degree->HasQuestion &&
               degree->QuestionCategory == EducationQuestionCategory::AieenNamehMashin;
    }));
}

// The tutorial leads from the first guest house to the profile, and from the status bar to the first charity.
TEST_F(PackagedCatalogue, IranHasWhatTheTutorialShows) {
    const auto guestHouses = catalogue.GetAllResidenceEstates(CountryType::Iran, EsateType::MosaferKhaneh);
    ASSERT_FALSE(guestHouses.empty());
    EXPECT_TRUE(guestHouses.front()->IsBirthCertificateCardRequired);
    EXPECT_EQ(catalogue.GetAllCharities(CountryType::Iran).size(), 4u);
}

}  // namespace
}  // namespace Korvel
