// AES, Base64 and UTF-8.
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/cipher.h"
#include "platform/utf8.h"

namespace Platform {
namespace {

constexpr char Key[] = "a key that is thirty-two bytes..";
constexpr char InitVector[] = "abcdefghijklmnop";

TEST(AesTest, AgreesWithTheOpensslCommand) {
    // The padding always adds something: empty text fills one block of 16 bytes, and text of
    // exactly 16 bytes takes two.
    const std::pair<std::string, std::string> cases[] = {
        {"", "f+GlndrgAd2yERq7SGQHDA=="},
        {"سلام", "kBETjRsRrMALybN0ofH2ug=="},
        {"exactly 16 bytes", "m6p53yKjKqUkLjhyMqsnTeeDLEVZ3OYw36UgDiS5XY4="},
    };
    for (const auto& [plain, cipher] : cases) {
        EXPECT_EQ(Base64Encode(AesEncrypt(plain, Key, InitVector)), cipher);
        EXPECT_EQ(AesDecrypt(Base64Decode(cipher).value(), Key, InitVector), plain);
    }
}

TEST(AesTest, RefusesBadInput) {
    // The last one is 16 bytes long, a whole block, so its length is right and only the padding
    // can give it away. Bad cipher text gives an empty result, while a key or vector of the wrong
    // length throws.
    for (const char* cipher : {"", "short", "wrong padding..."})
        EXPECT_FALSE(AesDecrypt(cipher, Key, InitVector)) << cipher;
    EXPECT_THROW(AesEncrypt("text", "short key", InitVector), std::invalid_argument);
    EXPECT_THROW(AesEncrypt("text", Key, "short"), std::invalid_argument);
}

TEST(Base64Test, ReadsEveryPaddingAndNothingMalformed) {
    // Lengths of 0, 1, 2 and 3 bytes end in no, two, one and no padding characters.
    for (const std::string& bytes :
         {std::string(), std::string(1, '\0'), std::string("\xfb\xff"), std::string("abc")}) {
        EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes);
    }
    for (const char* text : {"QQ", "QQ=", "Q===", "====", "QQ==QUJD", "QU J", "QUJD\n\n\n\n", "QU-_"}) {
        EXPECT_FALSE(Base64Decode(text)) << text;
    }
}

TEST(Utf8Test, ConvertsSequencesOfEveryLength) {
    EXPECT_EQ(DecodeUtf8("aپ€😀"), U"aپ€😀");
    EXPECT_EQ(EncodeUtf8(U"aپ€😀"), "aپ€😀");
    EXPECT_EQ(Utf8Length("aپ€😀"), 4);
}

TEST(Utf8Test, ReplacesWhatIsMalformedAndGoesOn) {
    // Each bad byte gives its own U+FFFD, so the three bytes of an encoded surrogate give three.
    // The '!' after a broken sequence is kept and not swallowed with it.
    const std::pair<std::string, std::u32string> cases[] = {
        {"\xD9!", U"\uFFFD!"},         {"!\xE2\x82", U"!\uFFFD\uFFFD"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"}, {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xFF", U"\uFFFD"},
    };
    for (const auto& [bytes, codePoints] : cases) EXPECT_EQ(DecodeUtf8(bytes), codePoints);
    // One past the last code point, 0x10FFFF.
    EXPECT_EQ(EncodeUtf8(char32_t{0x110000}), "\uFFFD");
}

}  // namespace
}  // namespace Platform
