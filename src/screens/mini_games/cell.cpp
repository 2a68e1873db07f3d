// Dealing and turning a card.
#include "screens/mini_games/cell.h"

namespace Korvel::GamePlay::Dialog {

// Turning a card takes time, so Turn records the wanted face and AnimationCompleted makes it
// current before telling listeners.
void Cell::Fill(const EditorDataObject::MiniGameImageGuessImage& image) {
    selectedGuessImage_ = image;
    ImageSprite->SetPicture(image.Sprite);
    // Both faces are set here because a "Reset" clip never reaches AnimationCompleted.
    callCellType_ = currentCellType_ = Face::QuestionMark;
    Animator->SetTrigger("Reset");
}

void Cell::Turn(Face face, const char* trigger) {
    AudioController::Instance->PlayMiniGameImageGuessChangeImageType();
    callCellType_ = face;
    Animator->SetTrigger(trigger);
}

void Cell::AnimationCompleted() {
    currentCellType_ = callCellType_;
    OnAnimationCompleted();
}

}  // namespace Korvel::GamePlay::Dialog
