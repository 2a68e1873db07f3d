// Moves between a degree's information and its quiz, charges the fee and enrols.
#include "screens/education/education_detail.h"

#include "app/main.h"
#include "gameplay/game_play_audio_controller.h"
#include "gameplay/game_play_controller.h"
#include "gameplay/tasks/tasks.h"
#include "gameplay/view_controller.h"
#include "kit/fa.h"
#include "kit/farsi_text.h"
#include "model/records/messages.h"
#include "platform/environment.h"

namespace Korvel::GamePlay::Dialog {

namespace FarsiText = Resources::FarsiText;

// Leads the player through one degree, from its information page to the quiz's rules, questions
// and result, and on to enrolment. The quiz panels only raise signals, and the handlers subscribed
// here choose the next step. attempt_ becomes Running when the fee is taken, then Passed or
// Failed, and returns to None on enrolment, on the way back to the information page and on
// closing. The later steps read selectedEducation_, so FillViewItems has to run before them.
void EducationDetail::Init() {
    AcquisitionDialog::Init();
    InformationQuizButtonObject->OnAction.Subscribe(this, &EducationDetail::Select);
    QuizStartObject->OnContinueAction.Subscribe(this, &EducationDetail::BeginQuiz);
    QuizStartObject->OnCancelAction.Subscribe(this, &EducationDetail::FillViewItems);
    QuizQuestionsObject->OnFinishQuiz.Subscribe(this, &EducationDetail::FinishQuiz);
    QuizResultObject->OnPassFinishButtonAction.Subscribe(this, &EducationDetail::PassQuiz);
    QuizResultObject->OnFailFinishButtonAction.Subscribe(this, &EducationDetail::OfferPassForGold);
    // Filled anew, since the lost fee may have left the player short of another.
    QuizResultObject->OnFailReturnButtonAction.Subscribe(this, &EducationDetail::FillViewItems);
}

void EducationDetail::FillViewItems() {
    // The row may be gone when the page is filled again after a quiz. The degree chosen earlier
    // then stays in use.
    if (SelectedRow().IsAlive()) selectedEducation_ = SelectedRow()->Source<DataObject::Education>();
    const DataObject::Education& education = *selectedEducation_;
    ShowInformationWindow();
    WriteLine(LevelCategoryValueTextMesh, education.EducationLevelCategoryName());
    WriteLine(FieldValueTextMesh, education.Name());
    WriteLine(InstitutionValueTextMesh, education.InstitutionName());
    WriteLine(CityValueTextMesh, education.City ? education.City->Name : "");
    WriteLine(EducationLevelValueTextMesh, education.EducationLevelTypeName());
    FillOffer(education);

    const std::vector<EducationPtr> holdings = Game().GetAllPlayerEducations(Game().PlayerCountryType());
    FillRequirements(DegreeRequirements(education.PrerequisiteEducations, holdings));
    CheckSelectEnable(
        HoldingAmong(holdings, [&](const auto& held) { return held.EducationId == education.EducationId; }));
    // Copies the state that CheckSelectEnable has just given the select button, so it must follow
    // that call. Just one of the two buttons is shown, by whether the degree has a quiz.
    InformationQuizButtonObject->SetEnabled(!SelectButtonObject->IsDisable());
    InformationQuizButtonObject->GetObject().SetActive(education.HasQuestion);
    SelectButtonObject->GetObject().SetActive(!education.HasQuestion);
}

void EducationDetail::ShowInformationWindow() {
    attempt_ = Attempt::None;
    TitleTextMesh->SetText(Fa::ToFaString(FarsiText::Tahsilat));
    QuizPanelObject->SetActive(false);
    InformationPanelObject->SetActive(true);
}

// Hides all three panels first, so that only the one asked for shows, whichever was open before.
void EducationDetail::ShowQuizWindow(EducationQuizWindowType type) {
    TitleTextMesh->SetText(Fa::ToFaString(FarsiText::Emtehan));
    InformationPanelObject->SetActive(false);
    QuizStartObject->Hide();
    QuizQuestionsObject->Hide();
    QuizResultObject->Hide();
    QuizPanelObject->SetActive(true);
    switch (type) {
        case EducationQuizWindowType::Start:
            return QuizStartObject->Show(*selectedEducation_);
        case EducationQuizWindowType::Questions:
            return QuizQuestionsObject->Show(*selectedEducation_);
        case EducationQuizWindowType::Result:
            return QuizResultObject->Show(educationQuizResult_);
    }
}

// Takes no money itself: a degree with a quiz is paid for in BeginQuiz, one without in Enrol.
void EducationDetail::Select() {
    if (!CheckCash()) return;
    selectedEducation_->HasQuestion ? ShowQuizWindow(EducationQuizWindowType::Start) : PassQuiz();
}

void EducationDetail::BeginQuiz() {
    // Checked again because the fee is taken here. If the cash falls short, the information page
    // returns and nothing is charged.
    if (!CheckCash()) return FillViewItems();
    attempt_ = Attempt::Running;
    Game().SetPlayerCost(selectedEducation_->Price);
    ShowQuizWindow(EducationQuizWindowType::Questions);
}

void EducationDetail::FinishQuiz(const DataObject::EducationQuizResult& result) {
    // A copy, because the reference is to the panel's own result and OfferPassForGold needs the
    // gold count later.
    educationQuizResult_ = result;
    attempt_ = result.IsPass() ? Attempt::Passed : Attempt::Failed;
    ShowQuizWindow(EducationQuizWindowType::Result);
}

void EducationDetail::OfferPassForGold() {
    DataObject::PayGoldMessage offer;
    offer.Type = PayGoldMessageType::EducationQuizPass;
    offer.SceneObject = *this;
    offer.AskedGoldCount = educationQuizResult_.FailFinishGoldCount();
    offer.TextValue = Fa::ToFaString(FarsiText::InEmtehanRaPasKonid);
    Views().ShowMessage(MessageViewType::PayGold, offer);
}

// Serves a degree without a quiz, a passed quiz and a bought pass alike. Enrol clears attempt_
// first, so a later KeepPass does not enrol the player twice.
void EducationDetail::PassQuiz() {
    Enrol();
    FinishRequest();
}

void EducationDetail::Enrol() {
    attempt_ = Attempt::None;
    Game().InsertPlayerEducation(selectedEducation_->EducationId, Platform::UtcNow(), false);
    // A degree with a quiz was paid for in BeginQuiz, and charging it here too would take the fee
    // twice.
    if (!selectedEducation_->HasQuestion) Game().SetPlayerCost(selectedEducation_->Price);
    Hub().TakeEducationDegree(selectedEducation_);
    Tasks::AnnounceRequest(InternalNotificationType::EducationOperation, FarsiText::EzafeShodaneYekAmaliateJadid);
    MarkInOperation(SelectedRow());
    GamePlayController::Instance->RefreshHomeOperationTasks();
}

void EducationDetail::KeepPass() {
    // Both Quitting and Closed come here. Enrol sets attempt_ to None, so the second call does
    // nothing.
    if (attempt_ != Attempt::Passed) return;
    Enrol();
    Hub().AddTaskItem(TaskCategory::Operation);
}

void EducationDetail::Closed() {
    // Must come before attempt_ is cleared below, or a pass that the player has not confirmed
    // would be lost.
    KeepPass();
    // The offer to buy a pass goes with the quiz that it was for.
    if (attempt_ == Attempt::Failed) Views().HideMessage(MessageViewType::PayGold);
    attempt_ = Attempt::None;
    GamePlayAudioController::Instance->RestoreBackgroundMusic();
}

}  // namespace Korvel::GamePlay::Dialog
