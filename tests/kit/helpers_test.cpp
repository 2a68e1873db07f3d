// Conversions, enumeration texts and file helpers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/convertor.h"
#include "kit/enum_helper.h"
#include "kit/file_helper.h"
#include "support/test_environment.h"

namespace Tavrin::Core {
namespace {

using testing::ElementsAre;

// Pins down what the helpers return for input they cannot read, and what they leave untouched when
// they fail. Plain conversions answer with -1 or false, the nullable ones with nullopt, and a few
// calls throw. Callers depend on these values, so the odd cases matter more than the ordinary
// ones.
TEST(ConvertorTest, UnreadableNumbersGiveMinusOne) {
    // Blanks around a number and a single sign are accepted, but the whole text has to be a
    // number. 2147483648 is one more than an int holds.
    const std::pair<const char*, int> cases[] = {{"12", 12},  {" 12\t", 12}, {"+7", 7},   {"-3", -3},        {"", -1},
                                                 {"12x", -1}, {"+-3", -1},   {"1.5", -1}, {"2147483648", -1}};
    for (const auto& [text, number] : cases) EXPECT_EQ(Convertor::ToInt(text), number) << text;
    EXPECT_EQ(Convertor::ToLong("2147483648"), 2'147'483'648);
    // 40000 is above 32767, the most a short holds. Unlike -1, nullopt cannot be mistaken for a
    // number that was read.
    EXPECT_EQ(Convertor::ToShortNullable("40000"), std::nullopt);
    EXPECT_EQ(Convertor::ToFloat("0.125"), 0.125F);
    EXPECT_EQ(Convertor::ToFloat("nan"), -1);
    // Cuts towards zero, where rounding down would give -4.
    EXPECT_EQ(Convertor::FloatToInt(-3.9F), -3);
    // A plain cast of a value this large would be undefined, so the range has to be checked first.
    EXPECT_EQ(Convertor::FloatToInt(1e20F), -1);
}

TEST(ConvertorTest, ReadsFlagsTimesIdsAndDigits) {
    EXPECT_FALSE(Convertor::ToBoolian("TRUE"));
    // The nullable form ignores case where the plain one does not, and it treats "1" as
    // unreadable.
    EXPECT_EQ(Convertor::ToBoolianNullable("TRUE"), true);
    EXPECT_EQ(Convertor::ToBoolianNullable("1"), std::nullopt);
    // One day of 86'400 seconds and 5 more. The text is taken as UTC.
    EXPECT_EQ(Convertor::ToDateTime("1970-01-02 00:00:05"), Convertor::UnixTimeStampToUTCDateTime(86'405));
    EXPECT_EQ(Convertor::ToDateTimeNullable("1970-13-02"), std::nullopt);
    EXPECT_EQ(Convertor::ToGuid("00000000-0000-0000-0000-0000000000fF").back(), 255);
    // The right number of digits, but g is not hexadecimal.
    EXPECT_EQ(Convertor::ToGuidNullable(std::string(32, 'g')), std::nullopt);
    EXPECT_EQ(Convertor::PersianNumberToEnglishNumber("سال ۱۳۹۰"), "سال 1390");
    // The bytes are UTF-16 with the low byte first. The second character lies above U+FFFF and
    // becomes the pair D83D DE00.
    EXPECT_THAT(Convertor::ToBytes("\u0628\U0001F600"), ElementsAre(0x28, 0x06, 0x3D, 0xD8, 0x00, 0xDE));
}

// Fig is declared before Date but has the larger value, so declaration order and value order can
// be told apart.
enum class Fruit { None, Fig = 20, Date = 10, Plum = 30 };

// The unnamed parameter only selects the overload for this enumeration. The table is static, so
// the returned reference stays valid.
const auto& EnumMembers(Fruit) {
    static constexpr EnumMember<Fruit> members[] = {{Fruit::None, "None"},
                                                    {Fruit::Fig, "Fig", "sweet"},
                                                    {Fruit::Date, "Date", "dry"},
                                                    {Fruit::Plum, "Plum", "sweet"}};
    return members;
}

TEST(EnumHelperTest, ListsDescribedMembersInDeclarationOrder) {
    // None has no description and is therefore left out.
    EXPECT_THAT(EnumHelper::GetEnums<Fruit>(), ElementsAre(Fruit::Fig, Fruit::Date, Fruit::Plum));
    EXPECT_EQ(EnumHelper::GetEnumDescription(static_cast<Fruit>(5)), "");
    // Fig and Plum share this description, and the first one declared wins.
    EXPECT_EQ(EnumHelper::GetEnumByDescription<Fruit>("sweet"), Fruit::Fig);
    // An unknown description gives None and does not throw.
    EXPECT_EQ(EnumHelper::GetEnumByDescription<Fruit>("sour"), Fruit::None);
    EXPECT_EQ(EnumHelper::GetEnumByName<Fruit>("Date"), Fruit::Date);
    EXPECT_THROW(EnumHelper::GetValuesWithDescriptions<Fruit>(), std::invalid_argument);
}

TEST(FileHelperTest, NeitherAnEmptyStreamNorAMissingAssetReplacesAFile) {
    const Testing::TestEnvironment environment;
    const auto path = environment.DataFolder / "file";
    int finished = 0;
    FileHelper::SaveStreamToFile(path, "kept");
    // An empty stream must not cut the existing file down to nothing.
    FileHelper::SaveStreamToFile(path, "");
    // The missing asset throws, the target keeps its content and the callback is not run.
    EXPECT_ANY_THROW(FileHelper::SaveStreamingAssetsFile("no such asset", path, [&] { ++finished; }));
    EXPECT_EQ(FileHelper::GetFileContent(path), "kept");
    EXPECT_EQ(finished, 0);

    FileHelper::SaveStreamingAssetsFile("settings.json", path, [&] { ++finished; });
    EXPECT_THAT(FileHelper::GetFileContent(path), testing::HasSubstr("BaseURL"));
    // The callback has run by the time the call returns, so nothing needs to be waited for.
    EXPECT_EQ(finished, 1);
}

TEST(FileHelperTest, TakesNamesAndByteListsApart) {
    // An unreadable item becomes -1, stored as the byte 255, and 300 keeps only its low byte: 300
    // - 256 = 44.
    EXPECT_THAT(FileHelper::ConvertStringToBinary("1,x,300"), ElementsAre(1, 255, 44));
    EXPECT_THAT(FileHelper::ConvertStringToBinary(""), testing::IsEmpty());
    // At most three characters after the last dot are kept.
    EXPECT_EQ(FileHelper::GetFileExtension("a.b.jpeg"), "jpe");
    EXPECT_EQ(FileHelper::GetFileName("a/b/c.png"), "c.png");
    EXPECT_EQ(FileHelper::GetFileName("c.png"), "c.png");
}

}  // namespace
}  // namespace Tavrin::Core
