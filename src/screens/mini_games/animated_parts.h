// The moving parts of the mini-games, which turn the events of their clips into sounds.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "app/audio_controller.h"
#include "engine/animator.h"
#include "kit/behaviour_base.h"

namespace Korvel::GamePlay::Dialog {

class AnimatedPart : public BehaviourBase {
public:
    // Raised once for every clip that plays to its end, except "Reset".
    Signal<> OnAnimationCompleted;
    Handle<Engine::Animator> Animator;

    void Init() override {
        Animator->OnEvent.Subscribe(
            this, [this](const std::string& name) { (*AudioController::Instance.*sounds_.at(name))(); });
        Animator->OnCompleted.Subscribe(this, [this](const std::string& trigger) {
            if (trigger != "Reset") AnimationCompleted();
        });
    }

protected:
    using Sounds = std::map<std::string, void (AudioController::*)()>;

    explicit AnimatedPart(Sounds sounds = {}) : sounds_(std::move(sounds)) {}
    virtual void AnimationCompleted() { OnAnimationCompleted(); }

private:
    Sounds sounds_;
};

// The reel that picks a game. Its clip "Start" ends on the MiniGameType in "TypeId".
class MiniGameRandoSelectionSpin final : public AnimatedPart {
public:
    MiniGameRandoSelectionSpin() : AnimatedPart({{"Hit", &AudioController::PlayDailyChanceSpin}}) {}
};

class GamePlayDiceSprite final : public AnimatedPart {
public:
    GamePlayDiceSprite() : AnimatedPart({{"Come", &AudioController::PlayDailyChanceSpin}}) {}
};

class GamePlayRussianRouletteRovelver final : public AnimatedPart {
public:
    GamePlayRussianRouletteRovelver()
        : AnimatedPart({{"GunFill", &AudioController::PlayGunFill},
                        {"Come", &AudioController::PlayMiniGameRovelverRotate},
                        {"GunReady", &AudioController::PlayGunReady},
                        {"GunFire", &AudioController::PlayGunFire}}) {}
};

}  // namespace Korvel::GamePlay::Dialog
