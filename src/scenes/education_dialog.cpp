// The look of the education dialog and its quiz.
#include "scenes/acquisition/frame.h"
#include "scenes/shell.h"
#include "scenes/widgets/count_down.h"
#include "screens/education/education_detail.h"

namespace Korvel::Scenes {
namespace {

using namespace GamePlay::Dialog::Education;
using GamePlay::Dialog::EducationDetail;

// All steps of a quiz are equally tall, so that the frame stands still while the clock runs.
constexpr float QuizHeight = 700;

// Uses the shared offer panel, with a second button that opens the way to the quiz. It stands
// beside the select button with an equal share of the width, so the script can show whichever
// applies and the row looks the same.
Node Information(EducationDetail& dialog) {
    return OfferPanel(
        dialog, {
                    .Facts =
                        {
                            ValueLine("مدرک", dialog.FieldValueTextMesh),
                            ValueLine("دسته", dialog.LevelCategoryValueTextMesh),
                            ValueLine("مقطع", dialog.EducationLevelValueTextMesh),
                            ValueLine("مؤسسه", dialog.InstitutionValueTextMesh),
                            ValueLine("شهر", dialog.CityValueTextMesh),
                        },
                    .PeriodLabel = "طول دوره",
                    .Needs = Requirements::Degrees,
                    .SelectCaption = "ثبت‌نام",
                    .Buttons = {Button("TakeQuiz", dialog.InformationQuizButtonObject, Looks::Green, "شرکت در امتحان")},
                });
}

// The first step of the quiz. The field is the dialog's handle to this step, filled here so that
// the dialog can reach the component. The same holds for Questions and Result.
Node Rules(Handle<QuizStart>& field) {
    const Node node = Column().Named("Rules");
    auto& rules = node.Add<QuizStart>();
    field = rules;
    return node.Holds({
        Column({Picture("emoji/memo", 128), Text(rules.FiledValueTextMesh, Styles::Heading).Lines(2).TextCentred()})
            .Justify(Align::Centre)
            .Grow(),
        Card({
            ValueLine("موضوع", rules.QuestionCategoryValueTextMesh),
            ValueLine("تعداد سؤال‌ها", rules.QuestionCountValueTextMesh),
            ValueLine("جواب درست برای قبولی", rules.PassCorrectAnswerValueTextMesh),
            ValueLine("زمان هر سؤال", rules.PerQuestionTimeValueTextMesh),
        }),
        Chip(
            {Picture("emoji/warning", 40),
             Label(
                 "هزینه با شروع امتحان پرداخت می‌شود و اگر رد شوی یا بیرون بروی برنمی‌گردد.",
                 Styles::Note)
                 .Colored(Colors::Ink)
                 .Lines(3)
                 .Grow()},
            Colors::PaleGold)
            .Gap(14)
            .Pad(16, 12),
        ButtonRow({Button("Start", rules.ContinueButtonObject, Looks::Green, "شروع امتحان").Grow(2),
                   ReturnButton(rules.CancelButtonObject)}),
    });
}

// Built in two goes: the chip with its picture comes first, then the timer is added, and only then
// can the text bind to the timer's own field. The fixed width of the text and the least width of
// the chip keep the clock from shifting as its digits change.
Node Clock(Handle<Timer>& field) {
    const Node node = Chip({Picture("emoji/stopwatch", 36)}, Colors::White).Named("Clock").MinWidth(112);
    field = node.Add<Timer>();
    return node.Holds({Text(field->ValueTextMesh, Styles::Heading).TextCentred().Width(44)});
}

// Holds two parts side by side in one node, the count down before the start and the question
// itself. Both are bound, and the script decides which of them shows.
Node Questions(Handle<QuizQuestions>& field) {
    const Node node("Questions");
    auto& quiz = node.Add<QuizQuestions>();
    field = quiz;
    // Four places for answers are built once and given names only. Their captions are left empty
    // here, since they change with each question.
    const Node answers =
        RadioGroup("Answers", quiz.QuizQuestionAnswerRadioButtonObject,
                   {{.Name = "Answer_1"}, {.Name = "Answer_2"}, {.Name = "Answer_3"}, {.Name = "Answer_4"}});
    // Built once and reused for all questions: the number, the bar, the text and the answers are
    // rewritten through their handles. The button carries two captions, of which the one for the
    // last question starts inactive. On moving to the last question, both have to be switched, or
    // the button shows two captions or none.
    const Node question = Column({
        Row({
                Label("سؤال", Styles::Title),
                Text(quiz.QuizNumberValueTextMesh, Styles::Title).Named("Number"),
                Label("از", Styles::Title),
                Text(quiz.QuizCountValueTextMesh, Styles::Title),
                Spacer(),
                Clock(quiz.QuestionAnswerTimerObject),
            })
            .Gap(7),
        ProgressBar(quiz.QuizProgressObject, Colors::Blue, Colors::Sand),
        Text(quiz.QuizTitleValueTextMesh, Styles::Heading).Named("Question").Lines(3).TextCentred().Grow(),
        answers,
        Button("Next", quiz.QuizNextButtonObject, Looks::Green,
               Nodes{Label("سؤال بعدی", Looks::Green.Style()).Bind(quiz.NextCaptionObject),
                     Label("پایان و دیدن نتیجه", Looks::Green.Style()).Inactive().Bind(quiz.LastCaptionObject)}),
    });
    return node.Holds({CountDown(quiz.StartTimerObject, "آماده باش!"), question.Bind(quiz.QuestionPartObject)});
}

// Grows to fill the space left over, so the score and the buttons keep to the bottom of the step
// whichever verdict is shown.
Node Verdict(std::string name, std::string picture, std::string_view title, Engine::Color color,
             std::string_view text) {
    return Column({Picture(std::move(picture), 144), Label(title, Styles::Display).Colored(color).TextCentred(),
                   MessageText(text).Colored(Colors::Muted)})
        .Named(std::move(name))
        .Gap(8)
        .Justify(Align::Centre)
        .Grow();
}

// The name goes to the number and not to the card, so a search for "Right" finds the text that
// holds the count.
Node Score(std::string name, std::string_view label, Handle<Engine::TextMesh>& count, Engine::Color color) {
    return Card({Text(count, Styles::Display).Named(std::move(name)).Colored(color).TextCentred(),
                 Label(label, Styles::Note).TextCentred()})
        .Gap(0);
}

// Carries both outcomes at once. Passing has a message and one button, failing has a message and a
// row of two. None of these four parts starts inactive, so the script must leave just one pair on.
// The three scores between them apply to either outcome.
Node Result(Handle<QuizResult>& field) {
    const Node node = Column().Named("Result");
    auto& result = node.Add<QuizResult>();
    field = result;
    return node.Holds({
        Verdict("Passed", "emoji/party-popper", "قبول شدی!", Colors::Green,
                "آفرین، حالا می‌توانی دوره را شروع کنی.")
            .Bind(result.PassMessageObject),
        Verdict("Failed", "emoji/pensive-face", "قبول نشدی", Colors::Red,
                "دوباره امتحان بده، یا همین الان با طلا قبول شو.")
            .Bind(result.FailMessageObject),
        Grid(3,
             {
                 Score("Right", "درست", result.TrueAnswerCountTextMesh, Colors::Green),
                 Score("Wrong", "نادرست", result.FalseAnswerCountTextMesh, Colors::Red),
                 Score("Needed", "حد قبولی", result.CorrentAnswerCountToPassValueTextMesh, Colors::Ink),
             }),
        Button("Enrol", result.PassFinishButtonObject, Looks::Green, "شروع دوره").Bind(result.PassButtonsObject),
        ButtonRow(
            {GoldButton("BuyPass", result.FailFinishButtonObject, "قبولی با طلا", result.FailFinishGoldCountTextMesh)
                 .Grow(2),
             ReturnButton(result.FailReturnButtonObject)})
            .Bind(result.FailButtonsObject),
    });
}

}  // namespace

// The body has two panels, the information and the quiz. The quiz starts inactive, so the dialog
// opens as a plain offer, and a script switches between the two through their bound handles.
void AddEducationDialog(Shell& shell) {
    const Node node;
    auto& dialog = node.Add<EducationDetail>();
    // The three steps share one stack and so take up the same place. None of them starts inactive,
    // which means that the script has to pick one when it switches the quiz on, or they would show
    // on top of each other.
    const Node quiz =
        Stack({Rules(dialog.QuizStartObject), Questions(dialog.QuizQuestionsObject), Result(dialog.QuizResultObject)});
    shell.AddDialog(DialogViewType::EducationDetail,
                    OfferDialog(node, dialog, {},
                                {
                                    Information(dialog).Bind(dialog.InformationPanelObject),
                                    quiz.MinHeight(QuizHeight).Inactive().Bind(dialog.QuizPanelObject),
                                }));
}

}  // namespace Korvel::Scenes
