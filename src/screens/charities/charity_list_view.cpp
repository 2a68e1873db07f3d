// Builds and fills the rows of charities.
#include "screens/charities/charity_list_view.h"

#include <string>

#include "app/audio_controller.h"
#include "kit/fa.h"
#include "model/records/charity.h"

namespace Korvel::GamePlay {

// Shows one row per charity and passes a tap on a row up to whoever listens to the list. Each row
// keeps the charity it was filled with, and that is what its signal carries. The list relays the
// signal, so a listener subscribes once and is unaffected when rows are rebuilt.
void CharityListViewRow::Fill(const DataObject::CharityListViewItem& item) {
    charity_ = item.CharityDataObject;
    IconSpriteRenderer->SetPicture(charity_->Icon);
    NameTextMesh->SetText(Fa::ToFaString(charity_->DisplayName()));
    PaperKorvelValueTextMesh->SetText(std::to_string(charity_->PaperKorvelCount));
    AccountantsValueTextMesh->SetText(std::to_string(charity_->AccountantJobs.size()));
    EducationsValueTextMesh->SetText(std::to_string(charity_->Educations.size()));
}

void CharityListViewRow::Touched2D(Engine::TouchArea&, Engine::TouchPhase, Engine::Vec2) {
    AudioController::Instance->PlayButton_1();
    OnRowTouched(charity_);
}

void CharityListView::Fill(const std::vector<DataObject::CharityListViewItem>& items) {
    ClearRows();
    // Emptied along with the rows, so that no handle to an earlier row stays in the list.
    charityListViewRows_.clear();
    for (const auto& item : items) {
        CharityListViewRow& row = AddRow(TemplateCharityListViewRow);
        row.OnRowTouched.Subscribe(this, [this](const CharityPtr& charity) { OnRowTouched(charity); });
        row.Fill(item);
        charityListViewRows_.emplace_back(row);
        // Activated last, when its texts and picture are in place.
        row.GetObject().SetActive(true);
    }
}

}  // namespace Korvel::GamePlay
