// The whole game with its services, short of a window. The program and the driver both run one of these.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/stage.h"
#include "kit/settings.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/notifications.h"
#include "platform/preferences.h"
#include "platform/process.h"
#include "platform/push.h"
#include "platform/random.h"
#include "platform/rewarded_video.h"

namespace Korvel {

struct RunnerOptions {
    std::filesystem::path DataFolder;
    // Laid over the packaged settings; may be empty.
    std::filesystem::path SettingsFile;
    // Has the last word on the settings.
    std::function<void(Settings&)> AdjustSettings;
    // Adds scenes in place of the game's own, and loads the first. The services are ready when it is called.
    std::function<void(Engine::Stage&)> RegisterScenes;
    std::uint64_t Seed = 1;
    // Called around the save that ends each frame, pause and quit.
    std::function<void()> BeforeSave;
    std::function<void()> AfterSave;
};

// While it lives, its environment, settings and stage are the current ones.
class Runner {
public:
    // Throws, with one line for the player, when the game cannot start. The clock and the audio must outlive it.
    Runner(const RunnerOptions& options, Platform::Clock& clock, Platform::AudioDevice& audio,
           const Platform::Launcher& launch);

    // Each of these ends by saving what it changed, all at once.
    void Step();
    void SetPaused(bool isPaused);
    void Quit();

    // Also true once the game has quit by itself.
    bool HasQuit() const { return hasQuit_; }

    Engine::Stage& Stage() { return stage_; }
    Platform::Fonts& Fonts() { return fonts_; }
    Platform::HttpClient& Http() { return http_; }
    Platform::DesktopNotifications& Notifications() { return notifications_; }
    const std::filesystem::path& AssetFolder() const { return assetFolder_; }

private:
    void Save();

    // What can be wrong with the installation or the settings comes before anything is written.
    std::filesystem::path assetFolder_;
    Settings settings_;
    Platform::Fonts fonts_;
    Platform::FolderLock lock_;
    Platform::Preferences preferences_;
    Platform::Random random_;
    Platform::HttpClient http_;
    Platform::DesktopLinkOpener links_;
    Platform::DesktopNotifications notifications_;
    Platform::NoPushService push_;
    Platform::TimedRewardedVideo video_;
    Platform::Environment environment_;
    Platform::EnvironmentScope environmentScope_{environment_};
    SettingsScope settingsScope_{settings_};
    Engine::Stage stage_;
    std::function<void()> beforeSave_;
    std::function<void()> afterSave_;
    bool hasQuit_ = false;
};

}  // namespace Korvel
