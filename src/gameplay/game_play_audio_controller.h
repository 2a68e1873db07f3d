// The music of the game-play scene: the country's, the quiz's and the registration's.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/behaviour_base.h"
#include "model/enums/places.h"
#include "platform/audio.h"

namespace Korvel::GamePlay {

// With music switched off the tracks play on in silence, so switching it on again takes effect at once.
//
// Whatever lies over the game for a while (a step of the guide, a message) lowers the country's music, and the
// registration's, with a lowering of its own, as it locks the touch screen; the quiz's music keeps its level. The music
// plays at half its level while any lowering lives, however many there are, and glides to a new level rather than
// jumping; a lowering ends when its owner lifts it or dies, so no one can lift another's.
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
    // Lowering the music again changes nothing; so does lifting a lowering that the owner does not hold.
    void SetBackgroundMusicLowVolume(const Engine::Tracked& owner);
    void ResetBackgroundMusicVolume(const Engine::Tracked& owner);

    void FadeInQuizBackgroundMusic();
    void FadeOutQuizBackgroundMusic() { quiz_.isFadingOut = true; }
    void StopQuizBackgroundMusic() { quiz_.source->Stop(); }
    bool IsInQuizBackground() const { return quiz_.source->IsPlaying(); }
    // Ends the quiz music and brings the country's back, unless that is playing and staying anyway.
    void RestoreBackgroundMusic();

    // With the guide on, the registration is the first of its steps, so its music keeps the level of the music under
    // the guide, and the country's music takes over from it without a step.
    void PlayRegisterBackgroundMusic();
    void StopRegisterBackgroundMusic();

private:
    struct Track {
        std::unique_ptr<Platform::AudioSource> source;
        float volume = 0;
        bool isFadingIn = false;
        bool isFadingOut = false;

        void Play(const std::filesystem::path& clip, float startVolume, float share);
        void Step(float fullVolume, float share);
        void ApplyVolume(float share) const;
    };

    void Frame() override;
    float ShareOf(const Track& track) const;
    bool IsHeard() const;
    void Start(Track& track, const std::filesystem::path& clip, float volume, bool fadesIn);
    float TargetShare();
    void GlideShare();
    std::filesystem::path GetCountryAudioClip(CountryType country, const std::string& eventId) const;

    Track background_;
    Track quiz_;
    Track register_;
    std::vector<std::shared_ptr<Engine::Detail::Life>> lowerings_;
    float share_ = 1;
    bool wasHeard_ = false;
};

}  // namespace Korvel::GamePlay
