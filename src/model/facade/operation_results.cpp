// Hands the player what a finished operation was for.
#include "model/facade/data_object_controller.h"
#include "model/korvel_event_controller.h"
#include "platform/environment.h"

namespace Korvel::DataObject {
namespace {

// Carries out the reward of a finished operation by sending it through the controller's own update
// methods. CollectOperation chooses the branch by the item's task type, and the item's Id or
// Source tells which record to change, while the residence, the bank account and the identity
// documents belong to the player and need neither. The time left is not looked at here, so a
// caller must pass only items that are done. ResidenceTypeOf turns the estate type of a collected
// home into the residence type that the hub is told.
PlayerResidenceType ResidenceTypeOf(const Estate& home) {
    if (home.Type == EsateType::Hotel) return PlayerResidenceType::Hotel;
    return home.Type == EsateType::Maskooni ? PlayerResidenceType::Khaneh : PlayerResidenceType::MosaferKhooneh;
}

}  // namespace

void DataObjectController::CollectOperation(const TaskListViewItem& item) {
    const auto now = Platform::UtcNow();
    switch (item.TaskType) {
        case TaskType::PlayerEmployee:
        case TaskType::PlayerBusiness:
            return UpdatePlayerJob(*As<JobBase>(item.Source), {.isTake = true, .lastCalculateIncomeTime = now});
        case TaskType::PlayerEducation:
            return UpdatePlayerEducation(item.Id, {.isTake = true});
        case TaskType::NationalCardRequest:
            return UpdatePlayer({.hasNationalCard = true});
        case TaskType::BirthCertificateRequest:
            return UpdatePlayer({.hasBirthCertificate = true});
        case TaskType::PassportRequest:
            return UpdatePlayer({.hasPassport = true});
        case TaskType::CountryVisaRequest:
            return SavePlayerCountry(item.Id, {.isSendVisaRequest = false, .hasVisa = true});
        case TaskType::BankAccountRequest:
            // Null when no account is pending, and then nothing is stored.
            if (const BankAccountPtr account = Player.TakeBankAccount) {
                UpdatePlayer({.takeBankAccountId = account->BankAccountId, .isTakeBankAccount = true});
            }
            return;
        case TaskType::ResidenceEstateRequest:
            if (const EstatePtr home = Player.TakeResidenceEstate) {
                // This moves the requested home to the held one and empties
                // Player.TakeResidenceEstate, so the hub call below must use the local pointer.
                UpdatePlayer({.takeResidenceEstateId = home->Id, .isTakeResidenceEstate = true});
                hub_.TakeResidenceEstate(ResidenceTypeOf(*home));
            }
            return;
        case TaskType::PlayerAssets: {
            const AssetPtr asset = As<AssetsBase>(item.Source);
            // The request time is set back by the asset's full length: with 600 seconds,
            // collecting at 12:00 stores 11:50.
            UpdatePlayerAsset(asset->Id, asset->AssetType,
                              {.isTake = true, .takeRequestTime = now.AddSeconds(-asset->OperationSecond())});
            return AddPlayerLevelProgressValue(asset->Price);
        }
        case TaskType::CharitySupport: {
            // The local pointer keeps the record alive after its removal, because the charity's
            // count is still read from it.
            const GoodGradePtr support = As<PlayerGoodGrade>(item.Source);
            RemovePlayerGoodGrade(support->PlayerGoodGradeId);
            return TakeGoodGrade(support->Charity->GoodGradeCount);
        }
    }
}

}  // namespace Korvel::DataObject
