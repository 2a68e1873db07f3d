// Runs a quiz from its count-down to its last answer.
#include "screens/education/quiz_questions.h"

#include <any>
#include <cstdint>
#include <string>
#include <utility>

#include "app/audio_controller.h"
#include "app/main.h"
#include "gameplay/dialog/dialog_base.h"
#include "gameplay/game_play_audio_controller.h"
#include "gameplay/view_controller.h"
#include "kit/fa.h"

namespace Korvel::GamePlay::Dialog::Education {
namespace {

// How long the tick or the cross stays before the next question.
constexpr float FillNextQuestionDelaySecond = 0.5f;
// A question that timed out is replaced under the player's finger, and a tap meant for it must not answer the next.
constexpr float AnswerHoldSecond = 0.4f;

}  // namespace

// Sets up the loop of the quiz: the end of the count-down asks the first question, and each answer
// or timeout scores it and, after a pause, asks the next.
void QuizQuestions::Init() {
    StartTimerObject->OnFinish.Subscribe(this, [this] {
        GamePlayAudioController::Instance->FadeInQuizBackgroundMusic();
        ShowPart(true);
        FillNextQuestion();
    });
    QuestionAnswerTimerObject->OnFinish.Subscribe(this, &QuizQuestions::DisplaySelectedAnswerStatusAndFillNextQuestion);
    QuestionAnswerTimerObject->OnCount.Subscribe(this, [] { AudioController::Instance->PlayQuizTimer(); });
    // The button and the timer's end share one handler, so a question left to run out is scored
    // just like one that was answered.
    QuizNextButtonObject->OnAction.Subscribe(this, &QuizQuestions::DisplaySelectedAnswerStatusAndFillNextQuestion);
}

// The panel is used again for each quiz, so the count, the flag and the score are all reset before
// anything is shown.
void QuizQuestions::Show(const DataObject::Education& education) {
    questions_ = Game().GetEducationQuizQuestions(education);
    askedCount_ = 0;
    isAwaitingAnswer_ = false;
    result_ = {};
    result_.CorrentAnswerCountToPass = education.CurrectAnswerCountToPass;
    result_.AskedGoldCount = education.OperationPeriod();

    GetObject().SetActive(true);
    ShowPart(false);
    GamePlayAudioController::Instance->FadeoutBackgroundMusic();
    // A quiz left halfway may have left this timer running, and it would go on counting into the
    // new one.
    QuestionAnswerTimerObject->StopTimer();
    StartTimerObject->Start();
}

void QuizQuestions::ShowPart(bool isQuestion) {
    StartTimerObject->GetObject().SetActive(!isQuestion);
    QuestionPartObject->SetActive(isQuestion);
}

void QuizQuestions::FillNextQuestion() {
    // askedCount_ is both the index of the next question and the number of those asked. With 5
    // questions the first call takes index 0 and shows 1 of 5, and the sixth finds 5 == 5 and
    // reports the result. An empty list finishes at once with no answers counted.
    if (askedCount_ == questions_.size()) return OnFinishQuiz(result_);

    const DataObject::EducationQuizQuestion& question = *questions_[askedCount_++];
    QuizNumberValueTextMesh->SetText(std::to_string(askedCount_));
    QuizCountValueTextMesh->SetText(std::to_string(questions_.size()));
    QuizProgressObject->SetProgress(static_cast<std::int64_t>(askedCount_), 0, std::ssize(questions_));
    QuizTitleValueTextMesh->SetText(Fa::ToFaString(question.Title));
    const bool isLast = askedCount_ == questions_.size();
    NextCaptionObject->SetActive(!isLast);
    LastCaptionObject->SetActive(isLast);

    std::vector<RadioButtonItemDataObject> answers;
    // The answer itself travels in the item, and the any_cast that scores it needs exactly this
    // type.
    for (const auto& answer : question.Answers) answers.push_back({Fa::ToFaString(answer.Title), answer});
    QuizQuestionAnswerRadioButtonObject->Fill(answers);

    isAwaitingAnswer_ = true;
    QuestionAnswerTimerObject->StartTimer(Tuning().PerQuestionSecondCount, true);
    HoldAnswers();
}

// Only the way out of the dialog stays open meanwhile, and the back key, which closes the dialog as ever.
void QuizQuestions::HoldAnswers() {
    // Stays empty when the panel has no dialog above it or the dialog has no close button.
    TouchAreaList wayOut;
    if (const auto* dialog = GetObject().GetInParents<DialogBase>(); dialog && dialog->CloseButtonObject) {
        wayOut.emplace_back(dialog->CloseButtonObject->GetObject());
    }
    TouchController::Instance->DisableAllTouchWithException(*this, std::move(wayOut), [] { Views().HideDialog(); });
    // If the panel is disabled first, this wait is stopped with the other routines, which is why
    // Disabled releases the touches itself.
    Wait(AnswerHoldSecond, [this] { ReleaseAnswers(); });
}

void QuizQuestions::ReleaseAnswers() {
    if (TouchController::Instance) TouchController::Instance->ResetTouchException(*this);
}

void QuizQuestions::DisplaySelectedAnswerStatusAndFillNextQuestion() {
    // Lets each question be scored once. A second press during the pause before the next question
    // would otherwise count it again and skip a question.
    if (!isAwaitingAnswer_) return;
    isAwaitingAnswer_ = false;
    QuestionAnswerTimerObject->StopTimer();

    // Stays false when nothing was chosen, so a timeout without a choice counts as a wrong answer.
    bool isTrue = false;
    if (const auto& chosen = QuizQuestionAnswerRadioButtonObject->SelectedRadioButtonItem) {
        isTrue = std::any_cast<const DataObject::EducationQuizQuestionAnswer&>(chosen->RadioButtonItemDataObject.Object)
                     .IsTrue;
        chosen->DisplayStatus(isTrue);
    }
    ++(isTrue ? result_.TrueAnswerCount : result_.FalseAnswerCount);
    Wait(FillNextQuestionDelaySecond, [this] { FillNextQuestion(); });
}

}  // namespace Korvel::GamePlay::Dialog::Education
