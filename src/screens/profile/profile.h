// The profile dialog: the player's identity card, its editor, and the requests for the first two documents.
#pragma once

#include "engine/shapes.h"
#include "gameplay/dialog/dialog_base.h"
#include "model/records/tuning.h"
#include "screens/profile/pickers.h"
#include "screens/profile/profile_picture_selector.h"
#include "ui/text_field.h"

namespace Korvel::GamePlay::Dialog {

class Profile final : public DialogBase {
public:
    // The controls of one document.
    struct Document {
        ButtonHandle RequestButtonObject;
        Handle<Engine::TextMesh> LevelRequirementTextMesh;
        // At most one of these is shown.
        Handle<Engine::Object> FillProfileHintObject, LevelHintObject, TickObject, InProgressObject;
    };

    // The card (profile.cpp).
    Handle<Engine::Object> ViewPanelObject;
    Handle<Engine::Sprite> ViewPictureSpriteRenderer;
    Handle<Engine::TextMesh> ViewNicknameValueTextMesh, ViewGenderValueTextMesh, ViewBirthdayValueTextMesh;
    Handle<Engine::TextMesh> ViewPhoneNumberValueTextMesh, ViewEmailValueTextMesh;
    Handle<Engine::TextMesh> ViewStateValueTextMesh, ViewCityValueTextMesh;
    // The editor does not ask for these names, so their lines are shown only where a saved game has them.
    Handle<Engine::TextMesh> ViewFirstNameValueTextMesh, ViewLastNameValueTextMesh, ViewFatherNameValueTextMesh;
    // Of the mark that stands for a value that is not given.
    Engine::Color NoValueColor;
    ButtonHandle EditButtonObject, HelpLightButtonObject;

    // The documents (profile_documents.cpp).
    Document BirthCertificate, NationalCard;

    // The editor (profile_editor.cpp).
    Handle<Engine::Object> EditPanelObject;
    // The fields, which give way to the avatar picker.
    Handle<Engine::Object> EditInfoObject;
    Handle<Engine::Sprite> EditPictureSpriteRenderer;
    Handle<KorvelTextField> NicknameKorvelTextField, PhoneNumberKorvelTextField, EmailKorvelTextField;
    Handle<Gender> EditGenderObject;
    Handle<State> EditStateObject;
    Handle<Birthday> EditBirthdayObject;
    Handle<Engine::Object> FillAllFieldsHintObject;
    Handle<ProfilePictureSelector> ProfilePictureSelectorObject;
    ButtonHandle EditImageButtonObject, SaveButtonObject, CancelButtonObject;

    void Init() override;
    void Back() override;

private:
    void Enabled() override { DisplayViewProfile(); }
    void DisplayViewProfile();
    void FillViewItems() override;

    void InitDocuments();
    void CheckRequestButtonStatus();

    void InitEditor();
    void DisplayEditProfile();
    void AskToCancel();
    void SelectEditProfilePicture(const EditorDataObject::PlayerAvatarSprite& avatar);
    void Save();

    // The avatar that a save stores.
    EditorDataObject::PlayerAvatarSprite playerAvatarSprite_;
};

}  // namespace Korvel::GamePlay::Dialog
