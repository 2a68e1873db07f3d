// The tutorial's rules, and the ways in which a player might have been trapped by it.
#include <map>

#include "platform/preferences.h"
#include "scenes/tutorial/spotlight.h"
#include "scenes/widgets/all.h"
#include "support/mini_game_steps.h"
#include "support/newcomer.h"
#include "support/online_test.h"

namespace Testing {
namespace {

using namespace Korvel;
using GamePlay::Views;

// The helpers below rest on asserting functions. A failed ASSERT in Reach leaves only Reach, so a
// test that calls it goes on and may report further failures after the first one.
class TutorialTest : public NewcomerTest {
protected:
    void Reach(std::string_view step) { ASSERT_TRUE(PlayToStep(step)) << step; }
    // Plays up to the step and through it.
    void Pass(std::string_view step) {
        // One step may have several pages, so a single FollowPage need not be enough. The loop
        // ends once another step, or none, is open.
        Reach(step);
        while (State().Tutorial == step) FollowPage();
    }
    void ComeBackAndLook(double secondsAway) {
        ComeBack(secondsAway);
        Wait(1);
    }
    // The flag is true once the step has been shown; it does not tell whether it is open now.
    // Setting it back to false makes the step new again, which some tests below rely on.
    static bool IsSeen(TutorialViewType step) { return Game().Tutorial.GetIsDisplayByType(step); }
};

TEST_F(TutorialTest, AnOldPlayerGetsTheGiftOnce) {
    AwaitGamePlay();
    const auto gold = State().Gold;
    // This preference makes the next start treat the player as one from before, and NewVersion
    // then comes ahead of WelcomeMessage.
    Platform::Env().Preferences->Set("Korvel_PlayCount", "4");
    // Leaving before the gift is taken does not forfeit it.
    for (int start = 0; start < 2; ++start) {
        ComeBack(1);
        ASSERT_EQ(State().Tutorial, "NewVersion");
        EXPECT_EQ(State().Gold, gold);
    }
    // Following the page is what pays the gift. The loop after it looks once before a restart and
    // once after, and expects the same sum both times, so a second payment at a start would show.
    FollowPage();
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(State().Tutorial, "WelcomeMessage");
        EXPECT_EQ(State().Gold, gold + Main::Instance->NewVersionGiftGoldCount);
        ComeBack(1);
    }
    FollowPage();
    EXPECT_EQ(State().View, "PlayerRegister");
}

TEST_F(TutorialTest, AStepLocksAllButItsTargetAndGivesADialogItsLockBack) {
    Reach("EmployeeList");
    // Neither the back key nor a stray touch may move the step on, and exactly one target may be
    // left to tap.
    Back();
    TouchAnywhere();
    EXPECT_EQ(State().Tutorial, "EmployeeList");
    EXPECT_THAT(Drive::Targets(),
                testing::ElementsAre(testing::Field(&Drive::Target::Path, "EmployeeList/Jobs/Row_1")));

    Reach("NotEnoughCashForSelectEmployee");
    EXPECT_FALSE(CanTap("EmployeeDetail/Close"));
    // Closing the guide must bring back the lock that the dialog had, not lift every lock: the
    // dialog's own button works again while the menu behind it stays shut.
    Guide().HideView();
    EXPECT_TRUE(CanTap("EmployeeDetail/Close"));
    EXPECT_FALSE(TouchController::Instance->Allows(ObjectAt("Status/Menu"), TouchCheckType::Normal));
}

// And it is among the targets, as a button would be.
TEST_F(TutorialTest, ATapOnWhatIsOnlySpokenOfLeadsOn) {
    Reach("YouMustSelectFirstEmployee");
    EXPECT_TRUE(CanTap("Tutorial/Lit"));
    // The tap is given as a point on the screen, not as a path, so whatever lies on top at that
    // point receives it, here the guide's area over what it lights.
    Driver().Tap(Engine::Stage::Current().GetCamera().DesignToScreen(ObjectAt("Home/NextJob/Add").Bounds().Centre()));
    LookAround();
    EXPECT_EQ(State().Tutorial, "EmployeeList");
}

// The area that takes a tap on what is lit covers just that: a tap just inside each edge leads on, and one just outside
// does nothing, on a wide row and on a tall target alike.
TEST_F(TutorialTest, ATapOnWhatIsLitCountsWithinItsBoundsAndNowhereElse) {
    using Engine::Vec2;
    Reach("YouMustSelectFirstEmployee");
    // The step is taken by reference and changed in place, so the guide itself works with the
    // altered button and target.
    GamePlay::Tutorial::TutorialView& step = Guide().Step(TutorialViewType::YouMustSelectFirstEmployee);
    // Where its button leads is of no concern here.
    step.ButtonAction = nullptr;
    // A tall target, which no page lights.
    const Scenes::Node pillar("Pillar");
    pillar.Floating().Width(64).Height(360).Centred();
    ObjectAt("Home").AddChild(pillar.Release());
    Step();

    // A target is a function that finds its object when called. That is why the pillar can be lit
    // like any object on a page, and why the box is measured inside the loop.
    const std::pair<const char*, GamePlay::Tutorial::Target> targets[] = {
        {"a wide row", step.Pages.front().Lit}, {"a tall target", GamePlay::Tutorial::At("Home/Pillar")}};
    for (const auto& [shape, target] : targets) {
        step.Pages.front().Lit = target;
        const Engine::Rect box = target()->Place().VisibleBounds();
        // The proportion is checked first, or the two cases might test much the same shape. The
        // pillar, 64 wide and 360 high, comes to about 5.6.
        ASSERT_GT(std::string_view(shape) == "a wide row" ? box.w / box.h : box.h / box.w, 3) << shape;
        // How far from the edge, in design pixels.
        constexpr float near = 3;
        const Vec2 centre = box.Centre();
        // Each edge has a mirrored pair of points, both centred along the edge. With a top at 100,
        // the first lies at 103 and the second at 97.
        const std::tuple<const char*, Vec2, Vec2> edges[] = {
            {"top", {centre.x, box.y + near}, {centre.x, box.y - near}},
            {"bottom", {centre.x, box.Bottom() - near}, {centre.x, box.Bottom() + near}},
            {"left", {box.x + near, centre.y}, {box.x - near, centre.y}},
            {"right", {box.Right() - near, centre.y}, {box.Right() + near, centre.y}},
        };
        for (const auto& [edge, inside, outside] : edges) {
            // The inside tap comes first and closes the step, so the outside tap needs it opened
            // again. The outside tap leaves it open, so the next edge finds it ready.
            for (const bool isInside : {true, false}) {
                SCOPED_TRACE(fmt::format("{}, {} its {} edge", shape, isInside ? "inside" : "outside", edge));
                if (State().Tutorial.empty()) Guide().ShowView(TutorialViewType::YouMustSelectFirstEmployee);
                Step();
                ASSERT_EQ(State().Tutorial, "YouMustSelectFirstEmployee");
                Driver().Tap(Engine::Stage::Current().GetCamera().DesignToScreen(isInside ? inside : outside));
                LookAround();
                // With the button's action removed, a tap that counts leaves no step open, so an
                // empty name stands for a tap that was taken.
                EXPECT_EQ(State().Tutorial.empty(), isInside);
            }
        }
    }
}

// A step whose target has gone away closes at any touch, and offers the whole screen as its target for just as long.
TEST_F(TutorialTest, AStepWhoseTargetIsGoneClosesAtAnyTouchWhileItIsGone) {
    using testing::ElementsAre;
    using testing::Field;
    Reach("EmployeeList");
    GamePlay::DataListView& jobs = *ObjectAt("EmployeeList/Jobs").Get<GamePlay::DataListView>();
    std::vector<DataObject::DataListViewItem> rows;
    // The row data is copied out before the list is emptied, as the same items are needed to fill
    // it again.
    for (const auto& row : jobs.Rows()) rows.push_back(row->ListRowDataObject);

    jobs.Fill({});
    Wait(1);
    EXPECT_THAT(Drive::Targets(), ElementsAre(Field(&Drive::Target::Path, "Tutorial/Screen")));
    // Filling the list again must take the whole-screen target back, or a stray touch could close
    // a step that can be followed once more.
    jobs.Fill(rows);
    Step(2);
    EXPECT_THAT(Drive::Targets(), ElementsAre(Field(&Drive::Target::Path, "EmployeeList/Jobs/Row_1")));

    // The list is emptied a second time because the first round only proved that the step
    // recovers. This round proves that a touch closes it.
    jobs.Fill({});
    Wait(1);
    TouchAnywhere();
    EXPECT_EQ(State().Tutorial, "");
}

TEST_F(TutorialTest, ARebuiltTargetAndAnAddedAreaWorkAtOnceAndOutliveANewLock) {
    Reach("FirstEmployeeInOperationList");
    // The refresh builds the rows anew while the step points at one of them. The taps on Row_1 at
    // the end show that the lock has followed the new row.
    GamePlay::GamePlayController::Instance->RefreshHomeOperationTasks();
    Guide().AddColliderException(TutorialViewType::FirstEmployeeInOperationList, {ObjectAt("Status/Gold")});
    EXPECT_TRUE(CanTap("Status/Gold"));
    {
        // A lock of another owner ends with it.
        const Engine::Tracked other;
        // An empty list of exceptions shuts out everything, the area just added included. The
        // braces matter, as `other` must be destroyed before the guide's lock can be looked at
        // again.
        TouchController::Instance->DisableAllTouchWithException(other, {});
        EXPECT_FALSE(CanTap("Status/Gold"));
    }
    // The guide gets one frame to put its own lock back, and the added area must be part of it.
    Step();
    EXPECT_TRUE(CanTap("Status/Gold"));
    Tap("Operations/Row_1/Finish");
    Tap("PayGold/Pay");
    EXPECT_EQ(State().Tutorial, "FirstEmployeeOperationCompleted");
}

TEST_F(TutorialTest, AJobThatFinishedWhileTheGameWasClosedIsPointedAtOnItsOwnTab) {
    Reach("FirstEmployeeInOperationList");
    // An hour is long enough for the job to end while the game is closed, so the start must open
    // the step for a finished job, not the one that was left.
    ComeBackAndLook(3600);
    ASSERT_EQ(State().Tutorial, "FirstEmployeeOperationCompleted");
    Tap("Operations/Row_1/Collect");
    // The step for the running job was never followed, yet it must count as seen, or it could open
    // later for a job that is already over.
    EXPECT_TRUE(IsSeen(TutorialViewType::FirstEmployeeInOperationList));
    EXPECT_TRUE(IsSeen(TutorialViewType::FirstEmployeeOperationCompleted));
}

TEST_F(TutorialTest, OnlyAJobsEndIsAnnouncedAsOne) {
    Reach("FirstEmployeeInOperationList");
    const auto item = Game().GetAllPersonalItems(CountryType::Iran).front();
    Game().AddPlayerAsset(CountryType::Iran, item->Id, item->AssetType);
    // The request time is set back so that the item ends two seconds from now. One that takes 30
    // seconds is dated 28 seconds ago, and the wait of four seconds carries it past its end.
    Game().UpdatePlayerAsset(item->Id, item->AssetType,
                             {.takeRequestTime = Platform::UtcNow().AddSeconds(2 - item->OperationSecond())});
    GamePlay::GamePlayController::Instance->RefreshHomeOperationTasks();
    Wait(4);
    // Exactly one operation has ended, which shows that something did finish. Without this check
    // the last line would also hold if nothing had happened at all.
    ASSERT_EQ(std::ranges::count(State().Operations, true, &Drive::TaskState::IsReady), 1);
    EXPECT_EQ(State().Tutorial, "FirstEmployeeInOperationList");
}

TEST_F(TutorialTest, AWalkThatWasLeftHalfwayIsTakenUpAgain) {
    // The first and the last of the three walks come back by themselves after the restart.
    Reach("CalculateFirstEmployeeIncom");
    ComeBackAndLook(1);
    EXPECT_EQ(State().Tutorial, "CalculateFirstEmployeeIncom");

    Reach("Store");
    ComeBackAndLook(1);
    // The Store step belongs to a view that is closed after a restart, so it can only return once
    // the player opens that view again.
    OpenMenuEntry("Store");
    LookAround();
    EXPECT_EQ(State().Tutorial, "Store");

    Reach("PlayerLevel");
    ComeBackAndLook(1);
    EXPECT_EQ(State().Tutorial, "PlayerLevel");
}

TEST_F(TutorialTest, SwitchingItOffReleasesTheFirstIncome) {
    Reach("CongratulationForGetFirstEmployee");
    Away(3600);
    // While the congratulation is open the first income is held back, even after an hour. Without
    // this check the release further down would prove nothing.
    EXPECT_FALSE(State().Incomes.at(0).IsReady);
    Game().UpdateTutorial({.isEnable = false});
    // Switching the guide off does not close the page that is already open. The player follows it,
    // and no further step comes after it.
    FollowPage();
    EXPECT_EQ(State().Tutorial, "");
    Away(3600);
    EXPECT_TRUE(CanTap("Incomes/Row_1/Collect"));
}

TEST_F(TutorialTest, SwitchedOnLateItSkipsWhatIsDone) {
    StartAsPlayer();
    ASSERT_TRUE(PlayUntil([this] { return Collections > 0; }));
    Game().UpdateTutorial({.isEnable = true});
    ComeBackAndLook(1);
    // The steps up to the first job are passed over, since this player has the job already. The
    // walk starts with the first step that still has something to tell.
    EXPECT_EQ(State().Tutorial, "CongratulationForGetFirstEmployee");
    // Collections is not cleared in between, hence the higher number here.
    EXPECT_TRUE(PlayUntil([this] { return Collections > 1; }, 10));
}

TEST_F(TutorialTest, AQuickPlayerIsNotFollowedToAnotherViewNorHeldOnALockedJob) {
    Reach("YouMustSelectFirstEmployee");
    // The two taps follow each other with no LookAround between them. The player has thus left for
    // another view before the next step is waited for, and that step must not open there.
    Driver().Tap("Tutorial/Speech/Next");
    Driver().Tap("Status/Gold");
    LookAround();
    EXPECT_EQ(State().Tutorial, "");

    Back();
    LookAround();
    // The walk was broken off, so back at home the same step must offer itself again.
    ASSERT_EQ(State().Tutorial, "YouMustSelectFirstEmployee");
    Driver().Tap("Tutorial/Speech/Next");
    // This job is locked, so the walk cannot go on from it. The guide has to let go and leave the
    // dialog free to close, and the player must still be able to reach an income.
    Driver().Tap("Jobs/Row_4");
    LookAround();
    EXPECT_EQ(State().Tutorial, "");
    Tap("EmployeeDetail/Close");
    EXPECT_TRUE(PlayUntil([this] { return Collections > 0; }, 40));
}

TEST_F(TutorialTest, AFullSafeKeepsTheFirstCollectionsStepShutAndEndsIt) {
    Pass("CalculateFirstEmployeeIncom");
    // A full safe refuses an income, so a step that tells the player to collect would hold him
    // before a button that gives nothing. It must stay shut although the income has had time to
    // come in.
    Drive::SetCash(State().Capacity);
    Away(60);
    LookAround();
    EXPECT_EQ(State().Tutorial, "");

    Drive::SetCash(0);
    Tap("IncomesTab");
    ASSERT_EQ(State().Tutorial, "ReadyFirstPlayerEmployeeIncome");
    // The safe is filled again under the open step. The tap on the income must still end the step
    // and mark it seen.
    Drive::SetCash(State().Capacity);
    Tap("Incomes/Row_1/Collect");
    EXPECT_TRUE(IsSeen(TutorialViewType::ReadyFirstPlayerEmployeeIncome));
}

TEST_F(TutorialTest, ANewcomerWhoPaysFromHisSavingsIsShownTheFullSafeAndTheResidence) {
    PaysFromSavings = true;
    std::vector<std::string> walk;
    OnPage = [&] {
        // OnPage runs for each page, so a step's neighbouring pages are noted once. A step that
        // came back later would be noted again, which keeps the true order visible.
        if (walk.empty() || walk.back() != State().Tutorial) walk.push_back(State().Tutorial);
    };
    ASSERT_TRUE(PlayToStep("AfterCashSafeCapacityIsFull")) << testing::PrintToString(walk);
    // Paying from savings passes by the step about missing cash, which is why the full safe has to
    // be reached by a way of its own.
    EXPECT_FALSE(IsSeen(TutorialViewType::NotEnoughCashForSelectEmployee));
    ASSERT_TRUE(PlayUntil([] { return IsSeen(TutorialViewType::PlayerResidenceDetail); }, 40));
    const std::vector<std::string> residence = {"AfterCashSafeCapacityIsFull", "SelectPlayerResidenceType",
                                                "SelectPlayerResidenceFirstChild", "PlayerResidenceDetail"};
    // The four steps must stand next to each other; any other step between them fails the search.
    EXPECT_FALSE(std::ranges::search(walk, residence).empty()) << testing::PrintToString(walk);
}

// How a player may go his own way, and so meet the guide's steps in an order of his own.
struct PlayStyle {
    // The name also becomes part of the test's name, so it must be unique and made of letters and
    // digits only.
    std::string Name;
    bool PaysFromSavings = false;
    // Called at each collection, before the waiting steps are counted. The default does nothing,
    // so the caller need not check for a missing function.
    std::function<void(NewcomerTest&)> AfterCollection = [](NewcomerTest&) {};
    // A style that sets this to false must switch the guide on itself in AfterCollection, or the
    // test ends at its check that the first job's walk was done.
    bool IsGuideOnAtFirst = true;
    // Whether he closes the guide's pointing at a degree instead of following it.
    bool NeverStudies = false;

    // GoogleTest calls this to print the parameter.
    friend void PrintTo(const PlayStyle& style, std::ostream* out) { *out << style.Name; }
};

class TutorialStyles : public TutorialTest, public testing::WithParamInterface<PlayStyle> {
protected:
    // While the guide is off this is false, and the other conditions in the test's table build on
    // it. The time before the guide is switched on is therefore not held against any step.
    static bool HasWalkedTheFirstJob() { return Game().Tutorial.IsEnable && IsSeen(TutorialViewType::HomeAddNextJob); }
    static bool IsSafeFull() { return Game().Player.Cash >= Game().Player.TotalKorvelSafeCapacity(); }
    static bool CanRaiseFirstJob() {
        // The front entry may be read only because two incomes are asked for first. The cash has
        // to cover the whole price of the raise.
        const auto& incomes = Game().IncomeTaskListViewItems;
        return HasWalkedTheFirstJob() && incomes.size() >= 2 &&
               Game().Player.Cash >= incomes.front()->Job()->ExperienceLevelUpPrice();
    }
};

// At each collection, each step whose moment has come and that is still unseen counts one more income of waiting.
TEST_P(TutorialStyles, EveryStepWhoseMomentHasComeOpensWithinAFewIncomes) {
    using enum TutorialViewType;
    const PlayStyle& style = GetParam();
    PaysFromSavings = style.PaysFromSavings;
    // The conditions are functions, since they have to be asked anew at each collection.
    const std::vector<std::pair<TutorialViewType, std::function<bool()>>> moments = {
        {Achievement, HasWalkedTheFirstJob},
        {RichestPlayer, HasWalkedTheFirstJob},
        {Adventure, HasWalkedTheFirstJob},
        {PaperKorvel, HasWalkedTheFirstJob},
        {AfterCashSafeCapacityIsFull, [] { return HasWalkedTheFirstJob() && IsSafeFull(); }},
        {JobExperienceLevelUp, CanRaiseFirstJob},
    };
    std::map<TutorialViewType, int> waited;
    OnCollection = [&] {
        // The style acts first, so a safe that it fills, or a guide that it switches on, already
        // counts for this collection.
        style.AfterCollection(*this);
        for (const auto& [step, hasCome] : moments) {
            // The count does not start over when the moment passes. A step that could have opened
            // at the 5th and the 9th collection, but not between them, has waited two incomes.
            if (!IsSeen(step) && hasCome()) ++waited[step];
        }
    };
    OnPage = [&] {
        // The style refuses the hint each time it is shown, so what is tested is that the other
        // steps still get their turn.
        if (style.NeverStudies && State().Tutorial == "PreRequestDocumnets") Guide().HideView();
    };
    AwaitGamePlay();
    if (!style.IsGuideOnAtFirst) Drive::SetTutorialOff();
    // Long enough for the safe to fill, and for most of the later steps.
    ASSERT_TRUE(PlayUntil([this] { return Collections >= 25 && IsSeen(AfterCashSafeCapacityIsFull); }, 1800));
    // If the walk had not been finished, every condition would have stayed false and the loop
    // below would have had nothing to check.
    ASSERT_TRUE(HasWalkedTheFirstJob());

    constexpr int fewIncomes = 6;
    // The map holds just the steps whose moment came at least once while they were unseen. A count
    // of 6 still passes and 7 fails, whether the step was shown in the end or not.
    for (const auto& [step, incomes] : waited) {
        EXPECT_LE(incomes, fewIncomes) << EnumHelper::GetEnumName(step) << (IsSeen(step) ? "" : ", never shown");
    }
}

INSTANTIATE_TEST_SUITE_P(Players, TutorialStyles,
                         testing::Values(PlayStyle{.Name = "PaysFromSavings", .PaysFromSavings = true},
                                         PlayStyle{.Name = "ExchangesGold"},
                                         PlayStyle{.Name = "NeverStudies", .NeverStudies = true},
                                         PlayStyle{.Name = "FillsTheSafeEarly",
                                                   .AfterCollection =
                                                       [](NewcomerTest& test) {
                                                           // After the first collection the safe has room for
                                                           // one more unit, so the next income fills it, long
                                                           // before it would fill by itself.
                                                           if (test.Collections == 1)
                                                               Drive::SetCash(test.State().Capacity - 1);
                                                       }},
                                         PlayStyle{.Name = "SwitchesTheGuideOnLate",
                                                   .AfterCollection =
                                                       [](NewcomerTest& test) {
                                                           // The first three collections pass with the guide
                                                           // off, and it is switched on at the fourth.
                                                           if (test.Collections == 4)
                                                               Game().UpdateTutorial({.isEnable = true});
                                                       },
                                                   .IsGuideOnAtFirst = false}),
                         [](const auto& info) { return info.param.Name; });

// The hand keeps to the screen beside a target at any of its edges, even where a text lies in its way, and its
// fingertip stays on the target.
TEST(GuidesHand, StaysOnTheScreenBesideATargetAtEachEdge) {
    using Engine::Rect;
    const Rect screen{0, 0, 640, 1136};
    const Engine::Vec2 hand{104, 104};
    // The room that the spotlight leaves around a target.
    constexpr float halo = 12;
    // `isBelow` is handed to PlaceHand as the side on which the hand goes. `texts` are rectangles
    // that it is asked to avoid.
    struct Case {
        const char* edge;
        Rect target;
        bool isBelow;
        std::vector<Rect> texts;
    };
    const Case cases[] = {
        {"right", {590, 500, 50, 64}, true, {}},
        {"left", {0, 500, 50, 64}, true, {}},
        {"top", {295, 0, 50, 64}, true, {}},
        {"bottom", {295, 1072, 50, 64}, false, {}},
        {"right, with a text under the hand", {440, 500, 200, 64}, true, {{480, 580, 80, 30}}},
        {"left, with a text under the hand", {0, 500, 200, 64}, true, {{80, 580, 80, 30}}},
    };
    for (const Case& given : cases) {
        // The bounds passed on may reach beyond the screen: the target at the right spans 590 to
        // 640, and with the halo 578 to 652, while the screen ends at 640. The hand must stay
        // inside all the same.
        SCOPED_TRACE(given.edge);
        const auto placed = Scenes::Spotlight::PlaceHand(given.target.Inflated(halo), screen, hand, given.isBelow,
                                                         {.Beside = given.texts});
        // The hand may be drawn at another scale, so its rectangle is worked out around the centre
        // from the scaled size. At a scale of 1 it reaches 52 to each side.
        const Engine::Vec2 size = hand * placed.Scale;
        const Rect drawn{placed.Centre.x - size.x / 2, placed.Centre.y - size.y / 2, size.x, size.y};
        EXPECT_TRUE(drawn.x >= screen.x && drawn.Right() <= screen.Right() && drawn.y >= screen.y &&
                    drawn.Bottom() <= screen.Bottom())
            << drawn.x << " " << drawn.y;
        // The slack of 4 is smaller than the halo of 12, so a hand that touches only the halo
        // fails.
        EXPECT_FALSE(drawn.Intersection(given.target.Inflated(4)).IsEmpty()) << "the hand is off its target";
    }
}

// A registered player with the first two jobs, who has seen every step before the given one: those of a lower order,
// and those of its own walk.
class TutorialAt : public TutorialTest {
protected:
    void StartAt(TutorialViewType first) {
        StartAsPlayer();
        // The two jobs are written straight into the game's data and marked as taken, so no hiring
        // has to be played.
        for (const int id : {1, 2}) {
            Game().InsertPlayerEmployee(id);
            Game().UpdatePlayerEmployee(id, {.isTake = true});
        }
        // The full safe's flag is cleared by name, so that step is unseen however StartAsPlayer
        // leaves it. The loop below may still mark it, if its order is lower than that of the
        // first step.
        Game().UpdateTutorial({.isEnable = true, .isDisplayAfterCashSafeCapacityIsFull = false});
        for (const auto step : EnumHelper::GetEnums<TutorialViewType>()) {
            // The comparison is strict, so the given step and others of the same order stay unseen
            // and may still open.
            if (Guide().Step(step).Order < Guide().Step(first).Order)
                GamePlay::Tutorial::TutorialController::MarkSeen(step);
        }
        // A step can name another that must come before it. The chain is followed back to its
        // beginning, since the order alone need not cover a step's own walk.
        for (auto before = Guide().Step(first).After; before; before = Guide().Step(*before).After) {
            GamePlay::Tutorial::TutorialController::MarkSeen(*before);
        }
        // The jobs were added behind the view's back, so the rows of incomes have to be built
        // again before a test can tap them.
        GamePlay::GamePlayController::Instance->RefreshHomeIncomeTasks();
    }
    static void HireForFirstJob() {
        // The flag is set directly, with no gold paid, so a test's sums stay as it left them.
        Game().UpdatePlayerEmployee(1, {.isAutoCalculateIncome = true});
        GamePlay::GamePlayController::Instance->RefreshHomeIncomeTasks();
    }
    void OpenExchange() {
        Tap("Status/Gold");
        Tap("Store/ExchangeTab");
    }
};

TEST_F(TutorialAt, TheExchangeIsTaughtOnlyWhenItCanBeMade) {
    StartAt(TutorialViewType::StoreChangeGold);
    // A full safe has no room for the cash that an exchange brings, so the step must stay shut.
    Drive::SetCash(State().Capacity);
    OpenExchange();
    EXPECT_EQ(State().Tutorial, "");

    // One short of what a single gold would pay for.
    Drive::SetCash(Game().GetNextJob(CountryType::Iran)->Price - Tuning().GoldPrice - 1);
    Drive::SetGold(0);
    Tap("Store/ExchangeTab");
    ASSERT_EQ(State().Tutorial, "StoreChangeGold");
    // The gold was set to 0 just before, so the two come with the step: as many as the exchange
    // needs.
    EXPECT_EQ(State().Gold, 2);
    Tap("Count/Up");
    Tap("Count/Up");
    // Once the count has reached what is needed, the light moves on from the counter to the button
    // that makes the exchange.
    EXPECT_EQ(Guide().LitObject()->Name, "Change");

    // With its button disabled under it, the step yields to any touch.
    TouchAnywhere();
    // The button still works at this point, so a touch elsewhere must not close the step. Filling
    // the safe is what changes that in the lines after this one.
    EXPECT_EQ(State().Tutorial, "StoreChangeGold");
    Drive::SetCash(State().Capacity);
    Step();
    TouchAnywhere();
    EXPECT_EQ(State().Tutorial, "");
    EXPECT_TRUE(CanTap("Store/Header/Back"));
}

TEST_F(TutorialAt, NoExchangeIsTaughtToWhoeverHasTheBestJob) {
    StartAt(TutorialViewType::StoreChangeGold);
    // Having the last employee leaves only businesses to come, and the loop takes those as long as
    // the game names one as the next job.
    Game().InsertPlayerEmployee(Game().GetAllEmployees(CountryType::Iran).back()->Id);
    while (const auto business = As<DataObject::BusinessBase>(Game().GetNextJob(CountryType::Iran))) {
        Game().AddPlayerBusiness(CountryType::Iran, business);
    }
    // The loop also ends if the next job is not a business, so this makes sure that there is none
    // at all.
    ASSERT_FALSE(Game().GetNextJob(CountryType::Iran));
    OpenExchange();
    EXPECT_EQ(State().Tutorial, "");
}

TEST_F(TutorialAt, AnAccountantsIncomeOpensNoStepOverAnotherView) {
    StartAt(TutorialViewType::JobExperienceLevelUp);
    HireForFirstJob();
    Tap("Status/Gold");
    // The accountant collects by himself, so an income arrives while the store is open. The step
    // that it makes due belongs to the home view and has to wait.
    Away(30);
    LookAround();
    EXPECT_EQ(State().Tutorial, "");
    EXPECT_TRUE(IsSeen(TutorialViewType::EmploymentAccountants));
    Back();
    // A further income is let in after the return home, and now the step may open.
    Away(30);
    EXPECT_EQ(State().Tutorial, "JobExperienceLevelUp");
}

TEST_F(TutorialAt, ASafeFilledBeforeAnyDegreeIsNeededLeadsStraightIntoTheResidenceWalk) {
    StartAt(TutorialViewType::AfterCashSafeCapacityIsFull);
    // The point of the test is a player who has not yet met the step about degrees, so this is
    // checked before the walk begins.
    ASSERT_FALSE(IsSeen(TutorialViewType::PreRequestDocumnets));
    // One unit of room lets the collection be accepted and fills the safe with it.
    Drive::SetCash(State().Capacity - 1);
    Away(3600);
    Tap("Incomes/Row_1/Collect");
    std::vector<std::string> walk;
    // The limit of 20 pages ends the loop if the guide should go round in circles. The exact list
    // below would then fail.
    for (int page = 0; page < 20 && !State().Tutorial.empty(); ++page) {
        if (walk.empty() || walk.back() != State().Tutorial) walk.push_back(State().Tutorial);
        FollowPage();
    }
    EXPECT_THAT(walk, testing::ElementsAre("AfterCashSafeCapacityIsFull", "SelectPlayerResidenceType",
                                           "SelectPlayerResidenceFirstChild", "PlayerResidenceDetail",
                                           "PlayerResidencePreRequestCertificates", "Profile"));
}

TEST_F(TutorialAt, GoldIsOfferedOnlyForAJobThatNothingButItsPriceKeepsOut) {
    StartAt(TutorialViewType::NotEnoughCashForSelectEmployee);
    // This is the game's own job object, not a copy. The changes made to it below take effect in
    // the dialog at once, and each must be undone before the next case.
    const JobPtr job = GamePlay::GamePlayController::Instance->NextJob;
    const auto employee = As<DataObject::Employee>(job);
    ASSERT_TRUE(employee);
    const int level = job->Level;
    // The price is out of reach in all three cases, so the gold step would be possible each time.
    // What differs is whether something else stands in the way.
    Drive::SetCash(job->Price - 1);
    // The step that opens over the job's dialog, which is then closed with it.
    const auto stepOverJob = [this] {
        Tap("Home/NextJob/Add");
        LookAround();
        const std::string step = State().Tutorial;
        // Both the step and the dialog are closed, so that the next call starts from the home
        // view. The check after that makes sure nothing is left open to be mistaken for its
        // result.
        Guide().HideView();
        Views().HideDialog();
        LookAround();
        EXPECT_EQ(State().Tutorial, "");
        return step;
    };

    job->Level = State().Level + 1;
    EXPECT_EQ(stepOverJob(), "EmployeePreRequestLevel") << "a job that needs a higher level";
    job->Level = level;
    employee->Educations.push_back(Game().GetAllEducations(CountryType::Iran).front());
    EXPECT_EQ(stepOverJob(), "PreRequestDocumnets") << "a job that needs a degree";
    // The level was put back above and the degree is removed here, so only the price is left as an
    // obstacle.
    employee->Educations.pop_back();
    EXPECT_EQ(stepOverJob(), "NotEnoughCashForSelectEmployee");
}

class StepsBeforeOffers : public TutorialAt, public testing::WithParamInterface<TutorialViewType> {
protected:
    // The settings are prepared in the constructor because they must be in place before StartAt
    // starts the game. Without a store address the rate offer would not come at all, and the wait
    // for it would prove nothing.
    StepsBeforeOffers() {
        AllowsPrompts = true;
        Options.AdjustSettings = [](Settings& settings) {
            settings.StorePageAddress = "https://store.example/velmora";
        };
    }
};

TEST_P(StepsBeforeOffers, AStepOpensAtTheFirstIncomeThatAllowsItAndTheOfferWaits) {
    StartAt(GetParam());
    // Each is tried on its own.
    for (const auto step : {TutorialViewType::JobExperienceLevelUp, TutorialViewType::EmploymentAccountants}) {
        if (step != GetParam()) GamePlay::Tutorial::TutorialController::MarkSeen(step);
    }
    // The rate offer is due at this start.
    Game().UpdateKorvel({.playCount = 1});
    ComeBack(1);
    const JobPtr first = Game().IncomeTaskListViewItems.front()->Job();
    const bool isRaise = GetParam() == TutorialViewType::JobExperienceLevelUp;
    // The player can pay for just one of the two: the exact price of the raise with no gold, or
    // the exact gold for the accountant with no cash.
    Drive::SetCash(isRaise ? first->ExperienceLevelUpPrice() : 0);
    Drive::SetGold(isRaise ? 0
                           : Game().GetJobAutoCalculateIncomeGoldCount(CountryType::Iran, first->JobType(), first->Id));
    Away(3600);
    Tap("Incomes/Row_1/Collect");
    // The same income could bring the offer as well, so the step must win and the message must
    // wait.
    EXPECT_EQ(State().Message, "");
    EXPECT_EQ(State().Tutorial, EnumHelper::GetEnumName(GetParam()));

    Guide().HideView();
    // With both sums at zero the next income makes no step due, and the offer that was put off
    // gets its turn.
    Drive::SetCash(0);
    Drive::SetGold(0);
    Tap("Incomes/Row_2/Collect");
    EXPECT_EQ(State().Message, "RateAndReview");
}

INSTANTIATE_TEST_SUITE_P(Steps, StepsBeforeOffers,
                         testing::Values(TutorialViewType::JobExperienceLevelUp,
                                         TutorialViewType::EmploymentAccountants),
                         [](const auto& info) { return std::string(EnumHelper::GetEnumName(info.param)); });

TEST_F(TutorialAt, NoStepOpensOverAnEmptyList) {
    StartAt(TutorialViewType::SelectPlayerResidenceFirstChild);
    OpenMenuEntry("PlayerResidence");
    // The list is emptied right after the tap, before LookAround gives the guide time to open the
    // step over its first entry.
    Driver().Tap("Residence/Kinds/Row_1");
    ObjectAt("Residence/Entries").Get<GamePlay::DataListView>()->Fill({});
    LookAround();
    EXPECT_EQ(State().Tutorial, "");

    // The second half does the same for the charities, whose step is made new again, in a country
    // where the expected list has nothing to point at.
    Game().UpdateTutorial({.isDisplayCharities = false});
    Game().SavePlayerCountry(Game().GetCountryByType(CountryType::Turkey)->Id, {.isBuy = true});
    SetOut(*this, Game().GetCountryByType(CountryType::Turkey));
    AwaitGamePlay();
    Tap("Status/GoodGrade");
    LookAround();
    // The step is still waiting to be shown, so the empty name below comes from the lack of a
    // target and not from a step already seen.
    ASSERT_TRUE(Guide().GetIsActiveForDisplayByType(TutorialViewType::Charities));
    EXPECT_EQ(State().Tutorial, "");
}

TEST_F(TutorialAt, WithTheTutorialOffOnlyTheFullSafeIsExplained) {
    StartAt(TutorialViewType::ReadyFirstPlayerEmployeeIncome);
    // StartAt switches the guide on, so it can be switched off only after that.
    Game().UpdateTutorial({.isEnable = false});
    Drive::SetCash(State().Capacity - 1);
    Away(3600);
    LookAround();
    EXPECT_EQ(State().Tutorial, "");
    Tap("Incomes/Row_1/Collect");
    // This step opens even with the guide off. Put off with Later, it does not come again at the
    // next collection, where the ordinary dialog speaks instead.
    ASSERT_EQ(State().Tutorial, "AfterCashSafeCapacityIsFull");
    Tap("Tutorial/Speech/Later");
    Tap("Incomes/Row_2/Collect");
    EXPECT_EQ(State().Dialog, "KorvelSafeCapacityIsFull");
}

TEST_F(TutorialAt, ARefusedCollectionIsExplainedAlsoBeforeItsStepsTurn) {
    StartAt(TutorialViewType::HomeAddNextJob);
    Away(3600);
    // The safe is full before the tap, so this income is refused. The step about the full safe is
    // not due yet at this point of the tour, so the dialog has to tell the player why nothing was
    // collected.
    Drive::SetCash(State().Capacity);
    Tap("Incomes/Row_1/Collect");
    EXPECT_EQ(State().Tutorial, "");
    EXPECT_EQ(State().Dialog, "KorvelSafeCapacityIsFull");
}

TEST_F(TutorialAt, ALookAtTheProfileDoesNotHoldTheHomeViewsStepsBack) {
    StartAt(TutorialViewType::Achievement);
    // Opening and closing the profile is a detour. The step that is due at home must still open at
    // the next income.
    Tap("Status/Profile");
    Tap("Profile/Close");
    Away(3600);
    Tap("Incomes/Row_1/Collect");
    EXPECT_EQ(State().Tutorial, "Achievement");
}

// The profile's step closes at a touch, so the whole screen is its one target, the card that it lights included.
TEST_F(TutorialAt, AStepThatClosesAtATouchOffersTheWholeScreenAsItsTarget) {
    StartAt(TutorialViewType::Profile);
    Tap("Status/Profile");
    LookAround();
    ASSERT_EQ(State().Tutorial, "Profile");
    const std::vector<Drive::Target> targets = Drive::Targets();
    ASSERT_EQ(targets.size(), 1U);
    // The target's bounds are in pixels of the screen. The card's are in design units, which is
    // why its centre is converted before the tap.
    const Platform::Rect screen{0, 0, static_cast<float>(Options.Size.Width), static_cast<float>(Options.Size.Height)};
    EXPECT_EQ(targets.front().Bounds, screen);
    const Engine::Rect card = ObjectAt("Dialogs/Profile/View/BirthCertificate").Place().VisibleBounds();
    Driver().Tap(Engine::Stage::Current().GetCamera().DesignToScreen(card.Centre()));
    LookAround();
    EXPECT_EQ(State().Tutorial, "");
    // The dialog is still the same one, so the touch closed the step and did not act on the card
    // beneath it.
    EXPECT_EQ(State().Dialog, "Profile");
}

TEST_F(TutorialAt, OfTwoStepsDueTogetherTheLowerOrderOpensFirstAndTheOtherOnceItCloses) {
    StartAt(TutorialViewType::EmployeePreRequestLevel);
    // The degree's step is put first, against the order of their numbers.
    Guide().Step(TutorialViewType::PreRequestDocumnets).Order = 0;
    const JobPtr job = GamePlay::GamePlayController::Instance->NextJob;
    job->Level = State().Level + 1;
    As<DataObject::Employee>(job)->Educations.push_back(Game().GetAllEducations(CountryType::Iran).front());
    Tap("Home/NextJob/Add");
    LookAround();
    EXPECT_EQ(State().Tutorial, "PreRequestDocumnets");
    // Nothing is tapped between the two steps: closing the first is enough for the second to open
    // over the same dialog.
    Guide().HideView();
    LookAround();
    EXPECT_EQ(State().Tutorial, "EmployeePreRequestLevel");
}

TEST_F(TutorialAt, TheMiniGameIsShownToWhoeverHasMoreThanItsStake) {
    StartAt(TutorialViewType::NotEnoughCashForSelectEmployee);
    // Half the capacity is not enough, and one more is. With a capacity of 1000, the step stays
    // shut at 500 and opens at 501.
    Drive::SetCash(State().Capacity / 2);
    StartLongOperation(*this);
    LookAround();
    EXPECT_EQ(State().Tutorial, "");
    Drive::SetCash(State().Capacity / 2 + 1);
    Tap("OperationsTab");
    LookAround();
    ASSERT_EQ(State().Tutorial, "MiniGame");
    // The touch that closes the step is the step's alone.
    TouchAnywhere();
    EXPECT_TRUE(IsSeen(TutorialViewType::MiniGame));
    // Only this second tap reaches the button and opens the game, so the touch before it was spent
    // on the step.
    Tap("Row_1/MiniGame");
    EXPECT_EQ(State().Dialog, "MiniGame");
}

// Declared ahead because TouchStep's functions take this class, and the class in turn takes
// TouchStep as its parameter.
class StepsThatCloseAtATouch;

// A step that closes at a touch, how a player meets it, and the controls within what it lights.
struct TouchStep {
    TutorialViewType Step{};
    std::function<void(StepsThatCloseAtATouch&)> Reach;
    // Names of the buttons that can be pressed in the lit part. Left empty, it states that there
    // are none, and the test checks that too.
    std::vector<std::string> Controls;
    // Done before each touch, so that each control would act if the touch reached it.
    std::function<void(StepsThatCloseAtATouch&)> Arm = [](StepsThatCloseAtATouch&) {};

    friend void PrintTo(const TouchStep& step, std::ostream* out) { *out << EnumHelper::GetEnumName(step.Step); }
};

class StepsThatCloseAtATouch : public TutorialAt, public testing::WithParamInterface<TouchStep> {
public:
    using TutorialAt::StartAt;
    using TutorialTest::Reach;

protected:
    // What a touch that reached beneath the step would change.
    static auto Beneath() {
        // The open step is left out on purpose, since the touch is meant to change that. All the
        // rest must compare equal before and after.
        const Drive::GameState state = Drive::ReadState();
        std::vector<bool> ready;
        for (const Drive::TaskState& task : state.Incomes) ready.push_back(task.IsReady);
        return std::tuple(state.View, state.Dialog, state.Message, state.IsMenuOpen, state.Cash, state.Gold, ready);
    }
    // The names of the controls within the object, itself included, that a tap could press now.
    static std::vector<std::string> ControlsIn(Engine::Object& lit) {
        std::vector<std::string> names;
        lit.ForEach([&](Engine::Object& object) {
            // A control counts only if it is shown and would take a touch, so one that is disabled
            // for want of cash is missing from the list. That is why Arm has to run first.
            const auto* button = object.Get<GamePlay::KorvelButtonTwoPhase>();
            if (button && object.IsShown() && button->IsTouchable()) names.push_back(object.Name);
        });
        return names;
    }
};

// The step says "touch the screen to go on", so a touch there, on any control of what it lights or anywhere else, only
// closes the step; and the driver lists the whole screen as the one thing to tap.
TEST_P(StepsThatCloseAtATouch, ATouchOnWhatItLightsOrAnywhereClosesItAndReachesNothingBeneath) {
    const TouchStep& given = GetParam();
    const std::string step = EnumHelper::GetEnumName(given.Step);
    given.Reach(*this);
    ASSERT_EQ(State().Tutorial, step);
    given.Arm(*this);
    Step();
    // The list must match exactly, in any order. A control added to the lit part fails here until
    // its name is given, and is then tapped as well.
    EXPECT_THAT(ControlsIn(*Guide().LitObject()), testing::UnorderedElementsAreArray(given.Controls));

    // The places are functions because the step is opened anew for each touch, and the lit object
    // has to be found again each time.
    std::vector<std::pair<std::string, std::function<Engine::Vec2()>>> touches;
    for (const std::string& control : given.Controls) {
        touches.emplace_back(control, [control] {
            Engine::Object& lit = *Guide().LitObject();
            // The lit object may be the control itself, and then it is used directly instead of
            // being looked for inside itself.
            return (lit.Name == control ? lit : *lit.Find(control)).Bounds().Centre();
        });
    }
    touches.emplace_back("what it lights", [] { return Guide().LitObject()->Bounds().Centre(); });
    touches.emplace_back("the menu's button", [] { return ObjectAt("Status/Menu").Bounds().Centre(); });
    const Platform::Rect screen{0, 0, static_cast<float>(Options.Size.Width), static_cast<float>(Options.Size.Height)};
    for (const auto& [name, place] : touches) {
        SCOPED_TRACE(name);
        // Each touch meets the step as new, before any step that waits for it.
        if (State().Tutorial.empty()) {
            // The flag is cleared and the step shown directly, so its moment need not be played
            // again for each touch.
            Game().UpdateTutorial(DataObject::Tutorial::FlagUpdate(given.Step, false));
            Guide().ShowView(given.Step);
        }
        // The step is armed before the state is read, so the cash, gold or income that this brings
        // is part of both readings and not taken for an effect of the touch.
        given.Arm(*this);
        Step();
        ASSERT_EQ(State().Tutorial, step);
        EXPECT_THAT(Drive::Targets(),
                    testing::ElementsAre(testing::AllOf(testing::Field(&Drive::Target::Path, "Tutorial/Screen"),
                                                        testing::Field(&Drive::Target::Bounds, screen))));

        const auto before = Beneath();
        Driver().Tap(Engine::Stage::Current().GetCamera().DesignToScreen(place()));
        LookAround();
        EXPECT_EQ(State().Tutorial, "");
        EXPECT_EQ(Beneath(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StepsThatCloseAtATouch,
    testing::Values(TouchStep{.Step = TutorialViewType::CalculateFirstEmployeeIncom,
                              .Reach = [](StepsThatCloseAtATouch& test) { test.Reach("CalculateFirstEmployeeIncom"); },
                              .Controls = {"Experience", "LevelUp", "Accountant", "Collect"},
                              .Arm =
                                  [](StepsThatCloseAtATouch& test) {
                                      // The income comes in while the step is open; the level and the accountant are
                                      // paid for.
                                      ASSERT_TRUE(
                                          test.WaitUntil([&test] { return test.State().Incomes.at(0).IsReady; }, 60));
                                      Drive::SetCash(test.State().Capacity / 2);
                                      Drive::SetGold(1000);
                                  }},
                    TouchStep{.Step = TutorialViewType::Profile,
                              .Reach =
                                  [](StepsThatCloseAtATouch& test) {
                                      test.StartAt(TutorialViewType::Profile);
                                      test.Tap("Status/Profile");
                                      test.LookAround();
                                  }},
                    TouchStep{.Step = TutorialViewType::MiniGame,
                              .Reach =
                                  [](StepsThatCloseAtATouch& test) {
                                      test.StartAt(TutorialViewType::NotEnoughCashForSelectEmployee);
                                      // One more than half the capacity is the least at which this
                                      // step opens, and the long operation supplies the row whose
                                      // button it lights.
                                      Drive::SetCash(test.State().Capacity / 2 + 1);
                                      StartLongOperation(test);
                                      test.LookAround();
                                  },
                              .Controls = {"MiniGame"}}),
    [](const auto& info) { return EnumHelper::GetEnumName(info.param.Step); });

class TutorialInterruption : public TutorialAt, public testing::WithParamInterface<TutorialViewType> {};

TEST_P(TutorialInterruption, WaitsForAPaidGame) {
    StartAt(GetParam());
    // These two steps could open on the way into the game and hold up the taps below, so they
    // count as seen.
    GamePlay::Tutorial::TutorialController::MarkSeen(TutorialViewType::MiniGame);
    GamePlay::Tutorial::TutorialController::MarkSeen(TutorialViewType::CalculateFirstEmployeeIncom);
    if (GetParam() == TutorialViewType::FirstEmployeeOperationCompleted) {
        // Without incomes, or the step would be skipped.
        for (const int id : {1, 2}) Game().UpdatePlayerEmployee(id, {.isTake = false});
        GamePlay::GamePlayController::Instance->RefreshHomeIncomeTasks();
    }
    StartLongOperation(*this);
    // The full safe pays for the game. The stake goes out of it, so it is no longer full when the
    // game begins.
    Drive::SetCash(State().Capacity);
    Tap("Row_1/MiniGame");
    Tap("Info/Start");
    Tap("Confirm/Yes");

    Away(60);
    // The full safe's step needs an income that fills the safe again. For the others a single unit
    // is enough to set the guide looking.
    Game().SetPlayerIncome(GetParam() == TutorialViewType::AfterCashSafeCapacityIsFull ? State().Capacity : 1);
    GamePlay::GamePlayController::Instance->RefreshPlayerBasicInfo();
    LookAround();
    EXPECT_EQ(State().Dialog, "MiniGame");
    EXPECT_EQ(State().Tutorial, "");
    // What fell due during the game was held back, not lost: closing the dialog is all that it
    // takes for the step to open.
    Views().HideDialog();
    LookAround();
    EXPECT_EQ(State().Tutorial, EnumHelper::GetEnumName(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialInterruption,
                         testing::Values(TutorialViewType::FirstEmployeeOperationCompleted,
                                         TutorialViewType::ReadyFirstPlayerEmployeeIncome,
                                         TutorialViewType::HomeAddNextJob,
                                         TutorialViewType::AfterCashSafeCapacityIsFull),
                         [](const auto& info) { return EnumHelper::GetEnumName(info.param); });

using TutorialInEvent = OnlineTest;

TEST_F(TutorialInEvent, NeitherOpensNorClearsTheScreen) {
    StartAsPlayer();
    EnterEvent();
    // The guide is switched on inside the event, with one step marked as seen, so a step would
    // have every chance to open there.
    Game().UpdateTutorial({.isEnable = true, .isDisplayEmployeeDetail = true});
    Tap("NextJob/Add");
    Tap("EmployeeDetail/Select");
    Tap("Status/Profile");
    Away(3600);
    Wait(1);
    // An operation has really ended behind the dialog, which outside an event could bring up a
    // step. The profile must stay open and no step may come.
    ASSERT_TRUE(State().Operations.at(0).IsReady);
    EXPECT_EQ(State().Dialog, "Profile");
    EXPECT_EQ(State().Tutorial, "");
}

class Prompts : public GameTest {
protected:
    // The settings must be in place before StartAsPlayer starts the game. A test may put its own
    // function here instead, as long as it does so before that call.
    Prompts() {
        AllowsPrompts = true;
        Options.AdjustSettings = [](Settings& settings) {
            settings.StorePageAddress = "https://store.example/velmora";
            settings.TelegramChannelName = "our_channel";
            settings.InstagramPageName = "our_page";
        };
    }

    std::string PromptAfterIncome() {
        // An income of one unit is enough to set off a prompt, so the tests need no job or
        // collection for it.
        Game().SetPlayerIncome(1);
        Settle();
        return State().Message;
    }
};

TEST_F(Prompts, EachHasItsTurnAndComesOnceAndOnlyAtHome) {
    StartAsPlayer();
    Drive::SetLevel(3);
    // This player has joined the channel, so the sixth start, whose turn that offer is, brings
    // nothing.
    Game().UpdatePlayer({.isRegisterTelegramChannelJoin = true});
    const std::pair<int, std::string> turns[] = {{2, "RateAndReview"},   {3, ""},
                                                 {4, "TelegramShare"},   {6, ""},
                                                 {8, "InstagramFollow"}, {12, "UpdateRateAndReview"}};
    for (const auto& [playCount, prompt] : turns) {
        SCOPED_TRACE(playCount);
        // ComeBack counts the start itself. For the fourth turn the count is set to 3 and the
        // start makes it 4.
        Game().UpdateKorvel({.playCount = playCount - 1});
        ComeBack(1);
        Tap("Status/Menu");
        // An income behind the open menu brings no prompt, and it does not use up the turn either:
        // the next one at home still does.
        EXPECT_EQ(PromptAfterIncome(), "");
        Back();
        EXPECT_EQ(PromptAfterIncome(), prompt);
        if (prompt == "TelegramShare") {
            EXPECT_TRUE(HasText(std::to_string(3 * Tuning().ShareOnTelegramGoldCountFactor)));
        }
        Views().HideMessage();
        // A second income in the same session stays quiet, so a prompt comes once for each turn.
        EXPECT_EQ(PromptAfterIncome(), "");
        // From the first round on, the player counts as having rated an earlier build. That is
        // what makes the twelfth start ask for the rating to be updated.
        Game().UpdatePlayer(
            {.isRegisterRateAndReview = true, .rateAndReviewVersion = Main::Instance->BundleVersionCode - 1});
    }
}

TEST_F(Prompts, NoneOffersAPageThatHasNoAddress) {
    // This replaces the function set in the constructor, so the store address is left out while
    // the two names remain.
    Options.AdjustSettings = [](Settings& settings) {
        settings.TelegramChannelName = "our_channel";
        settings.InstagramPageName = "our_page";
    };
    StartAsPlayer();
    Drive::SetLevel(3);
    for (const int playCount : {2, 4, 6, 8}) {
        SCOPED_TRACE(playCount);
        Game().UpdateKorvel({.playCount = playCount - 1});
        ComeBack(1);
        // The second and fourth starts stay quiet for want of the address. At the sixth the
        // channel is offered, as this player has not joined it.
        EXPECT_EQ(PromptAfterIncome(), playCount == 6   ? "TelegramChannelJoin"
                                       : playCount == 8 ? "InstagramFollow"
                                                        : "");
        Views().HideMessage();
    }
}

TEST_F(Prompts, AVideoIsOfferedOnceTheTourIsOver) {
    StartAsPlayer();
    // The start makes it the third, a turn with no prompt of its own, so whatever comes up must be
    // the video.
    Game().UpdateKorvel({.playCount = 2});
    ComeBack(1);
    for (int income = 0; income < 2; ++income) EXPECT_EQ(PromptAfterIncome(), "");
    // Marking this step as seen is what ends the tour for the video's purposes. The two incomes
    // before it brought nothing.
    Game().UpdateTutorial({.isDisplayGoodGrade = true});
    // The first income only fetches it.
    EXPECT_EQ(PromptAfterIncome(), "");
    EXPECT_EQ(PromptAfterIncome(), "AdVideo");
    Back();
    EXPECT_EQ(PromptAfterIncome(), "");
}

TEST_F(TutorialAt, GoldIsOfferedForAJobThatNeedsADegreeOnlyOnceTheDegreeIsFinished) {
    StartAt(TutorialViewType::NotEnoughCashForSelectEmployee);
    // So that the gold step is the only one that may open over the job.
    GamePlay::Tutorial::TutorialController::MarkSeen(TutorialViewType::PreRequestDocumnets);
    const JobPtr job = GamePlay::GamePlayController::Instance->NextJob;
    const auto employee = As<DataObject::Employee>(job);
    ASSERT_TRUE(employee);
    const EducationPtr degree = Game().GetAllEducations(CountryType::Iran).front();
    employee->Educations.push_back(degree);
    // The degree is entered as begun now and not finished, so the player has it but does not meet
    // the job's demand yet.
    Game().InsertPlayerEducation(degree->EducationId, Platform::UtcNow(), false);
    Drive::SetCash(job->Price - 1);

    for (const auto& [isFinished, step] : {std::pair<bool, std::string_view>{false, ""},
                                           std::pair<bool, std::string_view>{true, "NotEnoughCashForSelectEmployee"}}) {
        // The job, its price and the cash stay the same in both rounds. Only this flag changes, so
        // it alone decides whether the gold step opens.
        Game().UpdatePlayerEducation(degree->EducationId, {.isTake = isFinished});
        Tap("Home/NextJob/Add");
        LookAround();
        EXPECT_EQ(State().Tutorial, step) << (isFinished ? "a finished degree" : "a degree still being studied for");
        // The first round has no step to close, but the dialog is open in both, and the second
        // round must start from the home view.
        Guide().HideView();
        Views().HideDialog();
        LookAround();
    }
}

}  // namespace
}  // namespace Testing
