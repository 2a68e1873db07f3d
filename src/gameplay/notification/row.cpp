// Plays the ticker's clips and reports their ends.
#include "gameplay/notification/row.h"

namespace Korvel::GamePlay::InternalNotification {

void AnimatedPart::Init() {
    animator_ = GetObject().Get<Engine::Animator>();
    animator_->OnCompleted.Subscribe(this, &AnimatedPart::animator_OnCompleted);
}

// A view without the ticker cuts a clip short, and the ticker would wait for its end for ever.
void AnimatedPart::Enabled() {
    if (IsMoving()) animator_->SetTrigger(playing_);
}

void AnimatedPart::Hide() {
    isShow_ = false;
    Play("Hide");
}

void AnimatedPart::Play(const std::string& trigger) {
    playing_ = trigger;
    animator_->SetTrigger(trigger);
}

void AnimatedPart::animator_OnCompleted(const std::string& trigger) {
    playing_.clear();
    isShow_ = trigger == "Show";
    isShow_ ? OnShowAnimationCompleted() : OnHideAnimationCompleted();
}

void RowText::Fill(const std::string& title, const std::string& number) const {
    NumberTextMesh->SetText(number);
    TitleTextMesh->SetText(title);
}

}  // namespace Korvel::GamePlay::InternalNotification
