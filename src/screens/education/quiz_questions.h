// The panel that counts down, asks a quiz's questions against the clock, and scores them.
#pragma once

#include <cstddef>
#include <vector>

#include "model/records/education.h"
#include "model/records/quiz.h"
#include "screens/education/timer.h"
#include "ui/button.h"
#include "ui/progress.h"
#include "ui/radio_button.h"

namespace Korvel::GamePlay::Dialog::Education {

class QuizQuestions final : public BehaviourBase {
public:
    Signal<const DataObject::EducationQuizResult&> OnFinishQuiz;
    // Its object is the part that is shown before the first question.
    Handle<CountDownTimer> StartTimerObject;
    Handle<Engine::Object> QuestionPartObject;
    Handle<Engine::TextMesh> QuizNumberValueTextMesh;
    Handle<Engine::TextMesh> QuizCountValueTextMesh;
    Handle<Progress> QuizProgressObject;
    Handle<Engine::TextMesh> QuizTitleValueTextMesh;
    Handle<RadioButton> QuizQuestionAnswerRadioButtonObject;
    Handle<Timer> QuestionAnswerTimerObject;
    ButtonHandle QuizNextButtonObject;
    // Its captions: before another question, and before the result.
    Handle<Engine::Object> NextCaptionObject;
    Handle<Engine::Object> LastCaptionObject;

    void Init() override;
    // Starts afresh, with a new draw of questions.
    void Show(const DataObject::Education& education);
    void Hide() { GetObject().SetActive(false); }

private:
    // The next question must not come after the player has left.
    void Disabled() override {
        StopRoutines();
        ReleaseAnswers();
    }

    void ShowPart(bool isQuestion);
    void FillNextQuestion();
    void DisplaySelectedAnswerStatusAndFillNextQuestion();
    // For the first moments of a question, no answer is taken.
    void HoldAnswers();
    void ReleaseAnswers();

    std::vector<QuizQuestionPtr> questions_;
    std::size_t askedCount_ = 0;
    bool isAwaitingAnswer_ = false;
    DataObject::EducationQuizResult result_;
};

}  // namespace Korvel::GamePlay::Dialog::Education
