// Writes a quiz's rules and its result.
#include "screens/education/quiz_panels.h"

#include <string>

#include <fmt/format.h>

#include "kit/fa.h"
#include "kit/farsi_text.h"
#include "model/records/tuning.h"

namespace Korvel::GamePlay::Dialog::Education {

// Turns the buttons of the two panels into signals, and writes a degree's quiz rules or a finished
// quiz's score into their texts. Neither panel decides what follows a press: EducationDetail
// subscribes to the signals, and calls Show and Hide.
void QuizStart::Init() {
    CancelButtonObject->OnAction.Subscribe(this, [this] { OnCancelAction(); });
    ContinueButtonObject->OnAction.Subscribe(this, [this] { OnContinueAction(); });
}

void QuizStart::Show(const DataObject::Education& education) {
    GetObject().SetActive(true);
    FiledValueTextMesh->SetText(Fa::ToFaString(education.Name()));
    QuestionCountValueTextMesh->SetText(std::to_string(education.QuestionCount));
    QuestionCategoryValueTextMesh->SetText(Fa::ToFaString(education.QuestionCategoryFaName()));
    PassCorrectAnswerValueTextMesh->SetText(std::to_string(education.CurrectAnswerCountToPass));
    // The same tuning value starts the timer in QuizQuestions::FillNextQuestion, so the time
    // promised here is the time given.
    PerQuestionTimeValueTextMesh->SetText(
        Fa::ToFaString(fmt::format(" {}{}", Tuning().PerQuestionSecondCount, Resources::FarsiText::Sanieh)));
}

void QuizResult::Init() {
    PassFinishButtonObject->OnAction.Subscribe(this, [this] { OnPassFinishButtonAction(); });
    FailFinishButtonObject->OnAction.Subscribe(this, [this] { OnFailFinishButtonAction(); });
    FailReturnButtonObject->OnAction.Subscribe(this, [this] { OnFailReturnButtonAction(); });
}

void QuizResult::Show(const DataObject::EducationQuizResult& result) {
    GetObject().SetActive(true);
    TrueAnswerCountTextMesh->SetText(std::to_string(result.TrueAnswerCount));
    FalseAnswerCountTextMesh->SetText(std::to_string(result.FalseAnswerCount));
    // Written for a pass too, though only a failed quiz leads to the offer.
    // EducationDetail::OfferPassForGold asks for this same count.
    FailFinishGoldCountTextMesh->SetText(std::to_string(result.FailFinishGoldCount()));
    CorrentAnswerCountToPassValueTextMesh->SetText(std::to_string(result.CorrentAnswerCountToPass));
    // Both pairs are set each time, since the panel is used again: a pass after a failure has to
    // hide the failure's message and buttons.
    for (const auto& part : {PassMessageObject, PassButtonsObject}) part->SetActive(result.IsPass());
    for (const auto& part : {FailMessageObject, FailButtonsObject}) part->SetActive(!result.IsPass());
}

}  // namespace Korvel::GamePlay::Dialog::Education
