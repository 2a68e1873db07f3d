// The profile, its editor and the two documents.
#include <functional>
#include <string>

#include <fmt/format.h>

#include "support/game_test.h"
#include "support/offer_steps.h"

namespace Testing {
namespace {

using namespace Korvel;

// Drives the profile, its editor, the avatar picker and the requests for the two documents by
// taps, and checks both the screen and the stored player. Edits live in the editor until Save
// stores them, and leaving by Cancel or the back key asks first. Edit and FillRequiredAndSave are
// the shared path through the editor. Several tests run the same steps in a loop, from the home
// view and from the store, so each pass has to end with the dialogs closed.
class ProfilePlay : public GameTest {
protected:
    void SetUp() override { StartAsPlayer(); }

    void Edit() {
        // After a save or a confirmed cancel the profile is still open, and the status bar is
        // tapped just when no dialog is.
        if (State().Dialog.empty()) Tap("Status/Profile");
        Tap("View/Edit");
    }
    void FillRequiredAndSave() {
        Fill("Editor/Phone", "09121234567");
        // The province starts out unset, and one step of the picker is enough to fill it.
        Tap("Province/Next");
        Tap("Editor/Save");
    }
};

TEST_F(ProfilePlay, AnEditedProfileIsThereAfterARestart) {
    Edit();
    Fill("Editor/Nickname", "نگار خانم گل");
    // Thirteen Persian digits: the profile later shows the first eleven of them, in Latin digits.
    Fill("Editor/Phone", "۰۹۱۲۱۲۳۴۵۶۷۸۹");
    Fill("Editor/Email", "negar@example.org");
    // All of these but the year wrap round.
    for (const char* arrow : {"Province/Previous", "Gender/Previous", "Day/Down", "Month/Down", "Month/Up", "Year/Up"})
        Tap(arrow);
    // The month went down from the first to the last and up again, so it is back at the start.
    EXPECT_EQ(TextAt("Month/Value"), "01");
    Tap("Editor/ChangePicture");
    Tap("Avatar_3");
    Tap("Avatars/Select");
    Tap("Editor/Save");

    ComeBack();
    Tap("Status/Profile");
    // The spaces of the nickname have become underscores.
    EXPECT_EQ(TextAt("View/Nickname"), Fa::ToFaString("نگار_خانم_گل"));
    EXPECT_EQ(TextAt("View/Gender"), Fa::ToFaString("دختر"));
    // The day wrapped from 1 to 31, and the year went one up.
    EXPECT_EQ(TextAt("View/Birthday"), "1361/1/31");
    EXPECT_EQ(TextAt("View/Province"), Fa::ToFaString("یزد"));
    EXPECT_EQ(TextAt("View/City"), Fa::ToFaString("یزد"));
    EXPECT_EQ(TextAt("View/Phone"), "09121234567");
    EXPECT_EQ(TextAt("View/Email"), "negar@example.org");
    const int avatar = Game().Player.AvatarId;
    EXPECT_NE(avatar, PlayerDefaults().DefaultWemenAvatarId);
    // The lookup is given Male and still returns a female avatar, so the id decides and not the
    // gender passed with it.
    EXPECT_EQ(CurrentDesignerValues().GetAvatar(GenderType::Male, avatar).GenderType, GenderType::Female);

    // The editor opens on what is stored, and an emptied e-mail address stays.
    Edit();
    Fill("Editor/Email", "");
    Tap("Editor/Save");
    EXPECT_EQ(Game().Player.AvatarId, avatar);
    EXPECT_EQ(TextAt("View/Birthday"), "1361/1/31");
    // An emptied address does not overwrite the stored one.
    EXPECT_EQ(TextAt("View/Email"), "negar@example.org");

    Edit();
    Tap("Gender/Next");
    Tap("Editor/Save");
    // Changing the gender drops the chosen avatar for the default of the new gender.
    EXPECT_EQ(Game().Player.AvatarId, PlayerDefaults().DefaultMenAvatarId);
}

TEST_F(ProfilePlay, SavesNothingWhileARequiredFieldIsMissing) {
    struct Form {
        const char* nickname;
        const char* phone;
        bool hasProvince;
    };
    // Each form lacks exactly one required field, in turn the nickname, the phone and the
    // province, so a refusal can be put down to that field.
    for (const Form& form : {Form{"", "0912", true}, Form{"رضا", "", true}, Form{"رضا", "0912", false}}) {
        Edit();
        // The hint of the pass before must be gone when the editor opens again.
        EXPECT_FALSE(HasText("را وارد کن"));
        Fill("Editor/Nickname", form.nickname);
        Fill("Editor/Phone", form.phone);
        if (form.hasProvince) Tap("Province/Next");
        Tap("Editor/Save");
        EXPECT_TRUE(HasText("را وارد کن"));
        // The birthday serves as the sign of a save, and must still be unset after each refused
        // form.
        EXPECT_FALSE(Game().Player.HasBirthdayValue());
        Back();
        Tap("ProfileEditCancel/Yes");
    }
}

// The back key too asks before it drops what was typed.
TEST_F(ProfilePlay, CancellingAsksFirstAndDropsTheEdits) {
    for (const bool isByBackKey : {false, true}) {
        SCOPED_TRACE(isByBackKey ? "the back key" : "the cancel button");
        const auto cancel = [&] { isByBackKey ? Back() : Tap("Editor/Cancel"); };
        Edit();
        Fill("Editor/Phone", "0912");
        // The profile's own close button is out of reach while the editor is open, so the edits
        // cannot be lost past the question.
        EXPECT_FALSE(CanTap("Profile/Close"));
        cancel();
        EXPECT_EQ(State().Message, "ProfileEditCancel");
        // The question lies over the profile, which stays open beneath it.
        EXPECT_EQ(State().Dialog, "Profile");
        // The back key closes the question unanswered.
        Back();
        EXPECT_EQ(State().Message, "");
        EXPECT_EQ(TextAt("Editor/Phone"), "0912");
        cancel();
        Tap("ProfileEditCancel/No");
        // Answering No returns to the editor with the typed number still there.
        EXPECT_EQ(TextAt("Editor/Phone"), "0912");
        cancel();
        Tap("ProfileEditCancel/Yes");
        // The view shows that no phone was entered, which also gives the second pass the same
        // start as the first.
        EXPECT_EQ(TextAt("View/Phone"), Fa::ToFaString("وارد نشده"));
        EXPECT_TRUE(CanTap("Profile/Close"));
    }
}

// However the profile closes, the place is the view's again: the next back press asks to exit on the home view and
// leads home from the store, and the question about the edits never comes without the editor.
TEST_F(ProfilePlay, ClosingGivesTheBackKeyBackToTheView) {
    struct Way {
        std::string name;
        bool isFromEditor;
        std::function<void()> leave;
    };
    const auto close = [this] { Tap("Profile/Close"); };
    const auto cancel = [this] {
        Tap("Editor/Cancel");
        Tap("ProfileEditCancel/Yes");
    };
    // As the guide and the ticker's entries do, without the opener's hide action.
    const auto byAnotherScreen = [] { GamePlay::Views().HideDialog(); };
    // Each way has to end with the profile closed. The ways that save or cancel first come back to
    // the view, and need one more step to close it.
    const Way ways[] = {
        {"Close", false, close},
        {"back", false, [this] { Back(); }},
        {"another screen", false, byAnotherScreen},
        {"Close after saving", true,
         [&] {
             FillRequiredAndSave();
             close();
         }},
        {"Cancel", true,
         [&] {
             cancel();
             close();
         }},
        {"back", true,
         [this] {
             Back();
             Tap("ProfileEditCancel/Yes");
             Back();
         }},
        {"another screen", true, byAnotherScreen},
    };
    for (const bool isOnStore : {false, true}) {
        for (const Way& way : ways) {
            SCOPED_TRACE(fmt::format("{} from the {} on the {}", way.name, way.isFromEditor ? "editor" : "profile",
                                     isOnStore ? "store" : "home view"));
            // The store is opened again on each pass, because the back press that ends a pass
            // leads home.
            if (isOnStore) Tap("Status/Gold");
            way.isFromEditor ? Edit() : Tap("Status/Profile");
            way.leave();
            ASSERT_EQ(State().Dialog, "");
            Back();
            // One back press tells the two places apart: at home it asks to exit, and from the
            // store it goes home without asking.
            EXPECT_EQ(State().Message, isOnStore ? "" : "Exit");
            EXPECT_EQ(State().View, "Home");
            // Closes the exit question, which would otherwise lie over the next pass.
            if (!isOnStore) Back();
        }
    }
}

TEST_F(ProfilePlay, AnUnknownAvatarIsSavedAsTheDefaultOne) {
    // No avatar has this id, so saving falls back on the default for the player's gender.
    Game().UpdatePlayer({.genderType = GenderType::Female, .avatarId = 999});
    Edit();
    FillRequiredAndSave();
    EXPECT_EQ(Game().Player.AvatarId, PlayerDefaults().DefaultWemenAvatarId);
}

TEST_F(ProfilePlay, ClosingThePickerWithNothingMarkedKeepsTheAvatar) {
    // The women's default is a real avatar that a male player's picker does not offer, so nothing
    // is marked when the picker opens. Unlike an unknown id, it must survive the save.
    const int notOffered = PlayerDefaults().DefaultWemenAvatarId;
    Game().UpdatePlayer({.genderType = GenderType::Male, .avatarId = notOffered});
    Edit();
    Tap("Editor/ChangePicture");
    Tap("Avatars/Return");
    FillRequiredAndSave();
    EXPECT_EQ(Game().Player.AvatarId, notOffered);
}

// The back key has one place to read, the view's, which neither the profile nor its editor touches while it is open.
TEST_F(ProfilePlay, LeavesThePlaceOfTheViewAsItIs) {
    // The home view comes first, since nothing in the loop leads back to it from the store.
    for (const bool isOnStore : {false, true}) {
        if (isOnStore) Tap("Status/Gold");
        const ViewType place = isOnStore ? ViewType::Store : ViewType::Home;
        ASSERT_EQ(GamePlay::Views().CurrentViewType(), place);
        Tap("Status/Profile");
        EXPECT_EQ(GamePlay::Views().CurrentViewType(), place);
        Tap("View/Edit");
        EXPECT_EQ(GamePlay::Views().CurrentViewType(), place);
        Back();
        Tap("ProfileEditCancel/Yes");
        Tap("Profile/Close");
        EXPECT_EQ(GamePlay::Views().CurrentViewType(), place);
    }
}

TEST_F(ProfilePlay, TheEditorOpensOnItsFieldsAfterTheBackKeyClosedThePicker) {
    Edit();
    Tap("Editor/ChangePicture");
    // With the picker open the back key asks about the edits too, and Yes closes the editor from
    // there.
    Back();
    Tap("ProfileEditCancel/Yes");
    Edit();
    // The editor must open on its fields and not on the picker that was left showing.
    EXPECT_TRUE(CanTap("Editor/Save"));
    EXPECT_FALSE(CanTap("Avatars/Avatar_1"));
    EXPECT_FALSE(CanTap("Avatars/Select"));
}

TEST_F(ProfilePlay, ObtainsBothDocumentsInTheirOrder) {
    const int cardLevel = PlayerDefaults().NationalCardRequestLevelRequirement;
    // The level already suffices for the national card, so what holds it back below is the missing
    // certificate.
    Drive::SetLevel(cardLevel);
    Tap("Status/Profile");
    EXPECT_FALSE(CanTap("BirthCertificate/Request"));
    EXPECT_TRUE(HasText("پروفایلت را کامل کن"));
    Edit();
    FillRequiredAndSave();
    EXPECT_FALSE(HasText("پروفایلت را کامل کن"));
    EXPECT_FALSE(CanTap("NationalCard/Request"));

    Tap("BirthCertificate/Request");
    Tap("ProfileInformationSaved/Return");
    EXPECT_TRUE(HasText("در حال صدور"));
    const auto requestTime = Game().Player.BirthCertificateRequestTime;
    Tap("BirthCertificate/Request");
    EXPECT_EQ(State().Message, "");
    // A second tap while the certificate is being issued neither asks again nor restarts the wait.
    EXPECT_EQ(Game().Player.BirthCertificateRequestTime, requestTime);
    Tap("Profile/Close");
    // The certificate arrives by way of an operation, and counts as obtained once that is
    // collected.
    CollectOperations(*this);
    ASSERT_TRUE(Game().Player.HasBirthCertificate);

    // One level short, with the certificate in hand: now the level alone holds the card back, and
    // the profile names the one needed.
    Drive::SetLevel(cardLevel - 1);
    Tap("Status/Profile");
    EXPECT_FALSE(CanTap("NationalCard/Request"));
    EXPECT_TRUE(HasShapedText(Fa::ToLevel(cardLevel)));
    Tap("Profile/Close");

    Drive::SetLevel(cardLevel);
    Tap("Status/Profile");
    Tap("NationalCard/Request");
    Tap("ProfileInformationSaved/Yes");
    // Yes closes the profile as well, whereas Return above left it open.
    EXPECT_EQ(State().Dialog, "");
    CollectOperations(*this);

    ComeBack();
    EXPECT_TRUE(Game().Player.HasNationalCard);
    const auto levels = Game().GetAchievementByType(AchievementType::RequestNationalCard)->AchievementLevels;
    // The card has completed the first two levels of its achievement, and this still holds after
    // the return.
    EXPECT_TRUE(levels[0]->IsDone && levels[1]->IsDone);
}

}  // namespace
}  // namespace Testing
