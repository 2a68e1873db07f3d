// Shows an asset or a residence, and requests it.
#include "screens/acquisition/asset_detail.h"

#include "app/main.h"
#include "gameplay/view_controller.h"
#include "kit/fa.h"
#include "kit/farsi_text.h"
#include "platform/environment.h"

namespace Korvel::GamePlay::Dialog {
namespace {

// Both dialogs here read the record behind the selected row, write it out, and on a press check
// the cash, place the request, set the cost, mark the row and close. Assets and estates for
// purchase share the two helpers that look up and add a player's asset. A residence takes another
// path: it is requested through the player's own record and compared with the player's current and
// pending residence.
Holding AssetHolding(const DataObject::AssetsBase& asset) {
    return HoldingOf(Game().GetIsPlayerHasAsset(Game().PlayerCountryType(), asset.Id, asset.AssetType).get());
}

void Order(const DataObject::AssetsBase& asset) {
    Game().AddPlayerAsset(Game().PlayerCountryType(), asset.Id, asset.AssetType);
}

}  // namespace

void AssetDetail::FillViewItems() {
    using namespace Resources::FarsiText;
    asset_ = SelectedRow()->Source<DataObject::AssetsBase>();
    // Generic, because it is called with two different record types; each needs only MediumName
    // and BrandName.
    const auto describe = [this](std::string_view type, const auto& thing, std::string_view name) {
        TitleTextMesh->SetText(Fa::ToFaString(thing.MediumName()));
        WriteLine(TypeTextMesh, type);
        WriteLine(BrandTextMesh, thing.BrandName());
        WriteLine(NameTextMesh, name);
    };
    if (const auto item = As<DataObject::PlayerPersonalItem>(asset_)) {
        describe(item->TypeName(), *item, item->Title);
    } else {
        // The cast is to a reference, so a record that is neither a personal item nor a vehicle
        // throws std::bad_cast instead of going on with a null.
        const auto& vehicle = dynamic_cast<const DataObject::VehicleBase&>(*asset_);
        describe(vehicle.AssetType == AssetType::Car ? Mashin : MotorSiklet, vehicle, vehicle.Name);
    }
    FillOffer(*asset_);
    // FillRequirements is not called here, so only the level and an existing holding can disable
    // the button.
    CheckSelectEnable(AssetHolding(*asset_));
}

void AssetDetail::Select() {
    // Comes first, so that a press without enough cash changes nothing and leaves the dialog open.
    if (!CheckCash()) return;
    Order(*asset_);
    Game().SetPlayerCost(asset_->Price);
    MarkInOperation(SelectedRow());
    FinishRequest();
}

void EstateDetail::FillViewItems() {
    estate_ = SelectedRow()->Source<DataObject::Estate>();
    FillOffer(*estate_);
    TitleTextMesh->SetText(Fa::ToFaString(estate_->FullName()));
    WriteLine(DescriptionTextMesh, estate_->Description);
    AreaValueTextMesh->SetText(Fa::ToMeter(estate_->Area));
    // An estate without a city record falls back on the event's city name, and the line disappears
    // if that is blank too.
    WriteLine(CityValueTextMesh, estate_->City ? estate_->City->Name : estate_->EventCityName);
    WriteLine(CitySideValueTextMesh, estate_->CitySideName());
    KorvelSafeCapacityValueTextMesh->SetText(Fa::ToFaPriceInOneLine(estate_->KorvelSafeCapacity));
    // Only a residence holds cash.
    KorvelSafeCapacityValueTextMesh->GetObject().Parent()->SetActive(estate_->IsResidential);
    FillRequirements(DocumentRequirements(estate_->IsBirthCertificateCardRequired, estate_->IsNationalCardRequired));
    CheckSelectEnable(EstateHolding());
    if (estate_->IsResidential && NeedsDocument()) Hub().DisplayPlayerResidenceHasCardRequired();
}

bool EstateDetail::NeedsDocument() const {
    return estate_->IsBirthCertificateCardRequired || estate_->IsNationalCardRequired;
}

Holding EstateDetail::EstateHolding() const {
    if (!estate_->IsResidential) return AssetHolding(*estate_);
    // Either residence may be missing, and a missing one matches nothing.
    const auto isShown = [this](const EstatePtr& estate) { return estate && estate->Id == estate_->Id; };
    // The pending residence is tested before the current one, so an estate that is both shows as
    // in progress.
    if (isShown(Game().Player.TakeResidenceEstate)) return Holding::InProgress;
    return isShown(Game().Player.ResidenceEstate) ? Holding::Taken : Holding::None;
}

void EstateDetail::Select() {
    if (!CheckCash()) return;
    if (estate_->IsResidential) {
        Game().UpdatePlayer({.takeResidenceEstateId = estate_->Id,
                             .isTakeResidenceEstate = false,
                             .residenceEstateRequestTime = Platform::UtcNow()});
        // A new residence request replaces the earlier one, so the other rows lose their mark.
        // Purchases can run side by side, so the other branch marks this row alone.
        MarkAsOnlyOperation(SelectedRow());
    } else {
        Order(*estate_);
        MarkInOperation(SelectedRow());
    }
    Game().SetPlayerCost(estate_->Price);
    FinishRequest();
}

// Documents are requested in the profile.
void EstateDetail::OpenRequirements() {
    // Without a document to ask for, a touch does nothing. The dialog is not hidden here, unlike
    // in the base.
    if (NeedsDocument()) Views().ShowProfileDialog();
}

// The return button and FinishRequest both close through this virtual method, so the hub hears of
// either, after the base has done its hiding.
void EstateDetail::Hide() {
    AcquisitionDialog::Hide();
    Hub().EstateDialogClose();
}

}  // namespace Korvel::GamePlay::Dialog
