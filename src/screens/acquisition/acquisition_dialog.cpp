// The lines, checks and hints that all acquisition dialogs share.
#include "screens/acquisition/acquisition_dialog.h"

#include "app/main.h"
#include "gameplay/view_controller.h"
#include "kit/fa.h"
#include "kit/farsi_text.h"

namespace Korvel::GamePlay::Dialog {

namespace FarsiText = Resources::FarsiText;

// Connects the buttons, then serves the derived dialogs in two phases. While filling, FillOffer
// and FillRequirements store the price and what the player lacks, and CheckSelectEnable turns that
// into marks, hints and the button's state, so it must be called after them. At the press,
// CheckCash weighs the stored price again, and FinishRequest closes the dialog once the derived
// class has made its request.
void AcquisitionDialog::Init() {
    DialogBase::Init();
    SelectButtonObject->OnAction.Subscribe(this, &AcquisitionDialog::Select);
    ReturnButtonObject->OnAction.Subscribe(this, &AcquisitionDialog::Hide);
    if (PreRequestDataListView) PreRequestDataListView->OnRowSelected.Subscribe(this, [this] { OpenRequirements(); });

    const auto lead = [this](const HintLine& hint, void (AcquisitionDialog::*open)()) {
        if (hint.ButtonObject) hint.ButtonObject->OnAction.Subscribe(this, open);
    };
    // A pointer to a virtual method still calls the override, so a derived dialog decides where
    // this hint leads.
    lead(PreRequestHint, &AcquisitionDialog::OpenRequirements);
    lead(LevelHint, &AcquisitionDialog::OpenLevelRemedy);
    lead(PriceHint, &AcquisitionDialog::OpenPriceRemedy);
}

void AcquisitionDialog::WriteLine(const Handle<Engine::TextMesh>& value, std::string_view text) {
    value->SetText(Fa::ToFaString(text));
    // Switches the parent off, so whatever shares the line with the value goes too. A text of
    // spaces alone counts as empty.
    value->GetObject().Parent()->SetActive(text.find_first_not_of(' ') != std::string_view::npos);
}

void AcquisitionDialog::FillOffer(const DataObject::OfferBase& offer) {
    PictureSpriteRenderer->SetPicture(offer.Picture);
    PriceValueTextMesh->SetText(Fa::ToFaPriceInOneLine(offer.Price));
    OperationPeriodValueTextMesh->SetText(Fa::ToTime(offer.OperationSecond()));
    LevelValueTextMesh->SetText(Fa::ToLevel(offer.Level));

    price_ = offer.Price;
    // Meeting the level or the price exactly is enough. Both flags are a snapshot taken at
    // filling.
    hasTrueLevel_ = Game().Player.Level >= offer.Level;
    hasEnoughCash_ = Game().Player.Cash >= offer.Price;
}

void AcquisitionDialog::FillRequirements(const std::vector<Requirement>& requirements) {
    // Needs the list to be set. A dialog that never calls this keeps the flag at true, so
    // requirements do not hold its button back.
    hasRequirements_ = FillRequirementList(*PreRequestDataListView, requirements);
}

void AcquisitionDialog::CheckSelectEnable(Holding holding, bool meetsOwnConditions) {
    TakenMarkObject->SetActive(holding == Holding::Taken);
    InProgressMarkObject->SetActive(holding == Holding::InProgress);
    // Something held or already requested cannot be requested again. A player who is only short of
    // cash sees the price hint beside an enabled button.
    SelectButtonObject->SetEnabled(holding == Holding::None && hasTrueLevel_ && hasRequirements_ && meetsOwnConditions);

    if (PreRequestHint.Object) PreRequestHint.Object->SetActive(!hasRequirements_);
    // Unlike the requirement hint, the level and price hints are used unchecked, so every dialog
    // must set their objects.
    LevelHint.Object->SetActive(!hasTrueLevel_);
    PriceHint.Object->SetActive(!hasEnoughCash_);
    PriceHint.TextMesh->SetText(
        Fa::ToFaString(IsOverCapacity() ? FarsiText::ZarfiatePooleNaghdKafiNist : FarsiText::MojoodiKafiNist));
}

bool AcquisitionDialog::IsOverCapacity() const {
    // Beyond this the player could not hold the price in cash at all. With a capacity of 500, a
    // price of 600 is over and one of 500 is not.
    return price_ > Game().Player.TotalKorvelSafeCapacity();
}

void AcquisitionDialog::OpenRequirements() {
    Hide();
    Views().ShowGamePlayEducation();
}

void AcquisitionDialog::OpenPriceRemedy() {
    // Uses the same test as the hint's text, so the button leads where the text points: to the
    // residence for more capacity, otherwise to the store.
    IsOverCapacity() ? Views().ShowGamePlayPlayerResidence() : Views().ShowGamePlayStore();
    Hide();
}

void AcquisitionDialog::OpenLevelRemedy() {
    Views().ShowGamePlayAllAssets(AssetType::AssetTypes);
    Hide();
}

bool AcquisitionDialog::CheckCash() const {
    // Reads the cash again instead of using hasEnoughCash_, as it may have changed since the
    // dialog was filled.
    if (Game().Player.Cash >= price_) return true;
    Views().ShowMessage(MessageViewType::NotEnoughCash);
    return false;
}

void AcquisitionDialog::FinishRequest() {
    Hub().AddTaskItem(TaskCategory::Operation);
    Hide();
}

void AcquisitionDialog::MarkInOperation(const Handle<DataListViewItem>& row) {
    if (!row.IsAlive()) return;
    row->ListRowDataObject.IsInOperation = true;
    row->Refresh();
}

void AcquisitionDialog::MarkAsOnlyOperation(const Handle<DataListViewItem>& row) {
    if (!row.IsAlive()) return;
    for (const auto& other : row->GetObject().GetInParents<DataListView>()->Rows()) {
        // Sets the flag on every row of the list, so the mark of an earlier request goes in the
        // same pass.
        other->ListRowDataObject.IsInOperation = other == row;
        other->Refresh();
    }
}

}  // namespace Korvel::GamePlay::Dialog
