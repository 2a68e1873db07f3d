// The shared enumerations' tables.
#include "model/enums.h"

#include <gtest/gtest.h>

namespace Korvel {
namespace {

TEST(Enums, ARowGivesItsNumberNameAndText) {
    EXPECT_EQ(static_cast<int>(CountryType::Event), 1000);
    EXPECT_EQ(EnumHelper::GetEnumByName<CompanyType>("PakhshLavazemArayeshi"), static_cast<CompanyType>(31));
    EXPECT_EQ(EnumHelper::GetEnumDescription(CountryType::Turkey), "ترکیه");
    EXPECT_EQ(EnumHelper::GetEnumDescription(EmployeeLocation::Khali), "");
    // A number outside the table gives an empty text, just as a row without one does.
    EXPECT_EQ(EnumHelper::GetEnumDescription(static_cast<GenderType>(-1)), "");
}

TEST(Enums, EveryBrandHasATextAndTheProvincePickerOpensWithItsPrompt) {
    EXPECT_EQ(EnumHelper::GetEnums<BrandType>().size(), 81u);
    const auto provinces = EnumHelper::GetValuesWithDescriptions<IranState>();
    // The 31 provinces and the prompt, which is a value of the enumeration itself. Each pair holds
    // the text first.
    ASSERT_EQ(provinces.size(), 32u);
    EXPECT_EQ(provinces.front().first, "انتخاب کن");
}

}  // namespace
}  // namespace Korvel
