// Plays the effects and keeps their volumes in step with the player's switch.
#include "app/audio_controller.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "app/main.h"
#include "kit/settings.h"
#include "platform/environment.h"

namespace Korvel {

// Turns each play call into a clip on one channel's source and keeps the loudness of those sources
// up to date. Init must run first, since Frame and Play both use the sources it creates. Frame
// sets the volumes again on every frame, so a flip of the player's switch needs no call of its
// own.
void AudioController::Init() {
    Instance = this;
    for (auto& source : sources_) source = Platform::Env().Audio->CreateSource();
}

void AudioController::Frame() {
    // A new channel needs a row here. A missing one would be filled in as Button with a null
    // member pointer, which the loop below would then follow.
    static constexpr std::pair<Channel, float Settings::*> volumes[ChannelCount] = {
        {Button, &Settings::DefaultButtonVolume},
        {RadioButton, &Settings::DefaultRadioButtonVolume},
        {Tutorial, &Settings::DefaultTutorialVolume},
        {Message, &Settings::DefaultMessageVolume},
        {IncomeTask, &Settings::DefaultIncomeVolume},
        {OperationTask, &Settings::DefaultOperationVolume},
        {DailyChance, &Settings::DefaultDailyChanceVolume},
        {Cash, &Settings::DefaultCashVolume},
        {Level, &Settings::DefaultUIStatusLevelVolume},
        {Gold, &Settings::DefaultUIStatusGoldCountVolume},
        {Quiz, &Settings::DefaultQuizEffectVolume},
        {MiniGameFirst, &Settings::DefaultMiniGameRovelverVolume},
        {MiniGameSecond, &Settings::DefaultMiniGameRovelverVolume},
    };
    if (!Main::Instance->HasGame()) return;
    const bool isOn = Game().Korvel.IsSoundEffectEnable;
    const Settings& settings = CurrentSettings();
    for (const auto& [channel, volume] : volumes) sources_[channel]->SetVolume(isOn ? settings.*volume : 0);
}

void AudioController::Play(Channel channel, std::string_view clip) {
    sources_[channel]->SetClip(Platform::Env().AssetFolder / "sounds" / fmt::format("{}.wav", clip));
    sources_[channel]->Play();
}

void AudioController::PlayTap(Channel channel, std::string_view clip) {
    // The old value is used and the next one stored, so taps on "RadioButton" play "RadioButton",
    // "RadioButton.2", "RadioButton.3" and then the first again. The tap channels share this
    // counter.
    const int take = std::exchange(nextTake_, (nextTake_ + 1) % TapTakes);
    Play(channel, take == 0 ? std::string(clip) : fmt::format("{}.{}", clip, take + 1));
}

AudioController::Channel AudioController::SharedChannel() const {
    return sources_[MiniGameFirst]->IsPlaying() ? MiniGameFirst : MiniGameSecond;
}

}  // namespace Korvel
