// Requests for the birth certificate and the national card.
#include <optional>

#include "app/main.h"
#include "gameplay/tasks/tasks.h"
#include "gameplay/view_controller.h"
#include "kit/farsi_text.h"
#include "platform/environment.h"
#include "screens/profile/profile.h"

namespace Korvel::GamePlay::Dialog {
namespace {

using DataObject::Player;

// Describes a document by pointers to the members that hold its controls, level, flags and request
// fields, so that the same code serves every row of Kinds. StandingOf reduces the player's state
// to one Standing, from which CheckRequestButtonStatus sets the marks and the button. A press goes
// through StandingOf again before Request stores the request and tells the hub. A new document
// needs a row here and its members in the profile, the player, the defaults and the update.
struct DocumentKind {
    PlayerCardType card;
    Profile::Document Profile::*controls;
    int EditorDataObject::Player::*level;
    bool Player::*isHeld;
    bool Player::*isRequested;
    // The document that must be held first, if any.
    bool Player::*prerequisite;
    std::optional<bool> PlayerUpdate::*request;
    std::optional<Platform::DateTime> PlayerUpdate::*requestTime;
    InternalNotificationType notificationType;
    const char* notificationText;
};

// The button handlers keep references to these rows, so the table must outlive the dialog, as it
// does at namespace scope.
constexpr DocumentKind Kinds[] = {
    {PlayerCardType::BirthCertificate, &Profile::BirthCertificate,
     &EditorDataObject::Player::BirthCertificateRequestLevelRequirement, &Player::HasBirthCertificate,
     &Player::IsBirthCertificateRequest, nullptr, &PlayerUpdate::isBirthCertificateRequest,
     &PlayerUpdate::birthCertificateRequestTime, InternalNotificationType::BirthCertificateRequestOperation,
     Resources::FarsiText::DarkhasteShenasnamehDarhaleAnjamAst},
    {PlayerCardType::NationalCard, &Profile::NationalCard,
     &EditorDataObject::Player::NationalCardRequestLevelRequirement, &Player::HasNationalCard,
     &Player::IsNationalCardRequest, &Player::HasBirthCertificate, &PlayerUpdate::isNationalCardRequest,
     &PlayerUpdate::nationalCardRequestTime, InternalNotificationType::NationalCardRequestOperation,
     Resources::FarsiText::DarkhasteKarteMelliDarhaleAnjamAst},
};

// A document has just one standing at a time, which is why its marks exclude each other. Available
// has no mark, just an enabled button.
enum class Standing { Held, InProgress, NeedsProfile, NeedsLevel, Available };

Standing StandingOf(const DocumentKind& kind) {
    const Player& player = Game().Player;
    // The order of the tests decides which mark is shown. A document already held or requested
    // stays so, whatever the profile or level says now.
    if (player.*kind.isHeld) return Standing::Held;
    if (player.*kind.isRequested) return Standing::InProgress;
    // Asked before the level, so a player who lacks both is sent to the profile first.
    if (player.Nickname.empty() || !player.HasPhoneNumberValue()) return Standing::NeedsProfile;
    // The level hint names the missing document too.
    if (player.Level < PlayerDefaults().*kind.level || (kind.prerequisite && !(player.*kind.prerequisite)))
        return Standing::NeedsLevel;
    return Standing::Available;
}

void Request(const DocumentKind& kind) {
    Tasks::AnnounceRequest(kind.notificationType, kind.notificationText);
    PlayerUpdate update;
    // The member pointers pick this document's fields, and those of the other document stay unset
    // in the update.
    update.*kind.request = true;
    update.*kind.requestTime = Platform::UtcNow();
    Game().UpdatePlayer(update);
    Hub().RequestPlayerCard(kind.card);
    Hub().AddTaskItem(TaskCategory::Operation);
}

}  // namespace

void Profile::InitDocuments() {
    for (const DocumentKind& kind : Kinds) {
        (this->*kind.controls).RequestButtonObject->OnAction.Subscribe(this, [this, &kind] {
            // Judged anew at the press, since the player may have changed after the button was
            // last drawn.
            if (StandingOf(kind) != Standing::Available) return;
            Request(kind);
            // The request is stored by now, so this shows the progress mark and locks the button.
            CheckRequestButtonStatus();
            Views().ShowMessage(MessageViewType::ProfileInformationSaved);
        });
    }
}

void Profile::CheckRequestButtonStatus() {
    for (const DocumentKind& kind : Kinds) {
        const Document& document = this->*kind.controls;
        const Standing standing = StandingOf(kind);
        document.LevelRequirementTextMesh->SetText(Fa::ToLevel(PlayerDefaults().*kind.level));
        document.TickObject->SetActive(standing == Standing::Held);
        document.InProgressObject->SetActive(standing == Standing::InProgress);
        document.FillProfileHintObject->SetActive(standing == Standing::NeedsProfile);
        document.LevelHintObject->SetActive(standing == Standing::NeedsLevel);
        // Nothing more can be asked for in these two cases, so the button is locked. In the others
        // it is enabled or disabled, as the player can still meet the conditions.
        if (standing == Standing::Held || standing == Standing::InProgress) {
            document.RequestButtonObject->Lock();
        } else {
            document.RequestButtonObject->SetEnabled(standing == Standing::Available);
        }
    }
}

}  // namespace Korvel::GamePlay::Dialog
