// A new player's first session, by taps alone.
#include "gameplay/game_play_controller.h"
#include "support/game_test.h"

namespace Testing {
namespace {

using namespace Korvel;

// Walks a new player from registration through the first jobs, hand-collected income, a level-up
// and an accountant to two returns after an absence. It is one long test, and each stage needs the
// cash, gold and incomes that the stage before it left. EarnByHand raises the cash that the next
// purchase needs, and ExpectWelcomeBack compares the sum shown on return with the growth of the
// cash.
class Opening : public GameTest {
protected:
    static const DataObject::IncomeTaskListViewItem& FirstIncome() { return *Game().IncomeTaskListViewItems.at(0); }

    void TakeTheNextJob() {
        Tap("NextJob/Add");
        Tap("EmployeeDetail/Select");
        Tap("AddNewOperation/Yes");
    }

    void EarnByHand(std::int64_t cash) {
        // Stops at the first balance that reaches the target, so it may overshoot: with an income
        // of 100 and a target of 250 it collects three times.
        while (State().Cash < cash) {
            const std::int64_t expected = State().Cash + FirstIncome().Income;
            Away(State().Incomes.at(0).SecondsLeft);
            Tap("Incomes/Row_1/Collect");
            // The failing ASSERT also ends the loop, which would otherwise go on for ever if
            // collecting paid nothing.
            ASSERT_EQ(State().Cash, expected);
        }
    }

    void ExpectWelcomeBack(double secondsAway, std::int64_t earned) {
        const std::int64_t cash = State().Cash;
        ComeBack(secondsAway);
        ASSERT_EQ(State().Dialog, "Return");
        EXPECT_EQ(TextAt("Return/Income"), Fa::ToFaPriceInOneLine(earned));
        EXPECT_EQ(State().Cash, cash + earned);
        Tap("Return/Continue");
    }
};

TEST_F(Opening, FromRegistrationToBeingWelcomedBack) {
    AwaitGamePlay();
    Drive::SetTutorialOff();
    ComeBack(1);

    Tap("Register/Nickname");
    Type("نیلوفر");
    Tap("Register/Female");
    Tap("Register/Next");
    ASSERT_TRUE(State().IsRegistered);
    EXPECT_EQ(Game().Player.Nickname, "نیلوفر");

    // The first job is waited for.
    TakeTheNextJob();
    EXPECT_FALSE(CanTap("Operations/Row_1/Collect"));
    Wait(State().Operations.at(0).SecondsLeft);
    Tap("Operations/Row_1/Collect");
    ASSERT_EQ(State().Incomes.size(), 1u);
    EXPECT_EQ(State().Gold, PlayerDefaults().DefaultGoldCount);

    // The second is hurried with gold.
    EarnByHand(GamePlay::GamePlayController::Instance->NextJob->Price);
    TakeTheNextJob();
    // The price is read before the tap, while the button still shows it.
    const int price = std::stoi(TextAt("Operations/Row_1/Finish"));
    Tap("Operations/Row_1/Finish");
    Tap("PayGold/Pay");
    EXPECT_EQ(State().Gold, PlayerDefaults().DefaultGoldCount - price);
    Tap("Operations/Row_1/Collect");
    ASSERT_EQ(State().Incomes.size(), 2u);

    EarnByHand(FirstIncome().ExperienceLevelUp);
    Tap("Incomes/Row_1/LevelUp");
    EXPECT_EQ(FirstIncome().Experience, 2);

    // The accountant fills the safe.
    Tap("Incomes/Row_1/Accountant");
    Tap("PayGold/Pay");
    const int period = FirstIncome().TaskListViewItemProgress->ProgressLength;
    // The division rounds down, so one more period is added to pass the capacity: with 1000 and an
    // income of 300, four periods earn 1200, and the safe stops at 1000.
    Away(static_cast<double>(period * (State().Capacity / FirstIncome().Income + 1)));
    ASSERT_EQ(State().Cash, State().Capacity);

    // Spending makes room for a short absence, which is paid in full, and for an hour, which the safe cuts short.
    while (State().Capacity - State().Cash < 5 * FirstIncome().Income) Tap("Incomes/Row_2/LevelUp");
    // Three payments fall into this absence: at the end of the running period and one and two
    // periods later. The last half period pays nothing.
    ExpectWelcomeBack(State().Incomes.at(0).SecondsLeft + 2.5 * period, 3 * FirstIncome().Income);
    ExpectWelcomeBack(3600, State().Capacity - State().Cash);
    // The second income has no accountant, so it still waits to be collected by hand.
    EXPECT_TRUE(CanTap("Incomes/Row_2/Collect"));
}

}  // namespace
}  // namespace Testing
