// The music of the game-play scene: the country's, the quiz's and the registration's.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "kit/behaviour_base.h"
#include "model/enums/places.h"
#include "platform/audio.h"

namespace Korvel::GamePlay {

// With music switched off the tracks play on in silence, so switching it on again takes effect at once.
class GamePlayAudioController final : public BehaviourBase {
public:
    static inline Handle<GamePlayAudioController> Instance;

    // Paths inside the asset folder. Each country names its own music in the catalogue; this is for one that does not.
    std::string DefaultCountryBackgroundMusic;
    std::string QuizBackgroundMusicClip;
    std::string RegisterBackgroundMusicClip;
    float DefaultBackgroundMusicVolume = 1;
    float DefaultQuizBackgroundMusicVolume = 1;
    float DefaultRegisterBackgroundMusicVolume = 0.2f;

    GamePlayAudioController() = default;
    GamePlayAudioController(const GamePlayAudioController&) = delete;

    void Init() override;

    // The event country plays the event's own file, or the home country's music when that is missing or damaged.
    void PlayBackgroundMusicByCountry(CountryType country);
    void PlayBackgroundMusic(const std::filesystem::path& clip, float volume);
    void StopBackgroundMusic() { background_.source->Stop(); }
    void FadeInBackgroundMusic(CountryType country, const std::string& eventId);
    void FadeoutBackgroundMusic() { background_.isFadingOut = true; }
    void SetBackgroundMusicLowVolume() { background_.volume = DefaultBackgroundMusicVolume * 0.5f; }
    void ResetBackgroundMusicVolume() { background_.volume = DefaultBackgroundMusicVolume; }

    void FadeInQuizBackgroundMusic();
    void FadeOutQuizBackgroundMusic() { quiz_.isFadingOut = true; }
    void StopQuizBackgroundMusic() { quiz_.source->Stop(); }
    bool IsInQuizBackground() const { return quiz_.source->IsPlaying(); }
    // Ends the quiz music and brings the country's back, unless that is playing and staying anyway.
    void RestoreBackgroundMusic();

    void PlayRegisterBackgroundMusic();
    void StopRegisterBackgroundMusic() { register_.source->Stop(); }

private:
    struct Track {
        std::unique_ptr<Platform::AudioSource> source;
        float volume = 0;
        bool isFadingIn = false;
        bool isFadingOut = false;

        void Play(const std::filesystem::path& clip, float startVolume);
        // Plays from volume 0 up to the full.
        void FadeIn(const std::filesystem::path& clip);
        void Step(float fullVolume);
        void ApplyVolume() const;
    };

    void Frame() override;
    std::filesystem::path GetCountryAudioClip(CountryType country, const std::string& eventId) const;

    Track background_;
    Track quiz_;
    Track register_;
};

}  // namespace Korvel::GamePlay
