// The panels before and after a quiz's questions: its rules and its result.
#pragma once

#include "engine/text_mesh.h"
#include "model/records/education.h"
#include "model/records/quiz.h"
#include "ui/button.h"

namespace Korvel::GamePlay::Dialog::Education {

// Declares the panels that stand on either side of the questions. Each is filled and made visible
// by Show, made invisible by Hide, and reports its buttons through signals, so it needs no
// knowledge of the dialog around it. Init connects the buttons to those signals.
class QuizStart final : public BehaviourBase {
public:
    Signal<> OnContinueAction;
    Signal<> OnCancelAction;
    Handle<Engine::TextMesh> FiledValueTextMesh;
    Handle<Engine::TextMesh> QuestionCountValueTextMesh;
    Handle<Engine::TextMesh> QuestionCategoryValueTextMesh;
    Handle<Engine::TextMesh> PassCorrectAnswerValueTextMesh;
    Handle<Engine::TextMesh> PerQuestionTimeValueTextMesh;
    ButtonHandle CancelButtonObject;
    ButtonHandle ContinueButtonObject;

    void Init() override;
    void Show(const DataObject::Education& education);
    void Hide() { GetObject().SetActive(false); }
};

// Holds the parts for both outcomes. Show picks between them by the result's IsPass.
class QuizResult final : public BehaviourBase {
public:
    Signal<> OnPassFinishButtonAction;
    // The player asks to pass by paying gold.
    Signal<> OnFailFinishButtonAction;
    // The player gives up on this attempt. EducationDetail answers by filling its information page
    // again.
    Signal<> OnFailReturnButtonAction;
    Handle<Engine::TextMesh> TrueAnswerCountTextMesh;
    Handle<Engine::TextMesh> FalseAnswerCountTextMesh;
    Handle<Engine::TextMesh> FailFinishGoldCountTextMesh;
    Handle<Engine::TextMesh> CorrentAnswerCountToPassValueTextMesh;
    // Message and buttons of one outcome are switched together, and never shown along with those
    // of the other.
    Handle<Engine::Object> PassMessageObject, PassButtonsObject;
    Handle<Engine::Object> FailMessageObject, FailButtonsObject;
    ButtonHandle PassFinishButtonObject;
    ButtonHandle FailFinishButtonObject;
    ButtonHandle FailReturnButtonObject;

    void Init() override;
    void Show(const DataObject::EducationQuizResult& result);
    void Hide() { GetObject().SetActive(false); }
};

}  // namespace Korvel::GamePlay::Dialog::Education
