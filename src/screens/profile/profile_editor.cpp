// Edits and saves the profile.
#include <algorithm>
#include <string>

#include "app/main.h"
#include "gameplay/view_controller.h"
#include "screens/profile/profile.h"

namespace Korvel::GamePlay::Dialog {

// Copies the player into the fields, lets them be changed there and writes them back in a single
// update when Save finds them complete. Until then the chosen avatar is held in
// playerAvatarSprite_ and the rest in the controls, so cancelling has nothing to undo. Every
// avatar, whether a gender's default, the stored one or one from the picker, arrives through
// SelectEditProfilePicture.
void Profile::InitEditor() {
    EditButtonObject->OnAction.Subscribe(this, &Profile::DisplayEditProfile);
    SaveButtonObject->OnAction.Subscribe(this, &Profile::Save);
    CancelButtonObject->OnAction.Subscribe(this, &Profile::AskToCancel);
    EditGenderObject->OnSelecyedChange.Subscribe(
        this, [this] { SelectEditProfilePicture(CurrentDesignerValues().GetAvatar(EditGenderObject->Selected())); });
    EditImageButtonObject->OnAction.Subscribe(this, [this] {
        // The fields come back in SelectEditProfilePicture, which the picker calls through
        // OnSelected when it closes.
        EditInfoObject->SetActive(false);
        ProfilePictureSelectorObject->Show(EditGenderObject->Selected(), playerAvatarSprite_);
    });
    ProfilePictureSelectorObject->OnSelected.Subscribe(this, &Profile::SelectEditProfilePicture);
}

void Profile::AskToCancel() {
    // The answer comes later, when the dialog may be gone, so a handle is kept and tested instead
    // of a bare pointer.
    Views().ShowMessage(MessageViewType::ProfileEditCancel, {}, [self = Handle<Profile>(this)](bool isConfirmed) {
        if (isConfirmed && self) self->DisplayViewProfile();
    });
}

// What was typed is not dropped without a word.
void Profile::Back() {
    EditPanelObject->IsActiveSelf() ? AskToCancel() : DialogBase::Back();
}

void Profile::DisplayEditProfile() {
    const DataObject::Player& player = Game().Player;
    NicknameKorvelTextField->SetValue(player.Nickname);
    PhoneNumberKorvelTextField->SetValue(player.PhoneNumber);
    EmailKorvelTextField->SetValue(player.Email);
    // The back key may have closed the dialog with either of these showing.
    ProfilePictureSelectorObject->Hide();
    FillAllFieldsHintObject->SetActive(false);
    ViewPanelObject->SetActive(false);
    EditPanelObject->SetActive(true);
    // This leaves Save, Cancel and the back key as ways out, and the last two ask first.
    CloseButtonObject->Disable();

    EditGenderObject->Select(player.GenderType);
    EditStateObject->Select(player.State);
    // Without a stored birthday the counters stay as they are, at first 1360/1/1.
    if (player.HasBirthdayValue()) {
        EditBirthdayObject->Year.Select(player.Birthyear);
        EditBirthdayObject->Month.Select(player.Birthmonth);
        EditBirthdayObject->Day.Select(player.Birthday);
    }
    // After the gender, whose selection brings its default avatar.
    SelectEditProfilePicture(CurrentDesignerValues().GetAvatar(player.GenderType, player.AvatarId));
}

void Profile::SelectEditProfilePicture(const EditorDataObject::PlayerAvatarSprite& avatar) {
    playerAvatarSprite_ = avatar;
    EditPictureSpriteRenderer->SetPicture(avatar.AvatarSprite);
    // Needed after the picker, and harmless when the fields are already showing.
    EditInfoObject->SetActive(true);
}

void Profile::Save() {
    std::string nickname = NicknameKorvelTextField->Value();
    const IranState province = EditStateObject->Selected();
    // The e-mail address may be left empty. Gender and birthday are not tested, as their pickers
    // hold a value at all times.
    const bool isValid =
        !nickname.empty() && !PhoneNumberKorvelTextField->Value().empty() && province != IranState::NotSelect;
    // Set either way, so that a hint from an earlier attempt goes once the fields are complete.
    FillAllFieldsHintObject->SetActive(!isValid);
    if (!isValid) return;

    // Changes the local copy and not the field: "a b" is stored as "a_b".
    std::ranges::replace(nickname, ' ', '_');
    Game().UpdatePlayer({
        .nickname = nickname,
        .genderType = EditGenderObject->Selected(),
        .birthday = EditBirthdayObject->Day.Selected,
        .birthmonth = EditBirthdayObject->Month.Selected,
        .birthyear = EditBirthdayObject->Year.Selected,
        .state = province,
        // A province's capital carries the province's number.
        .cityId = static_cast<int>(province),
        .email = EmailKorvelTextField->Value(),
        .phoneNumber = PhoneNumberKorvelTextField->Value(),
        .avatarId = playerAvatarSprite_.Id,
    });
    // Fills the card from the player just stored and checks the document requests again.
    DisplayViewProfile();
}

}  // namespace Korvel::GamePlay::Dialog
