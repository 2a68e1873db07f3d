// Starts, fades and silences the music.
#include "gameplay/game_play_audio_controller.h"

#include <algorithm>

#include "app/main.h"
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

void GamePlayAudioController::Track::Play(const std::filesystem::path& clip, float startVolume) {
    volume = startVolume;
    // Fades belong to what played before.
    isFadingIn = false;
    isFadingOut = false;
    ApplyVolume();
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
}

void GamePlayAudioController::Track::FadeIn(const std::filesystem::path& clip) {
    Play(clip, 0);
    isFadingIn = true;
}

void GamePlayAudioController::Track::ApplyVolume() const {
    source->SetVolume(Game().Korvel.IsBackgroundMusicEnable ? volume : 0);
}

// Both fades may run at once, one step of each a frame: the music then falls by the difference.
void GamePlayAudioController::Track::Step(float fullVolume) {
    ApplyVolume();
    if (isFadingIn) {
        volume = std::min(fullVolume, volume + FadeInStep);
        isFadingIn = volume < fullVolume;
    }
    if (isFadingOut) {
        volume -= FadeOutStep;
        if (volume > 0) return;
        source->Stop();
        isFadingIn = false;
        isFadingOut = false;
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
    const CountryPtr record = Game().GetCountryByType(country);
    return Packaged(record && !record->Music.empty() ? record->Music + ".wav" : DefaultCountryBackgroundMusic);
}

void GamePlayAudioController::PlayBackgroundMusicByCountry(CountryType country) {
    PlayBackgroundMusic(GetCountryAudioClip(country, Game().EventId()), DefaultBackgroundMusicVolume);
}

void GamePlayAudioController::PlayBackgroundMusic(const std::filesystem::path& clip, float volume) {
    background_.Play(clip, volume);
}

void GamePlayAudioController::FadeInBackgroundMusic(CountryType country, const std::string& eventId) {
    background_.FadeIn(GetCountryAudioClip(country, eventId));
}

void GamePlayAudioController::FadeInQuizBackgroundMusic() {
    quiz_.FadeIn(Packaged(QuizBackgroundMusicClip));
}

void GamePlayAudioController::RestoreBackgroundMusic() {
    if (IsInQuizBackground()) FadeOutQuizBackgroundMusic();
    if (background_.source->IsPlaying() && !background_.isFadingOut) return;
    FadeInBackgroundMusic(Game().PlayerCountryType(), Game().EventId());
}

void GamePlayAudioController::PlayRegisterBackgroundMusic() {
    register_.Play(Packaged(RegisterBackgroundMusicClip), DefaultRegisterBackgroundMusicVolume);
}

}  // namespace Korvel::GamePlay
