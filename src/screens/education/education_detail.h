// The dialog that shows one degree and enrols the player, after its quiz if it has one.
#pragma once

#include "gameplay/message/quiz_pass_buyer.h"
#include "screens/acquisition/acquisition_dialog.h"
#include "screens/education/quiz_panels.h"
#include "screens/education/quiz_questions.h"

namespace Korvel::GamePlay::Dialog {

// The fee of a quiz is paid when its questions begin, and is lost unless the quiz is passed or the pass is bought.
class EducationDetail final : public AcquisitionDialog, public Message::QuizPassBuyer {
public:
    Handle<Engine::TextMesh> LevelCategoryValueTextMesh;
    Handle<Engine::TextMesh> FieldValueTextMesh;
    Handle<Engine::TextMesh> InstitutionValueTextMesh;
    Handle<Engine::TextMesh> CityValueTextMesh;
    Handle<Engine::TextMesh> EducationLevelValueTextMesh;
    // Takes the select button's place for a degree with a quiz.
    ButtonHandle InformationQuizButtonObject;
    Handle<Engine::Object> InformationPanelObject;
    Handle<Engine::Object> QuizPanelObject;
    Handle<Education::QuizStart> QuizStartObject;
    Handle<Education::QuizQuestions> QuizQuestionsObject;
    Handle<Education::QuizResult> QuizResultObject;

    void Init() override;
    void Closed() override;
    bool IsPaidActivityRunning() const override { return attempt_ != Attempt::None; }

    bool CanPassQuiz() const override { return attempt_ == Attempt::Failed; }
    // Enrols the player and closes.
    void PassQuiz() override;

private:
    // Where the quiz that has been paid for stands.
    enum class Attempt { None, Running, Passed, Failed };
    enum class EducationQuizWindowType { Start, Questions, Result };

    void FillViewItems() override;
    void Select() override;
    void Quitting() override { KeepPass(); }

    void ShowInformationWindow();
    void ShowQuizWindow(EducationQuizWindowType type);
    void BeginQuiz();
    void FinishQuiz(const DataObject::EducationQuizResult& result);
    void OfferPassForGold();
    // A pass enrols the player however they leave its result.
    void KeepPass();
    void Enrol();

    EducationPtr selectedEducation_;
    DataObject::EducationQuizResult educationQuizResult_;
    Attempt attempt_ = Attempt::None;
};

}  // namespace Korvel::GamePlay::Dialog
