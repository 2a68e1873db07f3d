// Starts, fades and silences the music.
#include "gameplay/game_play_audio_controller.h"

#include <algorithm>
#include <cmath>

#include "app/main.h"
#include "online/db/event_files.h"
#include "platform/environment.h"

namespace Korvel::GamePlay {
namespace {

// Of the full volume, in one frame.
constexpr float FadeInStep = 0.01f;
constexpr float FadeOutStep = 0.015f;
// What lies over the game halves the music, and a change of level glides by half or double in about 0.3 s.
constexpr float LoweredShare = 0.5f;
const float GlideStep = std::exp2(1.0f / 18);

std::filesystem::path Packaged(const std::string& clip) {
    return Platform::Env().AssetFolder / clip;
}

}  // namespace

void GamePlayAudioController::Track::Play(const std::filesystem::path& clip, float startVolume, float share) {
    volume = startVolume;
    // Fades belong to what played before.
    isFadingIn = false;
    isFadingOut = false;
    ApplyVolume(share);
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
}

void GamePlayAudioController::Track::ApplyVolume(float share) const {
    source->SetVolume(Game().Korvel.IsBackgroundMusicEnable ? volume * share : 0);
}

// Both fades may run at once, one step of each a frame: the music then falls by the difference.
void GamePlayAudioController::Track::Step(float fullVolume, float share) {
    ApplyVolume(share);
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
    GlideShare();
    background_.Step(DefaultBackgroundMusicVolume, ShareOf(background_));
    quiz_.Step(DefaultQuizBackgroundMusicVolume, ShareOf(quiz_));
    register_.Step(DefaultRegisterBackgroundMusicVolume, ShareOf(register_));
}

// The quiz's music is the quiz's own, and stays at its level.
float GamePlayAudioController::ShareOf(const Track& track) const {
    return &track == &quiz_ ? 1 : share_;
}

bool GamePlayAudioController::IsHeard() const {
    return background_.source->IsPlaying() || register_.source->IsPlaying();
}

// Music that starts from silence waits for the end of the frame, when every owner has had its say about its level.
void GamePlayAudioController::Start(Track& track, const std::filesystem::path& clip, float volume, bool fadesIn) {
    const bool isFromSilence = !IsHeard();
    wasHeard_ = wasHeard_ && !isFromSilence;
    track.Play(clip, volume, isFromSilence ? 0 : ShareOf(track));
    track.isFadingIn = fadesIn;
}

void GamePlayAudioController::SetBackgroundMusicLowVolume(const Engine::Tracked& owner) {
    if (std::ranges::find(lowerings_, owner.Life()) == lowerings_.end()) lowerings_.push_back(owner.Life());
}

void GamePlayAudioController::ResetBackgroundMusicVolume(const Engine::Tracked& owner) {
    std::erase(lowerings_, owner.Life());
}

float GamePlayAudioController::TargetShare() {
    std::erase_if(lowerings_, [](const auto& life) { return life->isRetired; });
    return lowerings_.empty() ? 1 : LoweredShare;
}

// Music that starts from silence starts at its level, since there is nothing to glide from. Music that is fading out
// never rises again.
void GamePlayAudioController::GlideShare() {
    const float target = TargetShare();
    const bool isHeard = IsHeard();
    if (!wasHeard_ || !isHeard) {
        share_ = target;
    } else if (target < share_) {
        share_ = std::max(target, share_ / GlideStep);
    } else if (!background_.isFadingOut) {
        share_ = std::min(target, share_ * GlideStep);
    }
    wasHeard_ = isHeard;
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
    Start(background_, clip, volume, false);
}

void GamePlayAudioController::FadeInBackgroundMusic(CountryType country, const std::string& eventId) {
    Start(background_, GetCountryAudioClip(country, eventId), 0, true);
}

void GamePlayAudioController::FadeInQuizBackgroundMusic() {
    Start(quiz_, Packaged(QuizBackgroundMusicClip), 0, true);
}

void GamePlayAudioController::RestoreBackgroundMusic() {
    if (IsInQuizBackground()) FadeOutQuizBackgroundMusic();
    if (background_.source->IsPlaying() && !background_.isFadingOut) return;
    FadeInBackgroundMusic(Game().PlayerCountryType(), Game().EventId());
}

void GamePlayAudioController::PlayRegisterBackgroundMusic() {
    if (Game().Tutorial.IsEnable) SetBackgroundMusicLowVolume(*this);
    Start(register_, Packaged(RegisterBackgroundMusicClip), DefaultRegisterBackgroundMusicVolume, false);
}

void GamePlayAudioController::StopRegisterBackgroundMusic() {
    ResetBackgroundMusicVolume(*this);
    register_.source->Stop();
}

}  // namespace Korvel::GamePlay
