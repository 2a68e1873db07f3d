// The string cipher and the enciphered preferences built on it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/prefs_data_base.h"
#include "kit/string_cipher.h"
#include "support/test_environment.h"
#include "support/test_settings.h"

namespace Tavrin::Core {
namespace {

// The cipher texts in this file were made with
//     printf %s TEXT | openssl enc -aes-256-cbc -K HEX_OF_KEY -iv HEX_OF_VECTOR -a -A
constexpr char Key[] = "0123456789abcdefghijklmnopqrstuv";
// The AES block size asks for 16 bytes here, and AES-256 for the 32 of the key.
constexpr char InitVector[] = "vector0123456789";
// "Player_Cash" under the key and vector above, as the table of vectors below confirms.
constexpr char StoredCashKey[] = "I90BH+tCgv0uSUcOJ5yrTg==";
constexpr char StoredMinus500[] = "yHAOFS6PBLeQZU4Yx82XUw==";

// The name becomes the prefix of each key: "Cash" is stored as the cipher text of "Player_Cash".
struct PlayerRecord : PrefsDataBase {
    std::string_view PropertyFormatValueName() const override { return "Player"; }
    void ResetData() override {}
};

// Inherits the environment as well, so tests call Preferences() and TakeFailures() directly. As a
// base it is built before settings_ and destroyed after it.
class CipherTest : public testing::Test, public Testing::TestEnvironment {
protected:
    CipherTest() {
        settings_.keyContainerName = Key;
        settings_.initVectorBytes = InitVector;
    }

private:
    Testing::TestSettings settings_;
};

// Equal text, key and vector give equal cipher text, which is what lets an enciphered preference
// key be looked up at all. Padding is always added: the empty text fills one block of 16 bytes,
// and a text of exactly 16 bytes takes two.
TEST_F(CipherTest, AgreesWithTheOpensslCommand) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", "E6v2w3pnVoSVMl8ZgFIY7A=="},
        {"Player_Cash", StoredCashKey},
        {"sixteen bytes ok", "jeDcKYRAvjKof4UXII3VxBOlurHDGePIb1hhR2bHlt0="},
        {"سلام دنیا", "GoqQ/nKYvY5TCNmuMXFB9hEt4DGouti7tPf3deRswmA="},
        {"Player_Player_Country_PlayerResidenceEstateOperationFactor_12",
         "58bCeN9bPkTQ3NMMeHbukKXHGOWYiuti+SrpJuFCjtO/hLKV1L/tqVaOt4awnWR+RSyqoK+ofqMkkDe/LaWQoA=="},
    };
    for (const auto& [plain, cipher] : vectors) {
        EXPECT_EQ(StringCipher::Encrypt(plain, Key), cipher);
        EXPECT_EQ(StringCipher::Decrypt(cipher, Key), plain);
    }
}

TEST_F(CipherTest, RefusesDamagedTextAndAnotherKey) {
    EXPECT_THROW(StringCipher::Decrypt("not base64!", Key), std::runtime_error);
    // Valid base64, but it decodes to 3 bytes, which is not a whole number of 16-byte blocks.
    EXPECT_THROW(StringCipher::Decrypt("AAAA", Key), std::runtime_error);
    // This key has the right length, so the refusal comes from the deciphering itself.
    EXPECT_THROW(StringCipher::Decrypt(StoredCashKey, std::string(32, 'x')), std::runtime_error);
}

TEST_F(CipherTest, StoresKeyAndValueEnciphered) {
    PlayerRecord record;
    record.SetCipherLong("Cash", -500);
    // Exactly one entry, so no plain copy of the key or the value is written beside it.
    EXPECT_THAT(Preferences().All(), testing::ElementsAre(testing::Pair(StoredCashKey, StoredMinus500)));

    record.DeleteCipherKey("Cash");
    EXPECT_FALSE(record.HasCipherKey("Cash"));
    // Reading a missing key gives an empty text and does not throw.
    EXPECT_EQ(record.GetCipherString("Cash"), "");
}

TEST_F(CipherTest, ReadsNumbersAndFlagsLeniently) {
    // A text that is not wholly a number reads as -1, yet its flag is false. The flag is therefore
    // not simply "the number is not 0", although "2" counts as true.
    const std::tuple<const char*, int, bool> cases[] = {
        {"1", 1, true}, {"0", 0, false}, {"2", 2, true}, {"12x", -1, false}, {"", -1, false}};
    PlayerRecord record;
    for (const auto& [text, number, flag] : cases) {
        record.SetCipherString("Value", text);
        EXPECT_EQ(record.GetCipherInt("Value"), number) << text;
        EXPECT_EQ(record.GetCipherBool("Value"), flag) << text;
    }
}

TEST_F(CipherTest, RecordsSeeEachOthersWritesAndAWipe) {
    PlayerRecord first;
    PlayerRecord second;
    first.SetCipherInt("Cash", 1);
    second.SetCipherInt("Cash", 2);
    // A record that kept its own copy of the value would still answer 1 here.
    EXPECT_EQ(first.GetCipherInt("Cash"), 2);
    // The wipe goes past both records, straight to the store, and the next read must notice it.
    Preferences().DeleteAll();
    EXPECT_EQ(first.GetCipherInt("Cash"), -1);
}

TEST_F(CipherTest, ADamagedValueIsReportedOnceAndKept) {
    // Written under the enciphered key, where the record will look for it.
    Preferences().Set(StoredCashKey, "damaged");
    const PlayerRecord record;
    EXPECT_EQ(record.GetCipherLong("Cash"), -1);
    EXPECT_EQ(record.GetCipherString("Cash"), "");
    // Two reads failed but only one report was made, and it names the readable key. The stored
    // text stays as it was, so reading never destroys data.
    EXPECT_THAT(TakeFailures(), testing::ElementsAre(testing::HasSubstr("Player_Cash")));
    EXPECT_EQ(Preferences().Get(StoredCashKey), "damaged");
}

TEST_F(CipherTest, OnlyAPlainKeyShowsAnEarlierBuild) {
    PlayerRecord record;
    record.SetCipherInt("PlayCount", 3);
    EXPECT_FALSE(record.HasOldVersion());
    // The same name in plain text is the sign of an earlier build. The enciphered entry written
    // above does not count.
    Preferences().Set("Player_PlayCount", "3");
    EXPECT_TRUE(record.HasOldVersion());
}

}  // namespace
}  // namespace Tavrin::Core
