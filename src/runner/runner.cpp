// The whole game with its services, short of a window. The program and the driver both run one of these.
#include "runner/runner.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/failures.h"
#include "scenes/scenes.h"

namespace Korvel {
namespace {

// Beside the program in a build folder, under share/ once installed.
std::filesystem::path FindAssetFolder() {
    const auto built = Platform::ExecutableFolder() / "assets";
    const auto installed = Platform::ExecutableFolder().parent_path() / "share/velmora";
    for (const auto& folder : {built, installed}) {
        if (Platform::FileExists(folder / "settings.json")) return folder;
    }
    throw std::runtime_error(
        fmt::format("the game's assets are neither in {} nor in {}", built.string(), installed.string()));
}

Settings LoadSettings(const std::filesystem::path& assetFolder, const RunnerOptions& options) {
    Settings settings = Settings::Load(assetFolder, options.SettingsFile);
    if (options.AdjustSettings) options.AdjustSettings(settings);
    return settings;
}

}  // namespace

Runner::Runner(const RunnerOptions& options, Platform::Clock& clock, Platform::AudioDevice& audio,
               const Platform::Launcher& launch)
    : assetFolder_(FindAssetFolder()),
      settings_(LoadSettings(assetFolder_, options)),
      fonts_(assetFolder_),
      lock_(options.DataFolder),
      preferences_(options.DataFolder / Platform::Preferences::FileName),
      random_(options.Seed),
      links_(launch),
      notifications_(launch),
      // Downloaded pictures are named by their absolute paths.
      environment_{.DataFolder = std::filesystem::absolute(options.DataFolder),
                   .AssetFolder = assetFolder_,
                   .Clock = &clock,
                   .Random = &random_,
                   .Preferences = &preferences_,
                   .Http = &http_,
                   .Audio = &audio,
                   .Links = &links_,
                   .Notifications = &notifications_,
                   .Push = &push_,
                   .RewardedVideo = &video_},
      stage_(fonts_, {640, 1136}),
      beforeSave_(options.BeforeSave),
      afterSave_(options.AfterSave) {
    if (options.RegisterScenes) {
        options.RegisterScenes(stage_);
    } else {
        Scenes::RegisterScenes(stage_);
    }
}

void Runner::Save() {
    if (beforeSave_) beforeSave_();
    preferences_.Commit();
    if (afterSave_) afterSave_();
}

void Runner::Step() {
    if (hasQuit_ || stage_.IsPaused()) return;
    http_.Poll();
    Platform::Guarded([this] { video_.Advance(1.0 / Engine::FramesPerSecond); });
    stage_.Step();
    Save();
    if (stage_.IsQuitRequested()) Quit();
}

// The sound pauses with the game, whether the window was hidden or the driver went away.
void Runner::SetPaused(bool isPaused) {
    stage_.SetPaused(isPaused);
    environment_.Audio->SetPaused(isPaused);
    Save();
}

void Runner::Quit() {
    if (hasQuit_) return;
    hasQuit_ = true;
    // The time in the background is accounted for on resuming, and would be lost otherwise.
    if (stage_.IsPaused()) {
        stage_.SetPaused(false);
        stage_.Step();
    }
    stage_.Quit();
    Save();
}

}  // namespace Korvel
