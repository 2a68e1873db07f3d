// Lists the avatars and marks the chosen one.
#include "screens/profile/profile_picture_selector.h"

#include <algorithm>
#include <cstddef>

namespace Korvel::GamePlay::Dialog {

using EditorDataObject::PlayerAvatarSprite;

// Fills a fixed set of items with the avatars of one gender and keeps the touched one in chosen_
// until a button closes the picker and reports it. The items are set up once and reused by each
// Show.
void ProfilePictureSelector::Init() {
    for (const auto& item : ProfilePictureSelectorItems) {
        // The item is held by reference, so a press picks the avatar that Show put there last. The
        // list must not be resized after this.
        item.ButtonObject->OnAction.Subscribe(this, [this, &item] { Choose(item.PlayerAvatarSprite); });
    }
    for (const ButtonHandle& button : {SelectButtonObject, ReturnButtonObject}) {
        button->OnAction.Subscribe(this, [this] {
            Hide();
            OnSelected(chosen_);
        });
    }
}

void ProfilePictureSelector::Show(GenderType gender, const PlayerAvatarSprite& current) {
    // A copy, as the filter and the sort below would otherwise change the shared list.
    std::vector<PlayerAvatarSprite> avatars = CurrentDesignerValues().PlayerAvatarSprites;
    std::erase_if(avatars, [gender](const PlayerAvatarSprite& avatar) { return avatar.GenderType != gender; });
    std::ranges::sort(avatars, {}, &PlayerAvatarSprite::Id);

    for (std::size_t i = 0; i < ProfilePictureSelectorItems.size(); ++i) {
        ProfilePictureSelectorItem& item = ProfilePictureSelectorItems[i];
        // With 3 avatars and 5 items, the last two are hidden.
        item.ButtonObject->GetObject().SetActive(i < avatars.size());
        if (i >= avatars.size()) continue;
        item.PlayerAvatarSprite = avatars[i];
        item.SpriteRenderer->SetPicture(avatars[i].AvatarSprite);
    }
    // Comes after the filling, because the marks are set by comparing the items' new numbers.
    Choose(current);
    GetObject().SetActive(true);
}

void ProfilePictureSelector::Choose(const PlayerAvatarSprite& avatar) {
    chosen_ = avatar;
    for (const auto& item : ProfilePictureSelectorItems)
        item.SelectedObject->SetActive(item.PlayerAvatarSprite.Id == chosen_.Id);
}

}  // namespace Korvel::GamePlay::Dialog
