// Persian shaping and the number texts.
#include "kit/fa.h"

#include <gtest/gtest.h>

#include <tuple>

#include "kit/ui_rtl_text.h"
#include "platform/utf8.h"

namespace Korvel::Fa {
namespace {

// Checks how Persian text is turned into joined letter forms in visual order, and how prices,
// names, times and measures are put into words. Most expectations are themselves built with
// ToFaString, so the table of this first test, which spells out the code points, is what the
// others rest on. In visual order the last letter of a Persian line comes first: three joined
// letters give final, medial and initial form.
TEST(FaTest, JoinsLettersAndReversesLines) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Level 12.", "Level 12."},
        {" ب", "\u0628 "},
        {"ببب", "\uFE90\uFE92\uFE91"},
        // Alef never joins the next letter, and lam with alef makes no ligature.
        {"ابب", "\uFE90\uFE91\uFE8D"},
        {"سلام", "\u0645\uFE8E\uFEE0\uFEB3"},
        {"پی", "\uFBFD\uFB58"},
        // An Arabic variant takes its presentation form even when it stands alone.
        {"\u064A", "\uFEF1"},
        {"ب\u200Cب", "\u0628\u200C\u0628"},
        {"بب 12", " 12\uFE90\uFE91"},
        {"۱۲", "۲۱"},
        {"a\r\nب\rc\n\nd\n", "a\n\u0628\nc\n\nd"},
    };
    // Lines without Persian stay as they are. Latin digits keep their order inside a reversed line
    // while Persian digits are turned round, all line endings become \n, and a closing one is
    // dropped.
    for (const auto& [logical, visual] : cases) EXPECT_EQ(ToFaString(logical), visual) << logical;
    // RtlFix takes isolated Arabic forms in reading order and gives the same result as the Persian
    // letters.
    EXPECT_EQ(RtlFix("\uFED9\uFEF1 \uFE83"), ToFaString("کی آ"));
}

TEST(FaTest, ScalesAndRoundsPrices) {
    // Amounts count thousands, so 1000 is one million, and the word changes at each further factor
    // of 1000. Negative amounts are not scaled. The coarse text has up to 3 decimals and the fine
    // one up to 6: 1'000'500 is 1.0005, which the coarse text rounds up to 1.001. Rounding does
    // not change the word: 999'999'999'999'999 becomes 1000 of the last unit.
    const std::tuple<std::int64_t, std::string, std::string, std::string> cases[] = {
        {-2500, "-2500", "-2500", "هزار"},
        {0, "0", "0", "هزار"},
        {999, "999", "999", "هزار"},
        {1000, "1", "1", "میلیون"},
        {1050, "1.05", "1.05", "میلیون"},
        {1'234'567, "1.235", "1.234567", "میلیارد"},
        {1'000'500, "1.001", "1.0005", "میلیارد"},
        {20'000'000'499, "20", "20", "هزار میلیارد"},
        {999'999'999'999'999, "1000", "1000", "میلیون میلیارد"},
    };
    for (const auto& [amount, coarse, fine, word] : cases) {
        EXPECT_EQ(ToFaPriceInOneLine(amount, "لیر"), ToFaString(word + " لیر") + " " + coarse);
        EXPECT_EQ(ToFaPriceInOneLineWithoutToman(amount), ToFaString(word) + " " + fine);
        EXPECT_EQ(ToFaShortPrice(amount), ToFaString(word) + " " + coarse);
        // The two-line form uses the fine number, puts it on top and names the currency below.
        EXPECT_EQ(ToFaPriceInTwoLine(amount), fine + "\n" + ToFaString(word + " تومان"));
    }
    // One past the largest amount in the table there is no word left, and the text is empty.
    EXPECT_EQ(ToFaPriceInOneLine(1'000'000'000'000'000), "");
    EXPECT_EQ(ToFaShortPrice(1'000'000'000'000'000), "");
}

TEST(FaTest, JoinsANamesPartsWithTheEzafeAfterALongVowel) {
    // A part that ends in alef or vav gets a yeh when another part follows. Empty parts are
    // skipped and leave no double space.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"ساعت طلا", "رولکس", "", "ساعت طلای رولکس"},
        {"دکترا", "مدیریت", "", "دکترای مدیریت"},
        {"راننده خودرو", "شرکت", "اوبر", "راننده خودروی شرکت اوبر"},
        {"نگهبان", "", "شهرداری", "نگهبان شهرداری"},
        {"کیف پول", "چرم", "", "کیف پول چرم"},
        {"", "سوپرمارکت", "", "سوپرمارکت"},
    };
    for (const auto& [first, second, third, name] : cases) EXPECT_EQ(JoinName({first, second, third}), name);
}

TEST(FaTest, AsksForThePlayersCurrencyWhileItsSourceLives) {
    {
        // Lives only to the end of this block. After that the default currency is back.
        const CurrencySource source([] { return "یورو"; });
        EXPECT_EQ(ToFaPriceInOneLine(5), ToFaPriceInOneLine(5, "یورو"));
    }
    EXPECT_EQ(ToFaPriceInOneLine(5), ToFaPriceInOneLine(5, "تومان"));
}

TEST(FaTest, WritesTimesAndMeasures) {
    // Hours run on past 24, and negative times show as zero. Seconds are cut, but only after
    // rounding to about a millisecond: 59.999 stays 59, while 59.9996 becomes a full minute.
    const std::pair<double, const char*> times[] = {{3661, "01:01:01"},    {90'000, "25:00:00"},
                                                    {-5, "00:00:00"},      {59.999, "00:00:59"},
                                                    {59.9996, "00:01:00"}, {360'000, "100:00:00"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(ToHMSTime(seconds), text);
    EXPECT_EQ(ToMonth(12), ToFaString("ماه") + " 12");
    EXPECT_EQ(ToMeter(80), ToFaString("متر") + " 80");
    EXPECT_EQ(ToLevel(3), "3 " + ToFaString("سطح"));
    // The thousands are written out: -12 becomes -12000.
    EXPECT_EQ(ToHezar(-12), "-12000");
}

TEST(FaTest, AWrappedTextKeepsItsLinesInReadingOrder) {
    // A width of 6 at one unit per character: the first two words take 5, and the third would make
    // it 8.
    Tavrin::Core::CustomControls::UIRTLText text(
        6, [](std::string_view line) { return static_cast<float>(Platform::Utf8Length(line)); });
    text.SetText("یک دو سه\nچهاردهمین پنج");
    // Lines are broken before they are reversed, otherwise the first words would end up on the
    // last line. A word longer than the width gets a line of its own, and the space at a break
    // stays on the upper line.
    EXPECT_EQ(text.Text(), ToFaString("یک دو \nسه\nچهاردهمین \nپنج"));
}

}  // namespace
}  // namespace Korvel::Fa
