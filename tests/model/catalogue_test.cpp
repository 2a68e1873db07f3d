// The catalogue's lookups, and the content that its loader refuses.
#include "support/catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/records.h"
#include "platform/files.h"

namespace Korvel::EditorDataObject {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Education keeps its key in EducationId, so it needs its own overload. For an EducationPtr both
// functions match equally well, and the one that is no template wins.
int IdOf(const EducationPtr& education) {
    return education->EducationId;
}

int IdOf(const auto& record) {
    return record->Id;
}

std::vector<int> Ids(const auto& records) {
    std::vector<int> ids;
    for (const auto& record : records) ids.push_back(IdOf(record));
    return ids;
}

class Catalogue : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each starts with a catalogue loaded
    // afresh and may change what it gets from it.
    std::unique_ptr<EditorDataObjectController> catalogue = Testing::LoadFixtureCatalogue();
};

TEST_F(Catalogue, ListsAreFilteredAndKeepTheDesignersOrder) {
    EXPECT_THAT(Ids(catalogue->GetAllEmployees(CountryType::Turkey)), ElementsAre(101, 102));
    EXPECT_THAT(Ids(catalogue->GetAllCars()), ElementsAre(1, 2, 101));
    EXPECT_THAT(catalogue->GetAllCharities(CountryType::Japan), IsEmpty());
    // The repeated 3 counts once and the unknown 99 is skipped without an error. The result comes
    // as 1, 3 and not in the order of the request.
    EXPECT_THAT(Ids(catalogue->GetEducationByIds({3, 1, 3, 99})), ElementsAre(1, 3));
    EXPECT_THAT(
        Ids(catalogue->GetAllEducations(CountryType::Iran, EducationLevelCategory::TahsilateMadreseVaDaneshgah)),
        ElementsAre(1, 3));
    EXPECT_THAT(Ids(catalogue->GetAllEstates(CountryType::Iran, EsateType::Maskooni)), ElementsAre(3, 8));
    EXPECT_THAT(Ids(catalogue->GetAllResidenceEstates(CountryType::Iran)), ElementsAre(1, 2, 3));
    // An empty country leaves that filter open: 101 is not among Iran's residences above, yet it
    // is listed here beside 2.
    EXPECT_THAT(Ids(catalogue->GetAllResidenceEstates({}, EsateType::Hotel)), ElementsAre(2, 101));
    EXPECT_EQ(catalogue->GetCarById(99), nullptr);
}

TEST_F(Catalogue, BusinessesAreGroupedAndFoundByKind) {
    // Grouped by kind and not sorted by id: company 13 leads, the stores 11 and 111 stand
    // together, and factory 14 closes the list.
    EXPECT_THAT(Ids(catalogue->GetAllBusinesses()), ElementsAre(13, 11, 111, 12, 14));
    EXPECT_THAT(Ids(catalogue->GetAllBusinesses(CountryType::Iran, 10)), ElementsAre(11));
    EXPECT_THAT(catalogue->GetAllBusinesses({}, 40), IsEmpty());
    EXPECT_EQ(catalogue->GetFactoryBusinessById(14)->JobType(), JobType::Factory);
    EXPECT_EQ(catalogue->GetFactoryBusinessById(14)->EstateType(), EsateType::Karkhaneh);
    // Id 11 exists, but as a store. The lookup by kind returns null for it instead of a business
    // of the wrong kind.
    EXPECT_EQ(catalogue->GetFactoryBusinessById(11), nullptr);
}

TEST_F(Catalogue, RowsAreLinkedAndLeftOutKeysTakeTheirDefaults) {
    const auto company = catalogue->GetCompanyBusinessById(13);
    ASSERT_THAT(Ids(company->Educations), ElementsAre(1, 3));
    EXPECT_THAT(Ids(company->Educations[1]->PrerequisiteEducations), ElementsAre(1));
    EXPECT_EQ(company->Picture, "emoji/office-building");
    EXPECT_THAT(Ids(catalogue->GetCarById(101)->Country->PreRequestEducations), ElementsAre(1));

    const auto charity = catalogue->GetCharityById(1);
    // One list links both sorts of job, here store 11 and employee 1, and keeps the order in which
    // the row names them. GetEducationByIds, in contrast, does not follow its argument's order.
    ASSERT_THAT(Ids(charity->AccountantJobs), ElementsAre(11, 1));
    EXPECT_EQ(charity->AccountantJobs[0]->JobType(), JobType::Store);
    EXPECT_EQ(charity->AccountantJobs[0]->Picture, "emoji/hamburger");

    const auto licence = catalogue->GetEducationById(2);
    EXPECT_TRUE(licence->HasQuestion);
    EXPECT_EQ(licence->QuestionTotalSecond(), 50);
    EXPECT_EQ(licence->Level, 1);
    EXPECT_FALSE(catalogue->GetEducationById(1)->HasQuestion);

    const auto& goals = catalogue->AchievementLevelValue;
    EXPECT_THAT(goals.PlayerLevelLevels, ElementsAre(2, 3, 5));
    EXPECT_THAT(goals.EducationIdLevels, ElementsAre(1, 4, 3));
    EXPECT_EQ(goals.BuyAssetsLevels.at(2).Type, AssetType::Car);
}

TEST_F(Catalogue, ChangingAResultAtAnyDepthLeavesTheCatalogueAlone) {
    // The edits reach different depths: a field of the result, the city of a linked job, the
    // country of a linked education, and a level inside a listed achievement. A result that shared
    // one of these records with the catalogue would fail below.
    const auto changed = catalogue->GetCharityById(1);
    changed->GoodGradeCount = 0;
    changed->AccountantJobs[0]->City->Name.clear();
    changed->Educations[0]->Country->IsBuy = true;
    catalogue->GetAllAchievements()[0]->AchievementLevels[0]->IsDone = true;

    EXPECT_EQ(catalogue->GetCharityById(1)->GoodGradeCount, 2);
    EXPECT_EQ(catalogue->GetCityById(1)->Name, "تهران");
    EXPECT_FALSE(catalogue->GetCountryByType(CountryType::Iran)->IsBuy);
    EXPECT_FALSE(catalogue->GetAllAchievements()[0]->AchievementLevels[0]->IsDone);
}

TEST_F(Catalogue, CountriesComeByIdWithThePlayersTravelStateButNotTheirCash) {
    // Stands for what the player's save holds about country 2. Its cash is set to 900 so that the
    // zero expected below proves that it is not taken over.
    const auto stored = std::make_shared<DataObject::Country>();
    stored->Id = 2;
    stored->IsBuy = true;
    stored->VisaOperationFactor = 0.5f;
    stored->PlayerCash = 900;

    const auto countries = catalogue->GetAllCountries({stored});
    // Sorted by id: Japan, with id 3, is row 4 of countries.json but comes third here.
    ASSERT_THAT(Ids(countries), ElementsAre(1, 2, 3, 100));
    EXPECT_TRUE(countries[1]->IsBuy);
    EXPECT_EQ(countries[1]->VisaOperationPeriod(), 15);
    EXPECT_EQ(countries[1]->PlayerCash, 0);
    EXPECT_FALSE(countries[2]->IsBuy);
}

// A copy of the fixture to spoil.
class CatalogueCopy {
public:
    CatalogueCopy() {
        // The folder member is built before this body runs, so its path is ready to receive the
        // files. The shared fixture itself is not written to.
        std::filesystem::copy(Testing::Fixture("catalogue"), folder_.Path(), std::filesystem::copy_options::recursive);
    }

    std::filesystem::path operator/(const std::string& file) const { return folder_.Path() / file; }

    void Replace(const std::string& file, const std::string& from, const std::string& to) const {
        // Only the first match is replaced, so the text must be chosen to hit the intended row
        // first. If it is not found, find returns npos and replace throws std::out_of_range, so a
        // case that no longer fits the fixture fails instead of passing unnoticed.
        std::string text = Platform::ReadFile(*this / file);
        Platform::WriteFile(*this / file, text.replace(text.find(from), from.size(), to));
    }

    std::string Refusal() const {
        // Loads the folder from scratch on each call, so it judges the files as they are at that
        // moment. An exception of another type is not caught and fails the test.
        try {
            const EditorDataObjectController catalogue(folder_.Path());
            return "accepted";
        } catch (const CatalogueError& error) {
            return error.what();
        }
    }

private:
    Platform::TemporaryFolder folder_;
};

// A listed country is made ready by its row and its folder alone, here with its own music and bank pictures.
TEST(CatalogueLoader, ACountryMadeReadyBringsItsOwnMusicAndBankPictures) {
    const CatalogueCopy copy;
    copy.Replace("countries.json", R"("Type": "Japan",)",
                 R"("Type": "Japan", "IsReady": true, "Music": "music/Japan",)");
    // Without an overwrite option, copying onto an existing file is an error, so this second
    // fixture may only add files to the copy.
    std::filesystem::copy(Testing::Fixture("ready_country"), copy / "", std::filesystem::copy_options::recursive);
    const EditorDataObjectController catalogue(copy / "");
    const CountryPtr japan = catalogue.GetCountryByType(CountryType::Japan);
    EXPECT_TRUE(japan->IsReady);
    EXPECT_EQ(japan->Music, "music/Japan");
    EXPECT_EQ(japan->BankPictures, (std::map<BankType, std::string>{{BankType::HSBC_UAE, "emoji/cherry-blossom"}}));
    ASSERT_EQ(catalogue.GetAllBankAccounts(CountryType::Japan).size(), 1U);
    EXPECT_EQ(catalogue.GetAllBankAccounts(CountryType::Japan).front()->BankAccountId, 301);

    const CountryPtr turkey = catalogue.GetCountryByType(CountryType::Turkey);
    EXPECT_EQ(turkey->Music, "");
    EXPECT_THAT(turkey->BankPictures, IsEmpty());
    // Turns the first closing bracket into a second row for the same bank. Rows are counted from
    // one, hence row 2 in the refusal.
    copy.Replace("japan/banks.json", "]", R"(, {"Bank": "HSBC_UAE", "Picture": "emoji/bank"}])");
    EXPECT_THAT(copy.Refusal(), HasSubstr("japan/banks.json, row 2"));
    EXPECT_THAT(copy.Refusal(), HasSubstr(R"(duplicate "Bank")"));
}

TEST(CatalogueLoader, RefusesBadContentNamingFileRowAndFault) {
    const struct {
        // Each case makes one edit to one file. 3000000000 is a whole number but exceeds
        // 2147483647, the largest 32-bit int. Changing business 12 to 102 collides with an
        // employee in Turkey, so jobs share their ids across kinds and countries, whereas a
        // charity in Iran may not name education 101, which belongs to another country.
        std::string file;
        std::string from;
        std::string to;
        // The text that must follow the file's name directly in the message. For the cycle in
        // educations.json, 3 already needs 1 and the edit makes 1 need 3, so the message walks the
        // loop back to its start.
        std::string refusal;
    } cases[] = {
        {"iran/employees.json", "Negahban", "Negahbaan", R"(, row 2 (id 2): "Type" has the unknown name "Negahbaan")"},
        {"iran/employees.json", R"("Level")", R"("Levle")", R"(, row 4 (id 4): unknown key "Levle")"},
        {"iran/employees.json", R"("Price": 500,)", "", R"(, row 1 (id 1): "Price" is missing)"},
        {"iran/employees.json", "500,", "-500,", R"(, row 1 (id 1): "Price" must be a whole number)"},
        {"iran/employees.json", R"("Level": 2)", R"("Level": 3000000000)",
         R"(, row 4 (id 4): "Level" must be a whole)"},
        {"iran/employees.json", "[2]", "[99]", R"(, row 5 (id 5): "EducationIds" names 99, which is no education)"},
        {"iran/employees.json", R"("CityId": 5)", R"("CityId": 6)", R"(, row 4 (id 4): "CityId" names 6)"},
        {"iran/employees.json", "},", "}", ": [json.exception.parse_error"},
        {"iran/businesses.json", "FastFood", "Najari", R"(, row 1 (id 11): "Type" has the unknown name)"},
        {"iran/businesses.json", R"("Id": 12)", R"("Id": 102)", ", row 2 (id 102): duplicate id"},
        {"turkey/cars.json", "101", "2", ", row 1 (id 2): duplicate id"},
        {"turkey/cars.json", "101", "0", ", row 1 (id 0): ids start at 1"},
        {"turkey/cars.json", "[", "[7,", ", row 1: must be an object"},
        {"iran/estates.json", R"(, "KorvelSafeCapacity": 30000)", "", ", row 1 (id 1): a residence needs"},
        {"iran/charities.json", "[11, 1]", "[11, 77]", R"(, row 1 (id 1): "AccountantJobIds" names 77)"},
        {"iran/charities.json", "[1]", "[101]", R"(, row 1 (id 1): "EducationIds" names 101)"},
        {"iran/educations.json", R"("QuestionCount": 5)", R"("QuestionCount": 3)", ", row 2 (id 2), Quiz: too few"},
        {"iran/educations.json", "1000}", R"(1000, "EducationIds": [3]})",
         ", row 3 (id 3): prerequisite cycle: education 1 needs 3 needs 1"},
        {"countries.json", "[1]", "[101]", ", row 2 (id 2): prerequisite cycle: education 101 needs 101"},
        {"countries.json", "Japan", "Turkey", R"(, row 4 (id 3): duplicate "Type")"},
        {"countries.json", "Iran", "China", ": the home country must be Iran, with id 1"},
        {"countries.json", R"("Id": 1,)", R"("Id": 9,)", ": the home country must be Iran, with id 1"},
        {"tuning.json", R"("DefaultCash")", R"("DefaultPlayerCountryId")",
         R"(, Player: "DefaultPlayerCountryId" must)"},
        {"tuning.json", "500", "0", R"(, Korvel: "GoldPrice" must be positive)"},
        {"pictures.json", R"("Id": 2)", R"("Id": 9)", ": the default avatar 2 is missing"},
        {"achievements.json", R"("Car", "Id": 1)", R"("Car", "Id": 9)",
         R"(, row 10 (id 10), Levels, row 3, Goal: "Id" names 9)"},
    };
    for (const auto& [file, from, to, refusal] : cases) {
        // A new copy for each case, so that the edits do not add up and one refusal cannot hide
        // another.
        const CatalogueCopy copy;
        copy.Replace(file, from, to);
        EXPECT_THAT(copy.Refusal(), HasSubstr(file + refusal));
    }
}

TEST(CatalogueLoader, ACountrysFileMayBeMissingButNotMisnamed) {
    const CatalogueCopy copy;
    // A wrong name must not pass for a missing file, or a typing error would quietly empty a list.
    std::filesystem::rename(copy / "turkey/cars.json", copy / "turkey/car.json");
    EXPECT_THAT(copy.Refusal(), HasSubstr("turkey/car.json: unknown file"));
    std::filesystem::remove(copy / "turkey/car.json");
    EXPECT_EQ(copy.Refusal(), "accepted");
    std::filesystem::remove(copy / "countries.json");
    EXPECT_THAT(copy.Refusal(), HasSubstr("countries.json: the file is missing"));
}

}  // namespace
}  // namespace Korvel::EditorDataObject
