// What the dialog knows of a mini-game, and what the two games of pure chance share.
#pragma once

#include "engine/particle_system.h"
#include "engine/text_mesh.h"
#include "kit/behaviour_base.h"
#include "screens/mini_games/animated_parts.h"
#include "ui/button.h"

namespace Korvel::GamePlay::Dialog {

// A play that is not abandoned raises exactly one of OnWinning and OnLosing.
class MiniGamePlayBase : public BehaviourBase {
public:
    Signal<> OnWinning;
    Signal<> OnLosing;
    Signal<> OnReturn;

    // Shown only with the result.
    ButtonHandle ReturnButtonObject;
    Handle<Engine::ParticleSystem> WinParticleSystem;

    void Init() override;
    // Prepares a new play, in whatever state the last one was left.
    virtual void Fill() = 0;

protected:
    void Report(bool isWin) const { isWin ? OnWinning() : OnLosing(); }
    // The sound of the result, and the burst of a win.
    void PlayResult(bool isWin) const;
};

// One button draws a number from 1 to 6. The result counts at once, so leaving during the animation changes nothing.
class MiniGameOfChance : public MiniGamePlayBase {
public:
    ButtonHandle FeelingLuckyButtonObject;
    Handle<Engine::TextMesh> StatusValueTextMesh;
    // The die or the revolver. Its clip "Start" ends on the number "Id", and "Reset" puts it at rest.
    Handle<AnimatedPart> PropObject;

    void Init() override;
    void Fill() override;

protected:
    virtual bool IsWin(int number) const = 0;
    virtual void Started() {}

private:
    void Play();
    void ShowResult() const;

    bool isWin_ = false;
};

}  // namespace Korvel::GamePlay::Dialog
