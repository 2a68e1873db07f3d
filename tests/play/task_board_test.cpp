// The task board: collecting, experience, accountants, operations and paying for them with gold.
#include <algorithm>
#include <functional>

#include "gameplay/message/quiz_pass_buyer.h"
#include "support/game_test.h"
#include "support/task_steps.h"

namespace Testing {
namespace {

using namespace Korvel;
using GamePlay::Views;
using Notice = InternalNotificationType;

// Drives the task board's incomes and operations from the moment a job or request is made until it
// is collected, sped up or paid for with gold. The tests write jobs and requests straight into the
// game data, refresh the board so that its rows follow, let time pass with Away or ComeBack, and
// then tap the rows. Cash starts at 0 and gold at 1000, so the amounts expected later can be read
// as plain sums from there. Several tests rebuild the lists while a message is open or while the
// clock steps them, because what a row started must survive the row being replaced.
class TaskBoard : public GameTest {
protected:
    void SetUp() override {
        StartAsPlayer();
        Drive::SetCash(0);
        Drive::SetGold(1000);
        jobs_ = Game().GetAllEmployees(CountryType::Iran);
    }

    static bool IsQueued(Notice type) {
        return std::ranges::count(Game().InternalNotifications, type, &DataObject::InternalNotification::Type) > 0;
    }
    // Looks up the first item again at each call, so a test that refreshes the board reads the
    // current item and not one it kept. With an empty list, at(0) throws.
    static DataObject::IncomeTaskListViewItem& Income() { return *Game().IncomeTaskListViewItems.at(0); }
    static DataObject::OperationTaskListViewItem& Operation() { return *Game().OperationTaskListViewItems.at(0); }

    // An operation of several months, on show.
    void BeginOperation() {
        // The job goes straight into the data without being taken, which makes it an operation.
        // The board has to be refreshed before its row exists, and the tab opened before the row
        // can be tapped.
        Game().InsertPlayerEmployee(jobs_[3]->Id);
        Board().RefreshOperationTasks();
        Tap("OperationsTab");
    }

    // The tests pick jobs by index. They need at least six, and the operation of job 3 has to
    // outlast that of job 0 for the sorting test to mean anything.
    std::vector<EmployeePtr> jobs_;
};

TEST_F(TaskBoard, AnIncomeIsAnnouncedAndCollectedOnceHoweverLongItWaited) {
    GiveJob(jobs_[0]);
    Settle();
    EXPECT_FALSE(CanTap("Row_1/Collect"));
    Away(3600);
    EXPECT_TRUE(HasText("درآمد شغل " + jobs_[0]->Name() + " آماده است"));

    Tap("Row_1/Collect");
    // Cash began at 0, so one RawIncome here shows that the hour away was paid as a single income.
    EXPECT_EQ(State().Cash, jobs_[0]->RawIncome);
    EXPECT_GT(TimesPlayed("CalculateIncome"), 0);
    EXPECT_FALSE(CanTap("Row_1/Collect"));
    EXPECT_FALSE(IsQueued(Notice::EmployeeIncome));
    // Collecting restarts the timer from the full period. The tolerance of one second covers the
    // frames that pass after the tap.
    EXPECT_NEAR(State().Incomes[0].SecondsLeft, jobs_[0]->IncomeSecond(), 1);
}

TEST_F(TaskBoard, AFullSafeLeavesTheIncomeWaiting) {
    GiveJob(jobs_[0]);
    Away(3600);
    Drive::SetCash(State().Capacity);
    Game().UpdateTutorial({.isDisplayAfterCashSafeCapacityIsFull = true});
    Tap("Row_1/Collect");
    EXPECT_EQ(State().Dialog, "KorvelSafeCapacityIsFull");
    Back();

    // With room for a single unit the tap fills the safe to its capacity and still uses up the
    // income: the part that does not fit is not left waiting.
    Drive::SetCash(State().Capacity - 1);
    Tap("Row_1/Collect");
    EXPECT_EQ(State().Cash, State().Capacity);
    EXPECT_FALSE(CanTap("Row_1/Collect"));
}

TEST_F(TaskBoard, ExperienceCostsItsPriceAndTheCollectButtonNamesTheNewIncome) {
    GiveJob(jobs_[0]);
    Away(3600);
    const std::int64_t price = Income().ExperienceLevelUp;
    Drive::SetCash(price - 1);
    Tap("Row_1/LevelUp");
    EXPECT_EQ(State().Message, "NotEnoughCash");
    Back();

    Drive::SetCash(price);
    Tap("Row_1/LevelUp");
    // Paying the exact price leaves 0, so the cash after collecting is the raised income alone.
    // That income was already waiting before the level-up, yet it pays the new amount.
    EXPECT_EQ(State().Cash, 0);
    const std::int64_t raised = Game().GetAllPlayerJobs({}).at(0)->Income();
    EXPECT_GT(raised, jobs_[0]->RawIncome);
    EXPECT_THAT(Drive::RequireTarget("Row_1/Collect").Text, testing::HasSubstr(Fa::ToFaPriceInOneLine(raised)));
    Tap("Row_1/Collect");
    EXPECT_EQ(State().Cash, raised);
}

TEST_F(TaskBoard, AFullExperienceBarShortensTheRunningTimer) {
    GiveJob(jobs_[2]);
    // One point short of the factor, so the single level-up below fills the bar. The refresh
    // carries the written value into the row.
    Game().UpdatePlayerJob(*jobs_[2], {.experience = Tuning().JobExperienceIncomePeriodFactor - 1});
    Board().RefreshIncomeTasks();
    const int before = Income().TaskListViewItemProgress->ProgressLength;
    Drive::SetCash(Income().ExperienceLevelUp);
    Tap("Row_1/LevelUp");
    EXPECT_LT(Income().TaskListViewItemProgress->ProgressLength, before);
    EXPECT_EQ(TextAt("Home/ShorterPeriod"), Income().Title);
}

TEST_F(TaskBoard, AnAccountantIsHiredForARowThatWasRebuiltMeanwhileAndCollectsWhatWaits) {
    GiveJob(jobs_[0]);
    Away(3600);
    Tap("Row_1/Accountant");
    // The row behind the open message is rebuilt before payment, so hiring has to find the job
    // again and cannot lean on the row that was tapped.
    Board().RefreshIncomeTasks();
    Wait(1.5);
    Tap("PayGold/Pay");
    EXPECT_EQ(State().Gold,
              1000 - Game().GetJobAutoCalculateIncomeGoldCount(CountryType::Iran, JobType::Emploee, jobs_[0]->Id));
    // Hiring also collects the income that was already waiting, without a tap on Collect.
    EXPECT_EQ(State().Cash, jobs_[0]->RawIncome);
    EXPECT_TRUE(Game().GetIsPlayerHasAccountants({}));
    EXPECT_FALSE(CanTap("Row_1/Accountant"));
    EXPECT_FALSE(CanTap("Row_1/Collect"));
}

TEST_F(TaskBoard, AnAccountantWorksBehindAnotherTabAndAnotherViewAndThroughALongAbsence) {
    const int period = jobs_[0]->IncomeSecond();
    Tap("OperationsTab");
    GiveJob(jobs_[0], true);
    Away(3 * period);
    // The incomes are behind the operations tab, yet three periods pay three incomes. The five
    // spent in the store view bring the total to eight.
    EXPECT_EQ(State().Cash, 3 * jobs_[0]->RawIncome);

    // These rows are never active.
    Views().ShowGamePlayStore();
    Board().RefreshIncomeTasks();
    Away(5 * period);
    EXPECT_EQ(State().Cash, 8 * jobs_[0]->RawIncome);

    Engine::Tracked listener;
    int collections = 0;
    Hub().OnPlayerTakeIncome.Subscribe(&listener, [&] { ++collections; });
    Away(30 * 24 * 3600);
    EXPECT_EQ(State().Cash, State().Capacity);
    // A month away holds many periods, but listeners may hear of two collections at most, so the
    // absence has to be settled in bulk and not period by period.
    EXPECT_LE(collections, 2);
}

TEST_F(TaskBoard, AListenerMayRefillTheListsWhileTheClockStepsThem) {
    for (int i = 0; i < 3; ++i) GiveJob(jobs_[i]);
    BeginOperation();
    Engine::Tracked listener;
    // Both handlers rebuild the very list whose rows are being stepped when the event is raised,
    // so the stepping must not depend on the old rows staying in place.
    Hub().OnPlayerIncomeIsReady.Subscribe(&listener, [] { Board().RefreshIncomeTasks(); });
    Hub().OnTaskOperationRowProgressCompleted.Subscribe(&listener, [] { Board().RefreshOperationTasks(); });
    Away(3600);
    Tap("Operations/Row_1/Collect");
    Tap("Incomes/Row_2/Collect");
    // Row 2 holds the second job given, and the operation collected before it pays no cash. Its
    // job does join the three given ones, which makes four incomes.
    EXPECT_EQ(State().Cash, jobs_[1]->RawIncome);
    EXPECT_EQ(State().Incomes.size(), 4u);
}

TEST_F(TaskBoard, ARowsTimerShowsTheTimeLeftAndABarOfTheShareCounted) {
    GiveJob(jobs_[0]);
    Settle();
    auto& progress = *Income().TaskListViewItemProgress;
    // Stops the clock from moving the counts that are set by hand below, while Step still redraws
    // the row.
    progress.Pause();
    const auto& timer = *Board().IncomesTaskListViewObject->RowsObject->GetInChildren<TaskListViewItemTimerProgress>();
    // The text is the length less the count, and the bar is the count over the length; both stop
    // at the end. For 7200 and 1800 that leaves 5400 seconds, shown as 01:30:00, and a share of
    // 0.25. A count of 75 out of 60 still gives 00:00:00 and a full bar.
    const struct {
        int length, count;
        std::string text;
        float share;
    } cases[] = {
        {60, 15, "00:00:45", 0.25F}, {60, 0, "00:01:00", 0},  {60, 59, "00:00:01", 59 / 60.0F},
        {60, 60, "00:00:00", 1},     {60, 75, "00:00:00", 1}, {7200, 1800, "01:30:00", 0.25F},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.count << " of " << test.length);
        progress.ProgressLength = test.length;
        progress.ProgressCurrentValue = test.count;
        Step();
        EXPECT_EQ(TextAt("Row_1/Timer"), test.text);
        EXPECT_FLOAT_EQ(timer.BarValueObject->Share(), test.share);
    }
}

// The finger that lifts is still on the button, which moved with the list.
TEST_F(TaskBoard, AButtonInARowDoesNotActAfterADragOfTheListNorWhileItBouncesBack) {
    for (int job = 0; job < 6; ++job) GiveJob(jobs_[job]);
    Away(3600);
    const auto& list = *Board().IncomesTaskListViewObject;
    // Looked up at each use because the button moves with the list.
    const auto button = [] { return Drive::RequireTarget("Incomes/Row_1/Collect").Bounds; };
    const auto collect = [&] { return button().Centre(); };
    const Platform::Vec2 end = collect() - Platform::Vec2{0, 120};
    Driver().Drag(collect(), end);
    EXPECT_GT(list.ScrollPosition(), 100);
    // Proves that the finger was lifted on the button, so the cash staying at 0 comes from the
    // drag and not from a missed button.
    EXPECT_TRUE(button().Contains(end));
    EXPECT_EQ(State().Cash, 0);

    // The pull of 400 is longer than the earlier drag of 120, so the list passes its top and has
    // to spring back. Without that movement the next tap would prove nothing, hence the assertion.
    Driver().Drag(collect(), collect() + Platform::Vec2{0, 400});
    ASSERT_TRUE(list.IsInMove());
    Driver().Tap(collect());
    // Still moving after the tap, so the whole tap fell within the bounce.
    EXPECT_TRUE(list.IsInMove());
    EXPECT_EQ(State().Cash, 0);

    Settle();
    Tap("Incomes/Row_1/Collect");
    EXPECT_EQ(State().Cash, jobs_[0]->RawIncome);
}

TEST_F(TaskBoard, FinishingCostsThePriceAtTheMomentOfPaying) {
    BeginOperation();
    const int asked = Operation().GoldCount();
    Tap("Row_1/Finish");
    EXPECT_EQ(TextAt("PayGold/Price"), std::to_string(asked));
    Away(2 * Tuning().MonthSecond);
    // The price falls by one gold for each month that passes, so two months take two off, both on
    // the row and in the message already open.
    EXPECT_EQ(TextAt("Row_1/Finish"), std::to_string(asked - 2));
    EXPECT_EQ(TextAt("PayGold/Price"), std::to_string(asked - 2)) << "the price shown is the price charged";
    // The row is rebuilt with the message open, so paying must still reach the same operation.
    Board().RefreshOperationTasks();
    Tap("PayGold/Pay");
    EXPECT_EQ(State().Gold, 1000 - (asked - 2));
    EXPECT_TRUE(IsQueued(Notice::EmployeeOperation));

    ComeBack();
    Tap("OperationsTab");
    EXPECT_TRUE(CanTap("Row_1/Collect"));
}

TEST_F(TaskBoard, NoGoldIsTakenWithoutSomethingInReturn) {
    BeginOperation();
    Tap("Row_1/Finish");
    Tap("PayGold/Return");

    // One gold short of the price, so the payment is refused: the gold stays and the operation
    // keeps running.
    const int tooLittle = Operation().GoldCount() - 1;
    Drive::SetGold(tooLittle);
    Tap("Row_1/Finish");
    Tap("PayGold/Pay");
    EXPECT_EQ(State().Message, "NotEnoughCash");
    EXPECT_EQ(State().Gold, tooLittle);
    EXPECT_FALSE(State().Operations.at(0).IsReady);
    Back();

    // The operation leaves the board behind the message, and another takes its row; or it ends by itself. Either
    // way the message goes with it, and Pay can take nothing.
    Drive::SetGold(1000);
    struct End {
        std::function<void()> end;
        bool isOperationReady;
    };
    // The order matters. The first case swaps job 3 for job 4 in the row, and the second starts
    // from that running operation and lets it end. The other way round, the first operation would
    // be ready and offer nothing to finish.
    const End ends[] = {
        {[this] {
             Game().UpdatePlayerJob(*jobs_[3], {.isTake = true});
             Game().InsertPlayerEmployee(jobs_[4]->Id);
             Board().RefreshOperationTasks();
         },
         false},
        {[this] { Away(24 * 3600); }, true},
    };
    for (const auto& [end, isOperationReady] : ends) {
        Tap("Row_1/Finish");
        // Pay has to work before the end comes, or finding it gone afterwards would say nothing.
        ASSERT_TRUE(CanTap("PayGold/Pay"));
        end();
        Step();
        EXPECT_EQ(State().Message, "");
        EXPECT_FALSE(CanTap("PayGold/Pay"));
        EXPECT_EQ(State().Gold, 1000);
        EXPECT_EQ(State().Operations.at(0).IsReady, isOperationReady);
    }
}

TEST_F(TaskBoard, GoldPassesAQuizOnlyWhileItStillWaits) {
    // Can be passed once: after the first pass CanPassQuiz turns false, and an offer made for it
    // again has to close by itself.
    struct Quiz final : Engine::Tracked, GamePlay::Message::QuizPassBuyer {
        int passes = 0;
        bool CanPassQuiz() const override { return passes == 0; }
        void PassQuiz() override { ++passes; }
    } quiz;
    DataObject::PayGoldMessage offer;
    offer.Type = PayGoldMessageType::EducationQuizPass;
    offer.SceneObject = quiz;
    // Asks one gold more than the maximum. The charge checked below is the maximum itself, so the
    // asked count is capped before payment.
    offer.AskedGoldCount = Tuning().MaxOperationGoldCount + 1;
    Views().ShowMessage(MessageViewType::PayGold, offer);
    Tap("PayGold/Pay");
    EXPECT_EQ(quiz.passes, 1);
    EXPECT_EQ(State().Gold, 1000 - Tuning().MaxOperationGoldCount);
    // A passed quiz is no longer offered, so its message does not stay.
    Views().ShowMessage(MessageViewType::PayGold, offer);
    Step();
    EXPECT_EQ(State().Message, "");
    EXPECT_EQ(quiz.passes, 1);
    EXPECT_EQ(State().Gold, 1000 - Tuning().MaxOperationGoldCount);
}

TEST_F(TaskBoard, EveryKindOfOperationIsHandedOver) {
    RequestEveryKindOfOperation();
    ASSERT_EQ(State().Operations.size(), 11u);
    Away(365 * 24 * 3600);
    EXPECT_TRUE(IsQueued(Notice::PassportRequestOperation));
    // Takes the first row in every round, so the count must go 10, 9 and so on down to 0. An
    // operation that cannot be handed over stops the test at once.
    for (std::size_t left = 11; left > 0; --left) {
        Tap("OperationsTab");
        Tap("Operations/Row_1/Collect");
        ASSERT_EQ(State().Operations.size(), left - 1);
    }
    for (const Notice type : {Notice::EmployeeOperation, Notice::BusinessOperation, Notice::EducationOperation,
                              Notice::NationalCardRequestOperation, Notice::BirthCertificateRequestOperation,
                              Notice::PassportRequestOperation, Notice::ResidenceEstateRequestOperation}) {
        EXPECT_FALSE(IsQueued(type)) << EnumHelper::GetEnumName(type);
    }

    ComeBack();
    const DataObject::Player& player = Game().Player;
    EXPECT_EQ(State().Incomes.size(), 2u);
    EXPECT_TRUE(player.HasNationalCard && player.HasBirthCertificate && player.HasPassport);
    EXPECT_TRUE(player.BankAccount && player.ResidenceEstate);
    EXPECT_TRUE(Game().GetAllPlayerEducations({}).at(0)->IsTake);
    EXPECT_EQ(player.GoodGradeCount, Game().GetAllCharities(CountryType::Iran).front()->GoodGradeCount);
    EXPECT_GE(player.LevelProgressValue, Game().GetAllPersonalItems(CountryType::Iran).front()->Price);
    EXPECT_EQ(std::ranges::count(Game().GetAllPlayerCountries(), true, &DataObject::Country::HasVisa), 1);
    const auto homes = Game().GetAchievementByType(AchievementType::TakePlayerResidence)->AchievementLevels;
    // The home belongs to the second level, and that level alone is done. Reaching it does not
    // mark the one before it.
    EXPECT_TRUE(!homes[0]->IsDone && homes[1]->IsDone && !homes[2]->IsDone);
}

TEST_F(TaskBoard, AScrolledListStaysUnderTheFinger) {
    RequestEveryKindOfOperation();
    Tap("OperationsTab");
    const GamePlay::TaskListView& list = *Board().OperationsTaskListViewObject;
    // A reference to the board's own list, so its size below reflects the collection: 11 rows less
    // one.
    const auto& rows = list.TaskListViewRowObjects();
    const auto hotel = list.GetTasksByType(TaskType::ResidenceEstateRequest).at(0);
    const std::string row = hotel->GetObject().Name;
    Board().OperationsTaskListViewObject->ScrollTo(hotel->GetObject().Box().Frame().y - 20);
    const float position = list.ScrollPosition();
    // The position must differ from 0, because a list that jumped back to its top would otherwise
    // pass the comparisons below.
    ASSERT_GT(position, 0);

    Tap(row + "/Finish");
    Tap("PayGold/Pay");
    EXPECT_EQ(list.ScrollPosition(), position);
    Tap(row + "/Collect");
    EXPECT_TRUE(Game().Player.ResidenceEstate);
    EXPECT_EQ(rows.size(), 10u);
    EXPECT_EQ(list.ScrollPosition(), position);
}

TEST_F(TaskBoard, ABadgeCountsNewOperationsUntilTheirTabIsOpenedWithTheSoonestFirst) {
    // The longer operation is added first, so the order checked at the end cannot be the order of
    // adding.
    for (const int job : {3, 0}) {
        Game().InsertPlayerEmployee(jobs_[job]->Id);
        Hub().AddTaskItem(TaskCategory::Operation);
        EXPECT_EQ(State().Message, "AddNewOperation");
        Back();
    }
    EXPECT_EQ(TextAt("OperationsTab/Badge"), "2");
    Tap("OperationsTab");
    // TextAt throws when nothing is shown at the path, so the badge is gone and does not merely
    // read 0.
    EXPECT_THROW(TextAt("OperationsTab/Badge"), std::runtime_error);
    EXPECT_EQ(TextAt("Row_1/Title"), Fa::ToFaString(jobs_[0]->Name()));
    EXPECT_EQ(TextAt("Row_2/Title"), Fa::ToFaString(jobs_[3]->Name()));
}

TEST_F(TaskBoard, ANewOperationJoinsTheListThatIsAlreadyOpen) {
    Tap("OperationsTab");
    Game().InsertPlayerEmployee(jobs_[0]->Id);
    // The board is not refreshed here. The hub's event has to bring the row into the open list.
    Hub().AddTaskItem(TaskCategory::Operation);
    Back();
    EXPECT_TRUE(CanTap("Operations/Row_1/Finish"));
}

TEST_F(TaskBoard, MiniGamePlaysRunOutAndComeBackADayAfterTheLast) {
    Game().UpdatePlayer({.isPassportRequest = true, .passportRequestTime = Platform::UtcNow()});
    Board().RefreshOperationTasks();
    Tap("OperationsTab");
    const int length = Operation().TaskListViewItemProgress->ProgressLength;
    for (int play = 0; play < Tuning().MiniGamePlayCountMax; ++play) {
        EXPECT_TRUE(CanTap("Row_1/MiniGame"));
        // Uses up a play directly on the row, without opening the mini game.
        Board().FindOperationRow(Operation())->DecreaseMiniGamePlayCount();
    }
    EXPECT_FALSE(CanTap("Row_1/MiniGame"));

    // One minute short of the delay, so no play has come back yet; the next return adds that
    // minute and restores them all.
    ComeBack(Tuning().MiniGamePlayLastDelayHour * 3600 - 60);
    Tap("OperationsTab");
    EXPECT_FALSE(CanTap("Row_1/MiniGame"));
    ComeBack(60);
    Tap("OperationsTab");
    EXPECT_EQ(TextAt("Row_1/MiniGame"), std::to_string(Tuning().MiniGamePlayCountMax));

    Board().FindOperationRow(Operation())->ChangeOperationFactor(true);
    EXPECT_EQ(Operation().TaskListViewItemProgress->ProgressLength, length / 2);
}

TEST_F(TaskBoard, AFinishedDocumentReplacesItsUnreadUnderWayEntry) {
    // Leaves the home view first, so that the entry is still unread when the operation ends.
    Views().ShowGamePlayAllAssets(AssetType::AssetTypes);
    Game().UpdatePlayer({.isNationalCardRequest = true, .nationalCardRequestTime = Platform::UtcNow()});
    DataObject::InternalNotification underWay;
    underWay.Type = Notice::NationalCardRequestOperation;
    Game().AddNotification(underWay);
    Board().RefreshOperationTasks();
    Away(24 * 3600);
    Views().ShowGamePlayHome();
    Settle();
    EXPECT_TRUE(HasText("کارت ملی‌ات آماده شد"));
}

TEST_F(TaskBoard, MiniGamePlaysComeBackOnTheSecondADayAfterTheLast) {
    Game().UpdatePlayer({.isPassportRequest = true, .passportRequestTime = Platform::UtcNow()});
    Board().RefreshOperationTasks();
    Tap("OperationsTab");
    const double day = Tuning().MiniGamePlayLastDelayHour * 3600.0;
    const int full = Tuning().MiniGamePlayCountMax;
    // The row is filled at once, since every frame moves the clock on.
    for (const auto& [ago, plays] : {std::pair{day - 1, 1}, std::pair{day, full}}) {
        // One play left lets the two outcomes differ: a second before the delay is over it stays
        // 1, and exactly on it the count is full.
        Operation().MiniGamePlayCount = 1;
        Operation().MiniGamePlayLastTime = Platform::UtcNow().AddSeconds(-ago);
        Board().FindOperationRow(Operation())->FillMiniGamePlayCount();
        EXPECT_EQ(Operation().MiniGamePlayCount, plays) << ago << " s after the last play";
        EXPECT_EQ(TextAt("Row_1/MiniGame"), std::to_string(plays)) << ago << " s after the last play";
    }
}

}  // namespace
}  // namespace Testing
