// Lists the charities, weighs the conditions of one, and starts a support.
#include "screens/charities/good_grade.h"

#include <string>
#include <vector>

#include "app/main.h"
#include "gameplay/game_play_controller.h"
#include "gameplay/view_controller.h"
#include "kit/farsi_text.h"
#include "platform/environment.h"
#include "platform/links.h"
#include "screens/acquisition/requirements.h"

namespace Korvel::GamePlay::Dialog {

// Runs a dialog with two faces, a list of charities and the detail of one. Tapping a charity
// stores it as the selected one, and the later steps all read it from there. Its conditions on
// paper cash, accountants and degrees are weighed when the detail opens, and all three must hold
// before the support button is enabled. Supporting goes through a confirm message, then changes
// the game and closes the dialog.
void GoodGrade::Condition::Show(bool isMet) const {
    EnableMarkObject->SetActive(isMet);
    DisableMarkObject->SetActive(!isMet);
    HintObject->SetActive(!isMet);
}

void GoodGrade::Init() {
    DialogBase::Init();
    // The tab index is ignored: touching any header refills the list and returns to it.
    MainTabObject->OnHeaderTouched.Subscribe(this, [this](int) { FillCharities(); });
    CharityListObject->OnRowTouched.Subscribe(this, &GoodGrade::ShowCharityDetail);
    DetailReturnButtonObject->OnAction.Subscribe(this, &GoodGrade::ShowLists);
    DetailSupportButtonObject->OnAction.Subscribe(this, &GoodGrade::ConfirmSupport);
    // The address is read at the tap, so one subscription serves whichever charity is open.
    DetailInfoWebsiteButtonObject->OnAction.Subscribe(
        this, [this] { Platform::Env().Links->Open({.WebAddress = selectedCharity_->Website}); });
}

void GoodGrade::FillCharities() {
    std::vector<DataObject::CharityListViewItem> items;
    for (const CharityPtr& charity : Game().GetAllCharities(Game().PlayerCountryType())) {
        items.emplace_back().CharityDataObject = charity;
    }
    CharityListObject->Fill(items);
    // Filling also leaves any open detail, so the dialog starts on its lists.
    ShowLists();
}

void GoodGrade::ShowLists() {
    ListsObject->SetActive(true);
    DetailObject->SetActive(false);
}

void GoodGrade::ShowCharityDetail(const CharityPtr& charity) {
    // Must come before FillConditions, which dereferences the selected charity.
    selectedCharity_ = charity;
    ListsObject->SetActive(false);
    DetailObject->SetActive(true);
    // Otherwise the tab last used for another charity would still be open.
    DetailTabObject->ShowTabItemByIndex(DetailTabObject->DefaultTabItemIndex);

    DetailGoodGradeCountTextMesh->SetText(std::to_string(charity->GoodGradeCount));
    DetailGoodGradeOperationPeriodTextMesh->SetText(Fa::ToTime(charity->OperationSecond()));
    DetailInfoCharityIconSpriteRenderer->SetPicture(charity->Icon);
    DetailInfoCharityNameTextMesh->SetText(Fa::ToFaString(charity->DisplayName()));
    DetailInfoCharityTypeTextMesh->SetText(Fa::ToFaString(charity->TypeName()));
    DetailInfoCharityDescriptionTextMesh->SetText(Fa::ToFaString(charity->Description));
    DetailInfoCharityWebsiteTextMesh->SetText(charity->Website);
    // An event's charities come from the server, which may lead the player to a web page and nowhere else.
    DetailInfoWebsiteButtonObject->GetObject().SetActive(Platform::IsWebAddress(charity->Website));
    DetailCharityPaperKorvelCountTextMesh->SetText(std::to_string(charity->PaperKorvelCount));

    FillConditions();
    Hub().OpenCharityDetail();
}

void GoodGrade::FillConditions() {
    const DataObject::Charity& charity = *selectedCharity_;
    const auto accountants = AccountantRequirements(charity.AccountantJobs);
    const auto degrees = DegreeRequirements(charity.Educations, Game().GetAllPlayerEducations({}));
    // An exact amount is enough: with 5 needed, 5 held passes and 4 fails.
    const bool hasPaperKorvel = Game().Player.PaperKorvelCount >= charity.PaperKorvelCount;
    // Both lists are filled before the results are combined. Calling these inside the && below
    // would skip a list once an earlier condition had failed.
    const bool hasAccountants = FillRequirementList(*DetailCharityAccountantsListObject, accountants);
    const bool hasEducations = FillRequirementList(*DetailCharityEducationsListObject, degrees);
    PaperKorvelCondition.Show(hasPaperKorvel);
    AccountantsCondition.Show(hasAccountants);
    EducationsCondition.Show(hasEducations);

    const bool isCompetent = hasPaperKorvel && hasAccountants && hasEducations;
    DetailSupportButtonObject->SetEnabled(isCompetent);
    CompetenceHintObject->SetActive(!isCompetent);
}

void GoodGrade::ConfirmSupport() {
    DataObject::ConfirmMessage question;
    question.TextValue = Fa::JoinName({Resources::FarsiText::Hemayat, selectedCharity_->DisplayName()});
    // Captures the dialog and not the charity, so Support uses the one selected when the action
    // runs.
    question.Action = [dialog = Handle<GoodGrade>(this)] { dialog->Support(); };
    Views().ShowMessage(MessageViewType::Confirm, question);
}

void GoodGrade::Support() {
    // Has to precede the refresh, which would otherwise work from the jobs as they were before the
    // support.
    Game().AddGoodGradeSupport(*selectedCharity_);
    // The charity's jobs have lost their accountants.
    GamePlayController::Instance->RefreshHomeIncomeTasks();
    Hide();
}

}  // namespace Korvel::GamePlay::Dialog
