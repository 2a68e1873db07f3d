// The packaged settings, and a user's file laid over them.
#include "kit/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/resources.h"
#include "support/test_environment.h"

namespace Korvel {
namespace {

using testing::HasSubstr;

// Loads the packaged settings with a user's JSON file laid over them, and checks both the merged
// values and the messages for files that are refused. Each load reads real files in the
// environment's folders. Loading only returns a Settings value; it becomes the current one through
// a SettingsScope.
class SettingsTest : public testing::Test, public Testing::TestEnvironment {
protected:
    Settings LoadWith(std::string_view json) {
        Platform::WriteFile(UserFile, json);
        return Settings::Load(Environment.AssetFolder, UserFile);
    }

    // Catches SettingsError alone, so any other exception still fails the test. A load that
    // succeeds gives a text that matches none of the expected faults.
    static std::string FaultOf(const std::function<void()>& load) {
        try {
            load();
        } catch (const SettingsError& error) {
            return error.what();
        }
        return "no fault";
    }

    // Only a path: no file exists until LoadWith writes one, which the test for a missing file
    // relies on.
    const std::filesystem::path UserFile = DataFolder / "mine.json";
};

TEST_F(SettingsTest, AUsersFileChangesOnlyItsOwnKeys) {
    const Settings& packaged = CurrentSettings();
    EXPECT_EQ(Resources::Server::EventServerAddress(), "");

    const Settings settings = LoadWith(R"({"BaseURL": "http://127.0.0.1:81/", "MarketType": "GooglePlay",
        "DefaultCashVolume": 0.5, "CipherKey": {"PlayerAsset": "0123456789abcdef0123456789abcdef"}})");
    EXPECT_EQ(settings.MarketType, MarketType::GooglePlay);
    EXPECT_EQ(settings.DefaultCashVolume, 0.5F);
    EXPECT_EQ(settings.CipherKey.PlayerAsset, "0123456789abcdef0123456789abcdef");
    // CipherKey is merged key by key, so naming PlayerAsset does not wipe its neighbour.
    EXPECT_EQ(settings.CipherKey.Player, packaged.CipherKey.Player);
    EXPECT_EQ(settings.CameraMinSize, 6.924F);
    {
        // The loaded settings are current only inside this block. The address is joined from
        // BaseURL and a path without doubling the slash.
        const SettingsScope scope(settings);
        EXPECT_EQ(Resources::Server::EventServerAddress(), "http://127.0.0.1:81/static/events");
    }
    // The end of the scope has put the packaged settings back.
    EXPECT_EQ(CurrentSettings().BaseURL, "");
}

TEST_F(SettingsTest, ABadFileIsRefusedInOneLineThatNamesFileAndFault) {
    // Names are compared with case, and a nested one is reported with its path, as in
    // "CipherKey.Car". The eight Persian letters make exactly 16 bytes in UTF-8, so counting bytes
    // alone would let them pass. 4294967297 is 2^32 + 1, which would turn into 1 if it were cut to
    // 32 bits.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"BaseURL\": ", "not valid JSON"},
        {"[]", "one JSON object"},
        {R"({"BaseUrl": ""})", R"(no setting "BaseUrl")"},
        {R"({"CipherKey": {"Car": ""}})", R"(no setting "CipherKey.Car")"},
        {R"({"BaseURL": 5})", R"("BaseURL" must be a text)"},
        {R"({"WebsiteAddress": "file:///etc"})", "begins with http"},
        {R"({"keyContainerName": "short"})", "exactly 32 ASCII"},
        {R"({"initVectorBytes": "سلامسلام"})", "exactly 16 ASCII"},
        {R"({"BundleVersionCode": 1.5})", "a whole number"},
        {R"({"BundleVersionCode": 4294967297})", "a whole number"},
        {R"({"DefaultCashVolume": 2})", "from 0 to 1"},
        {R"({"HasDebugText": "yes"})", "true or false"},
        {R"({"InputType": "Pen"})", R"(one of "Touch", "Mouse")"},
    };
    for (const auto& [json, fault] : cases) {
        // The first case breaks off after a line break, so a message that quoted the input as it
        // stands would not fit on one line.
        EXPECT_THAT(FaultOf([&] { LoadWith(json); }),
                    testing::AllOf(HasSubstr("mine.json"), HasSubstr(fault), testing::Not(HasSubstr("\n"))));
    }
}

TEST_F(SettingsTest, AMissingFileOrPackagedKeyIsRefused) {
    // Nothing has written the user's file in this test.
    EXPECT_THAT(FaultOf([&] { Settings::Load(Environment.AssetFolder, UserFile); }), HasSubstr("cannot be read"));
    // Here the test's own folder stands in for the packaged one. A user's file may leave keys out,
    // but the packaged file may not.
    Platform::WriteFile(DataFolder / "settings.json", "{}");
    EXPECT_THAT(FaultOf([&] { Settings::Load(DataFolder); }), HasSubstr("is missing"));
}

}  // namespace
}  // namespace Korvel
