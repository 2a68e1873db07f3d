// Starts, fades and silences the music.
#include "gameplay/game_play_audio_controller.h"

#include <algorithm>

#include "core/app/main.h"
#include "online/db/event_files.h"
#include "platform/environment.h"

namespace Korvel::GamePlay {
namespace {

// Of the full volume, in one frame.
constexpr float FadeInStep = 0.01f;
constexpr float FadeOutStep = 0.015f;

std::filesystem::path Packaged(const std::string& clip) {
    return Platform::Env().AssetFolder / clip;
}

}  // namespace

void GamePlayAudioController::Track::Play(const std::filesystem::path& clip, float startVolume, Fade startFade) {
    volume = startVolume;
    fade = startFade;
    ApplyVolume();
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
}

void GamePlayAudioController::Track::ApplyVolume() const {
    source->SetVolume(Game().Korvel.IsBackgroundMusicEnable ? volume : 0);
}

void GamePlayAudioController::Track::Step(float fullVolume) {
    ApplyVolume();
    if (fade == Fade::In) {
        volume = std::min(fullVolume, volume + FadeInStep);
        if (volume == fullVolume) fade = Fade::None;
    } else if (fade == Fade::Out) {
        volume -= FadeOutStep;
        if (volume > 0) return;
        source->Stop();
        fade = Fade::None;
        volume = fullVolume;
    }
}

void GamePlayAudioController::Init() {
    Instance = this;
    for (Track* track : {&background_, &quiz_, &register_}) track->source = Platform::Env().Audio->CreateSource();
}

void GamePlayAudioController::Frame() {
    background_.Step(DefaultBackgroundMusicVolume);
    quiz_.Step(DefaultQuizBackgroundMusicVolume);
    register_.Step(DefaultRegisterBackgroundMusicVolume);
}

std::filesystem::path GamePlayAudioController::GetCountryAudioClip(CountryType country,
                                                                   const std::string& eventId) const {
    if (country == CountryType::Event) {
        if (HasEventFile(EventFile::BackgroundMusic, eventId))
            return EventFilePath(EventFile::BackgroundMusic, eventId);
        country = CountryType::Iran;
    }
    const auto row = CountryBackgroundMusics.find(country);
    return Packaged(row == CountryBackgroundMusics.end() ? DefaultCountryBackgroundMusic : row->second);
}

void GamePlayAudioController::PlayBackgroundMusicByCountry(CountryType country) {
    PlayBackgroundMusic(GetCountryAudioClip(country, Game().EventId()), DefaultBackgroundMusicVolume);
}

void GamePlayAudioController::PlayBackgroundMusic(const std::filesystem::path& clip, float volume) {
    background_.Play(clip, volume, Fade::None);
}

void GamePlayAudioController::FadeInBackgroundMusic(CountryType country, const std::string& eventId) {
    background_.Play(GetCountryAudioClip(country, eventId), 0, Fade::In);
}

void GamePlayAudioController::FadeInQuizBackgroundMusic() {
    quiz_.Play(Packaged(QuizBackgroundMusicClip), 0, Fade::In);
}

void GamePlayAudioController::RestoreBackgroundMusic() {
    if (IsInQuizBackground()) FadeOutQuizBackgroundMusic();
    if (background_.source->IsPlaying() && background_.fade != Fade::Out) return;
    FadeInBackgroundMusic(Game().PlayerCountryType(), Game().EventId());
}

void GamePlayAudioController::PlayRegisterBackgroundMusic() {
    register_.Play(Packaged(RegisterBackgroundMusicClip), DefaultRegisterBackgroundMusicVolume, Fade::None);
}

}  // namespace Korvel::GamePlay
