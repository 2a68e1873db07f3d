// Enrolling for a degree, and its timed quiz.
#include "support/event_steps.h"
#include "support/quiz_steps.h"

namespace Testing {
namespace {

using namespace Korvel;
using testing::ElementsAre;
using testing::IsEmpty;

// Plays enrolment for a degree, bought outright or through a paid, timed quiz, and the ways in
// which a quiz can end. SetUp picks a degree with a quiz and gives cash for two fees, so the cash
// left over tells how many were taken. A quiz test opens the offer, pays, waits out the countdown
// to the first question, and only then answers, waits or leaves. Enrolment adds one record and one
// operation, and both are counted to catch a double one.
class Degrees : public GameTest {
protected:
    void SetUp() override {
        StartAsPlayer();
        degree_ = FirstDegree(true);
        Drive::SetCash(2 * degree_->Price);
    }

    static std::size_t Enrolments() { return Game().GetAllPlayerEducations(std::nullopt).size(); }
    int PassMark() const { return degree_->CurrectAnswerCountToPass; }

    void ExpectEnrolledOnceForOneFee() {
        EXPECT_EQ(State().Dialog, "");
        EXPECT_EQ(Enrolments(), 1u);
        EXPECT_EQ(State().Operations.size(), 1u);
        // Out of two fees at the start, one left means that exactly one was paid.
        EXPECT_EQ(State().Cash, degree_->Price);
    }

    EducationPtr degree_;
};

TEST_F(Degrees, OneWithoutAQuizTakesExactlyItsPriceAndIsListedOnceCollected) {
    const EducationPtr licence = FirstDegree(false);
    // One below the price is refused without an enrolment. The exact price then goes through and
    // leaves 0.
    Drive::SetCash(licence->Price - 1);
    OpenOffer(*this, *licence);
    Tap("Select");
    EXPECT_EQ(State().Message, "NotEnoughCash");
    EXPECT_EQ(Enrolments(), 0u);
    Tap("NotEnoughCash/Return");

    Drive::SetCash(licence->Price);
    SelectOffer(*this);
    EXPECT_EQ(State().Cash, 0);
    EXPECT_TRUE(RowOf(*licence).InOperationObject->IsShown());
    TapRow(*this, RowOf(*licence));
    EXPECT_FALSE(CanTap("Select"));
    Back();
    Back();
    // While the enrolment is still running, the top of the view does not list the degree yet.
    EXPECT_FALSE(HasText(licence->Name()));

    CollectOperations(*this);
    OpenMenuEntry("Education");
    EXPECT_EQ(TextAt("Education/Mine/Row_1"), Fa::ToFaString(licence->InstitutionName()));
}

TEST_F(Degrees, APrerequisiteCountsOnceItIsFinishedAndItsRowLeadsToTheDegrees) {
    const auto all = Game().GetAllEducations(CountryType::Iran);
    // Exactly one prerequisite, so finishing it is all that still stands between the player and
    // the quiz.
    const EducationPtr higher = *std::ranges::find_if(
        all, [](const EducationPtr& one) { return one->HasQuestion && one->PrerequisiteEducations.size() == 1; });
    const int needed = higher->PrerequisiteEducations.front()->EducationId;
    Drive::SetLevel(higher->Level);
    Settle();
    // The new level may bring up a message, which would lie over the offer opened next.
    if (!State().Message.empty()) Back();
    Game().InsertPlayerEducation(needed, Platform::UtcNow(), false);
    OpenOffer(*this, *higher);
    EXPECT_FALSE(CanTap("TakeQuiz"));
    // A requirement's row closes the offer and leads to the kinds of degree, where the missing one
    // can be found.
    Tap("Requirements/Row_1");
    EXPECT_EQ(State().Dialog, "");
    EXPECT_TRUE(CanTap("Education/Kinds/Row_1"));

    Game().UpdatePlayerEducation(needed, {.isTake = true});
    OpenOffer(*this, *higher);
    EXPECT_TRUE(CanTap("TakeQuiz"));
}

TEST_F(Degrees, TheRulesCostNothingAndTheCashIsCountedAgainAtTheStart) {
    OpenOffer(*this, *degree_);
    Tap("TakeQuiz");
    Tap("Rules/Return");
    EXPECT_EQ(State().Cash, 2 * degree_->Price);

    Tap("TakeQuiz");
    // The cash drops while the rules are on screen. The check made when they were opened is out of
    // date, so Start has to count again.
    Drive::SetCash(degree_->Price - 1);
    Tap("Rules/Start");
    Tap("NotEnoughCash/Return");
    EXPECT_TRUE(CanTap("TakeQuiz"));
    EXPECT_EQ(State().Cash, degree_->Price - 1);
}

TEST_F(Degrees, AFailedQuizLosesItsFeeAndTheNextIsPaidAgain) {
    OpenOffer(*this, *degree_);
    // One right answer short of the mark, the nearest miss there is.
    SitQuiz(*this, PassMark() - 1);
    EXPECT_EQ(TextAt("Result/Right"), std::to_string(PassMark() - 1));
    EXPECT_FALSE(CanTap("Result/Enrol"));
    Tap("Result/Return");
    EXPECT_EQ(State().Cash, degree_->Price);
    EXPECT_EQ(Enrolments(), 0u);

    SitQuiz(*this, PassMark());
    EXPECT_EQ(TextAt("Result/Right"), std::to_string(PassMark()));
    Tap("Result/Enrol");
    // The second attempt has cost the second fee, although the first brought no enrolment.
    EXPECT_EQ(State().Cash, 0);
    EXPECT_EQ(Enrolments(), 1u);
}

TEST_F(Degrees, GoldPassesAFailedQuizWhenThereIsEnough) {
    // The pass costs the operation's period, up to a ceiling: a period of 50 under a ceiling of 30
    // would cost 30 gold.
    const int price = std::min(degree_->OperationPeriod(), Tuning().MaxEducationQuizFinishGoldCount);
    OpenOffer(*this, *degree_);
    SitQuiz(*this, 0);
    // One gold short. The refusal must leave the failed quiz in place, since the same button is
    // used again below.
    Drive::SetGold(price - 1);
    Tap("Result/BuyPass");
    Tap("PayGold/Pay");
    Tap("NotEnoughCash/Return");
    EXPECT_EQ(Enrolments(), 0u);

    Drive::SetGold(price);
    Tap("Result/BuyPass");
    Tap("PayGold/Pay");
    EXPECT_EQ(State().Gold, 0);
    ExpectEnrolledOnceForOneFee();
}

TEST_F(Degrees, TheOfferOfAPassDoesNotOutliveItsQuiz) {
    OpenOffer(*this, *degree_);
    SitQuiz(*this, 0);
    Tap("Result/BuyPass");
    // Closes the dialog under the open question about gold. The question has to go with it, or a
    // pass could be bought for a quiz that is gone.
    GamePlay::Views().HideDialog();
    EXPECT_EQ(State().Message, "");
    EXPECT_EQ(Enrolments(), 0u);
}

TEST_F(Degrees, WhenTimeRunsOutOnlyAChosenAnswerCounts) {
    OpenOffer(*this, *degree_);
    PayForQuiz(*this);
    EXPECT_EQ(TextAt("CountDown/Seconds"), "3");
    AwaitFirstQuestion(*this);
    // Chosen but not confirmed with Next, so only the clock moves the quiz on.
    ChooseAnswer(*this, true);
    Wait(Tuning().PerQuestionSecondCount - 1);
    EXPECT_EQ(TextAt("Questions/Number"), "1");
    EXPECT_EQ(TextAt("Questions/Clock"), "1");
    // Covers the last second and half a second for the change of question.
    Wait(1.5);
    EXPECT_EQ(TextAt("Questions/Number"), "2");

    // Lets the other questions run out, with 0.6 seconds added to each for the change. Five
    // questions of 10 seconds would need 4 * 10.6 = 42.4.
    Wait((degree_->QuestionCount - 1) * (Tuning().PerQuestionSecondCount + 0.6));
    // The one chosen answer scores although it was never confirmed, and a question left empty
    // counts as wrong.
    EXPECT_EQ(TextAt("Result/Right"), "1");
    EXPECT_EQ(TextAt("Result/Wrong"), std::to_string(degree_->QuestionCount - 1));
    Tap("EducationDetail/Close");
    EXPECT_EQ(Enrolments(), 0u);
    EXPECT_EQ(State().Cash, degree_->Price);
}

TEST_F(Degrees, ATapMeantForAQuestionThatTimedOutDoesNotAnswerTheNext) {
    OpenOffer(*this, *degree_);
    PayForQuiz(*this);
    AwaitFirstQuestion(*this);
    const auto& answers = Quiz().QuizQuestionAnswerRadioButtonObject;
    // Turns the middle of an object into a point on the screen. Both points are taken during the
    // first question, as by a player who is already aiming.
    const auto screenPoint = [](const std::string& path) {
        return Engine::Stage::Current().GetCamera().DesignToScreen(ObjectAt(path).Bounds().Centre());
    };
    const auto answer = screenPoint(answers->RadioButtonItems.front()->GetObject().Path());
    const auto next = screenPoint(Quiz().QuizNextButtonObject->GetObject().Path());
    while (TextAt("Questions/Number") == "1") Step();

    // Lands in the first moments of the second question, which has its answer and its button at
    // the same places.
    Driver().Tap(answer);
    Driver().Tap(next);
    EXPECT_FALSE(answers->SelectedRadioButtonItem);
    // A second later the question is still the second and takes answers again, so the early taps
    // were dropped, not kept for later.
    Wait(1);
    EXPECT_EQ(TextAt("Questions/Number"), "2");
    ChooseAnswer(*this, true);
    EXPECT_TRUE(answers->SelectedRadioButtonItem);
}

TEST_F(Degrees, ASecondPressOfNextScoresNothing) {
    OpenOffer(*this, *degree_);
    PayForQuiz(*this);
    AwaitFirstQuestion(*this);
    for (int number = 1; number <= degree_->QuestionCount; ++number) {
        ASSERT_EQ(TextAt("Questions/Number"), std::to_string(number));
        ChooseAnswer(*this, true);
        Driver().Tap("Questions/Next");
        // A few steps only, so the second press comes while the first is still being carried out.
        // Counted twice, it would skip a question or add to the score.
        Step(10);
        Tap("Questions/Next");
        Settle();
    }
    EXPECT_EQ(TextAt("Result/Right"), std::to_string(degree_->QuestionCount));
}

// The last question's button says that it ends the quiz with the result, and it does.
TEST_F(Degrees, TheLastQuestionsButtonSaysThatItShowsTheResult) {
    constexpr std::string_view next = "سؤال بعدی";
    constexpr std::string_view last = "پایان و دیدن نتیجه";
    OpenOffer(*this, *degree_);
    PayForQuiz(*this);
    AwaitFirstQuestion(*this);
    for (int number = 1; number <= degree_->QuestionCount; ++number) {
        SCOPED_TRACE(number);
        Settle();
        const bool isLast = number == degree_->QuestionCount;
        EXPECT_EQ(HasText(next), !isLast);
        EXPECT_EQ(HasText(last), isLast);
        // No answer is chosen: Next works without one.
        Tap("Questions/Next");
    }
    EXPECT_TRUE(WaitUntil([this] { return CanTap("Result/Return"); }, 2));
}

TEST_F(Degrees, AQuizLeftAfterItsLastAnswerDoesNotGoOnUnseen) {
    OpenOffer(*this, *degree_);
    PayForQuiz(*this);
    AwaitFirstQuestion(*this);
    for (int number = 1; number <= degree_->QuestionCount; ++number) {
        Settle();
        Tap("Questions/Next");
    }
    // Leaves between the last answer and the result. What was still due to happen must not turn up
    // in the offer that is opened again just after.
    Driver().Back();
    Step(2);
    Driver().Tap(RowOf(*degree_).GetObject().Path());
    Wait(2);
    EXPECT_TRUE(CanTap("TakeQuiz"));
    // Leaving does not give the fee back.
    EXPECT_EQ(State().Cash, degree_->Price);
    EXPECT_EQ(Enrolments(), 0u);
}

TEST_F(Degrees, EveryWayOutBringsTheCountrysMusicBack) {
    OpenOffer(*this, *degree_);
    PayForQuiz(*this);
    // Leaves during the countdown, before any question has been shown. The second round leaves
    // from a question with the back key.
    Tap("EducationDetail/Close");
    EXPECT_THAT(MusicAfterTheFades(), ElementsAre("Iran"));

    TapRow(*this, RowOf(*degree_));
    // Takes the second of the two fees from SetUp.
    PayForQuiz(*this);
    AwaitFirstQuestion(*this);
    EXPECT_THAT(MusicAfterTheFades(), ElementsAre("Quiz"));
    Back();
    EXPECT_THAT(MusicAfterTheFades(), ElementsAre("Iran"));
}

TEST_F(Degrees, AnEventsQuestionShowsOnlyTheAnswersThatItHas) {
    EnterFixtureEvent(*this, "tiny_world.sql",
                      "DELETE FROM EducationQuizQuestion WHERE Id = 3; UPDATE Education SET Level = 0, Price = 0");
    // Asked for again inside the event, because degree_ was picked at home. Its level and price
    // were set to 0 above, so the player can sit the quiz at once.
    OpenOffer(*this, *FirstDegree(true));
    PayForQuiz(*this);
    AwaitFirstQuestion(*this);
    EXPECT_TRUE(CanTap("Answers/Answer_2"));
    EXPECT_FALSE(CanTap("Answers/Answer_3"));
    EXPECT_FALSE(CanTap("Answers/Answer_4"));
}

TEST_F(Degrees, EveryQuestionAndAnswerFits) {
    OpenOffer(*this, *degree_);
    PayForQuiz(*this);
    AwaitFirstQuestion(*this);
    for (const EducationPtr& degree : Game().GetAllEducations(std::nullopt)) {
        // A copy, so the raised question count does not reach the game's own degree.
        DataObject::Education whole = *degree;
        // Asks for far more questions than a quiz uses, to get at the whole stock, and for none
        // where there is no quiz.
        whole.QuestionCount = degree->HasQuestion ? 1000 : 0;
        for (const QuizQuestionPtr& question : Game().GetEducationQuizQuestions(whole)) {
            std::vector<RadioButtonItemDataObject> answers;
            for (const auto& answer : question->Answers) answers.push_back({Fa::ToFaString(answer.Title), {}});
            // Fills the open question's own text and buttons directly, so each text is measured in
            // the real layout without playing a quiz for it.
            Quiz().QuizTitleValueTextMesh->SetText(Fa::ToFaString(question->Title));
            Quiz().QuizQuestionAnswerRadioButtonObject->Fill(answers);
            ASSERT_THAT(LayoutFaults(), IsEmpty()) << question->Title;
        }
    }
}

// The parameter is the way out of a passed quiz. "Enrol" and "Close" are buttons to tap, while
// "BackKey" and "Quit" have branches of their own.
class PassedQuiz : public Degrees, public testing::WithParamInterface<std::string> {};

TEST_P(PassedQuiz, EnrolsOnceHoweverItIsLeft) {
    OpenOffer(*this, *degree_);
    SitQuiz(*this, PassMark());
    if (GetParam() == "BackKey") {
        Back();
    } else if (GetParam() == "Quit") {
        ComeBack();
    } else {
        Tap(GetParam());
    }
    ExpectEnrolledOnceForOneFee();
    // The notice about the new operation waits for an answer, except after a return to the game,
    // where it is not shown.
    if (GetParam() != "Quit") Tap("AddNewOperation/Return");

    OpenOffer(*this, *degree_);
    EXPECT_FALSE(CanTap("TakeQuiz"));
    Back();
    // Looking at the offer again must not enrol or charge a second time.
    ExpectEnrolledOnceForOneFee();
}

// The values also become the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, PassedQuiz, testing::Values("Enrol", "Close", "BackKey", "Quit"),
                         [](const auto& way) { return way.param; });

}  // namespace
}  // namespace Testing
