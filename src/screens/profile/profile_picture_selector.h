// The avatar picker of the profile editor.
#pragma once

#include <vector>

#include "engine/shapes.h"
#include "model/records/tuning.h"
#include "ui/button.h"

namespace Korvel::GamePlay::Dialog {

struct ProfilePictureSelectorItem {
    ButtonHandle ButtonObject;
    Handle<Engine::Sprite> SpriteRenderer;
    Handle<Engine::Object> SelectedObject;
    EditorDataObject::PlayerAvatarSprite PlayerAvatarSprite;
};

class ProfilePictureSelector final : public BehaviourBase {
public:
    // Raised when it closes, by either button, with the avatar that was chosen last.
    Signal<const EditorDataObject::PlayerAvatarSprite&> OnSelected;
    std::vector<ProfilePictureSelectorItem> ProfilePictureSelectorItems;
    ButtonHandle SelectButtonObject, ReturnButtonObject;

    void Init() override;

    // Offers the avatars of a gender. The current one stays chosen until another is touched, whether offered or not.
    void Show(GenderType gender, const EditorDataObject::PlayerAvatarSprite& current);
    void Hide() { GetObject().SetActive(false); }

private:
    void Choose(const EditorDataObject::PlayerAvatarSprite& avatar);

    EditorDataObject::PlayerAvatarSprite chosen_;
};

}  // namespace Korvel::GamePlay::Dialog
