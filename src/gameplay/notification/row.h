// The moving parts of the ticker: its sliding panel and its fading line.
#pragma once

#include <string>

#include "engine/animator.h"
#include "engine/text_mesh.h"
#include "kit/behaviour_base.h"

namespace Korvel::GamePlay::InternalNotification {

// Comes and goes by the clips "Show" and "Hide" of the animator on its own object.
class AnimatedPart : public BehaviourBase {
public:
    Signal<> OnShowAnimationCompleted;
    Signal<> OnHideAnimationCompleted;

    // From the end of its showing to the start of its hiding.
    bool IsShow() const { return isShow_; }
    bool IsMoving() const { return !playing_.empty(); }

    void Init() override;
    void Show() { Play("Show"); }
    void Hide();

protected:
    explicit AnimatedPart(bool isShow) : isShow_(isShow) {}

private:
    void Enabled() override;
    void Play(const std::string& trigger);
    void animator_OnCompleted(const std::string& trigger);

    Handle<Engine::Animator> animator_;
    std::string playing_;
    bool isShow_;
};

class Row final : public AnimatedPart {
public:
    Row() : AnimatedPart(false) {}
};

class RowText final : public AnimatedPart {
public:
    Handle<Engine::TextMesh> TitleTextMesh;
    Handle<Engine::TextMesh> NumberTextMesh;

    RowText() : AnimatedPart(true) {}

    void Fill(const std::string& title, const std::string& number) const;
};

}  // namespace Korvel::GamePlay::InternalNotification
