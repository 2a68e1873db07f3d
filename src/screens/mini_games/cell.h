// A card of the memory game.
#pragma once

#include "engine/shapes.h"
#include "model/catalogue/content.h"
#include "model/enums/games.h"
#include "screens/mini_games/animated_parts.h"

namespace Korvel::GamePlay::Dialog {

// It counts as showing a face only once it has finished turning to it. The game handles its touches.
class Cell final : public AnimatedPart {
public:
    using Face = MiniGameImageGuessCellType;

    Handle<Engine::Sprite> ImageSprite;

    Face CurrentCellType() const { return currentCellType_; }
    const EditorDataObject::MiniGameImageGuessImage& SelectedGuessImage() const { return selectedGuessImage_; }

    // Deals it a picture, face down.
    void Fill(const EditorDataObject::MiniGameImageGuessImage& image);
    void ShowImage() { Turn(Face::Image, "ShowImage"); }
    void ShowQuestionMark() { Turn(Face::QuestionMark, "ShowQuestionMark"); }
    void ShowTick() { Turn(Face::Tick, "ShowTick"); }

private:
    void Turn(Face face, const char* trigger);
    void AnimationCompleted() override;

    Face callCellType_ = Face::QuestionMark;
    Face currentCellType_ = Face::QuestionMark;
    EditorDataObject::MiniGameImageGuessImage selectedGuessImage_;
};

}  // namespace Korvel::GamePlay::Dialog
