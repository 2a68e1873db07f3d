// What a publisher or a player may change without rebuilding the game. The defaults are in assets/settings.json.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "kit/build_enums.h"

namespace Korvel {

// Says in one line which file, which key and what is wrong.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Settings {
    // The API server, and the page whose answer shows that the network is up. With no server the game is offline.
    std::string BaseURL;
    std::string ProbeURL;
    // The older server and its service script.
    std::string ServerAddress;
    std::string KorvelRestWebServicesAdress;

    // The publisher's pages. An empty one opens nothing.
    std::string WebsiteAddress;
    std::string InstagramPageName;
    std::string InstagramPageAddress;
    std::string TelegramChannelName;
    std::string TelegramChannelAddress;
    std::string StorePageAddress;
    // How the app store knows the publisher and the game.
    std::string StoreAuthorId;
    std::string PackageName;
    // The second line of the invitation that players share.
    std::string ShareChallengeText;

    bool HasWebsite() const { return !WebsiteAddress.empty(); }
    bool HasInstagramPage() const { return !InstagramPageAddress.empty() || !InstagramPageName.empty(); }
    bool HasTelegramChannel() const { return !TelegramChannelAddress.empty() || !TelegramChannelName.empty(); }
    bool HasStorePage() const { return !StorePageAddress.empty() || !StoreAuthorId.empty(); }

    ::Korvel::MarketType MarketType{};
    // Read by nothing, since mouse and finger both always work.
    ::Korvel::InputType InputType{};
    int BundleVersionCode = 0;
    bool HasDebugText = false;
    // Lets every event be entered, whatever its dates.
    bool IsTestEvent = false;
    // A camera narrower than this aspect ratio gets this orthographic size.
    float CameraMinAspect = 0;
    float CameraMinSize = 0;
    int NewVersionGiftGoldCount = 0;

    // Sound effects, from 0 to 1.
    float DefaultQuizEffectVolume = 0;
    float DefaultButtonVolume = 0;
    float DefaultRadioButtonVolume = 0;
    float DefaultTutorialVolume = 0;
    float DefaultMessageVolume = 0;
    float DefaultIncomeVolume = 0;
    float DefaultOperationVolume = 0;
    float DefaultDailyChanceVolume = 0;
    float DefaultCashVolume = 0;
    float DefaultUIStatusLevelVolume = 0;
    float DefaultUIStatusGoldCountVolume = 0;
    float DefaultMiniGameRovelverVolume = 0;

    // The pass phrase of saved games and the cipher's initialisation vector. Saves made with others are not found.
    std::string keyContainerName;
    std::string initVectorBytes;
    // One key for each enciphered table of an event's database. The server must use the same.
    struct {
        std::string Player;
        std::string PlayerEducation;
        std::string PlayerEmployee;
        std::string PlayerBusiness;
        std::string PlayerAsset;
    } CipherKey;

    // The ad network's application key, and the zones of the two placements.
    std::string AdNetwork_Key;
    std::string AdNetwork_Key_StoreFreeGold;
    std::string AdNetwork_Key_MessageFreeGold;

    // Reads the packaged settings, then lays the user's file, if one is named, over them key by key.
    // Throws SettingsError.
    static Settings Load(const std::filesystem::path& assetFolder, const std::filesystem::path& userFile = {});
};

// Makes the settings, which must outlive it, the current ones for as long as the scope lives.
class SettingsScope {
public:
    explicit SettingsScope(const Settings& settings);
    explicit SettingsScope(Settings&&) = delete;
    ~SettingsScope();
    SettingsScope(const SettingsScope&) = delete;
    SettingsScope& operator=(const SettingsScope&) = delete;

private:
    const Settings* previous_;
};

// The settings of the innermost scope. Outside any, the packaged ones of the current environment.
const Settings& CurrentSettings();

}  // namespace Korvel
