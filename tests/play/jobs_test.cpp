// The job list, and the dialogs of jobs and businesses.
#include <algorithm>

#include "gameplay/game_play_controller.h"
#include "kit/farsi_text.h"
#include "scenes/widgets/all.h"
#include "screens/jobs/job_lists.h"
#include "support/offer_steps.h"

namespace Testing {
namespace {

using namespace Korvel;
namespace FarsiText = Resources::FarsiText;

// Fixture for the tests below. Its helpers look in the catalogue of Iran, so the jobs they return
// are ones that a new player there can see in the job list.
class Jobs : public GameTest {
protected:
    void SetUp() override { StartAsPlayer(); }

    // Takes the head of the catalogue list, so that list must not be empty.
    static EmployeePtr FirstJob() { return Game().GetAllEmployees(CountryType::Iran).front(); }
    // Returns the first match in catalogue order, so repeated calls with the same condition give
    // the same job. It throws where nothing matches, which lets callers dereference the result
    // without a null check.
    static EmployeePtr JobWhere(const std::function<bool(const DataObject::Employee&)>& matches) {
        for (const EmployeePtr& job : Game().GetAllEmployees(CountryType::Iran)) {
            if (matches(*job)) return job;
        }
        throw std::runtime_error("the catalogue has no such job");
    }
    // Exactly one degree makes Educations.front() and the single requirement row unambiguous, and
    // a level above 1 keeps the job out of a new player's reach. A test can thus count on both
    // lacks at once.
    static EmployeePtr JobWithDegree() {
        return JobWhere([](const auto& job) { return job.Educations.size() == 1 && job.Level > 1; });
    }
    // Marks the first job as already taken. Without it, choosing a job leads to its operation, as
    // the first test expects; with it, the player stays in the job list.
    static void SkipFirstJob() { Game().UpdatePlayer({.isTakeFirstJob = true}); }
};

// Walks one job through its states: refused at Price - 1, accepted at Price with 0 left over, in
// progress, and finally taken.
TEST_F(Jobs, AJobIsTakenWithExactlyItsPriceAndNotWithLess) {
    const EmployeePtr job = FirstJob();
    Drive::SetCash(job->Price - 1);
    OpenOffer(*this, *job);
    EXPECT_EQ(TextAt("EmployeeDetail/Income"), Fa::ToFaPriceInOneLine(job->Income()));
    EXPECT_EQ(TextAt("EmployeeDetail/Price"), Fa::ToFaPriceInOneLine(job->Price));
    Tap("EmployeeDetail/Select");
    EXPECT_EQ(State().Message, "NotEnoughCash");
    Tap("NotEnoughCash/Return");
    EXPECT_EQ(State().Dialog, "EmployeeDetail");
    // The refused attempt must leave no record behind, not even a pending one.
    EXPECT_THAT(Game().GetAllPlayerEmployees(std::nullopt), testing::IsEmpty());

    // The offer is still open from the refused attempt, so it is chosen again here without a new
    // OpenOffer.
    Drive::SetCash(job->Price);
    SelectOffer(*this);
    EXPECT_EQ(State().Cash, 0);
    EXPECT_TRUE(CanTap("Operations/Row_1/Finish")) << "the first job leads on to its operation";
    EXPECT_TRUE(std::ranges::count(Game().InternalNotifications, InternalNotificationType::EmployeeOperation,
                                   &DataObject::InternalNotification::Type));

    OpenOffer(*this, *job);
    // The text itself does not matter here. TextAt throws when its target is not there, so the
    // call checks that the label is shown.
    EXPECT_NO_THROW(TextAt("EmployeeDetail/InProgress"));
    EXPECT_FALSE(CanTap("EmployeeDetail/Select"));
    Tap("EmployeeDetail/Return");
    // Until the operation is collected the job is only in progress; collecting it turns the label
    // to Taken and marks the row as selected.
    CollectOperations(*this);
    OpenOffer(*this, *job);
    EXPECT_NO_THROW(TextAt("EmployeeDetail/Taken"));
    EXPECT_TRUE(RowOf(*job).ListRowDataObject.IsSelected);
}

TEST_F(Jobs, TheListIsInOrderOfIncomeAndMarksALaterJobWhereItStands) {
    SkipFirstJob();
    const EmployeePtr job = FirstJob();
    OpenOffer(*this, *job);
    SelectOffer(*this);
    EXPECT_EQ(State().View, "EmployeeList");
    EXPECT_TRUE(RowOf(*job).ListRowDataObject.IsInOperation);

    // Goes from one row up to the list view that holds it, so the whole list can be checked and
    // not just the rows in sight.
    const auto& rows = RowOf(*job).GetObject().GetInParents<GamePlay::DataListView>()->Rows();
    EXPECT_EQ(rows.size(), Game().GetAllEmployees(CountryType::Iran).size());
    // Compares neighbours by income, lowest first. Two jobs with equal income may stand next to
    // each other in either order.
    EXPECT_TRUE(std::ranges::is_sorted(
        rows, {}, [](const Handle<ListRow>& row) { return row->Source<DataObject::JobBase>()->Income(); }));
}

TEST_F(Jobs, AJobAboveThePlayersLevelIsLockedInTheListsOfJobsAndBusinesses) {
    const EmployeePtr reached = FirstJob();
    const EmployeePtr beyond = JobWhere([](const auto& job) { return job.Level > 1; });
    const BusinessPtr business = Game().GetAllBusinesses(CountryType::Iran).front();
    // The business must be out of reach for a player at level 1, or the locked check below would
    // prove nothing.
    ASSERT_GT(business->Level, 1);
    // Besides giving the answer, each call checks that a row shows either the lock or the arrow,
    // and not both or neither.
    const auto isLocked = [](const ListRow& row) {
        EXPECT_NE(row.LevelPercentLockObject->IsShown(), row.ArrowObject->IsShown());
        return row.LevelPercentLockObject->IsShown();
    };

    OpenMenuEntry("EmployeeList");
    EXPECT_FALSE(isLocked(RowOf(*reached)));
    EXPECT_TRUE(isLocked(RowOf(*beyond)));
    OpenMenuEntry("Business");
    Tap("Kinds/Row_1");
    EXPECT_TRUE(isLocked(RowOf(*business)));

    // The higher of the two levels opens both rows. With levels 3 and 5, say, level 3 would still
    // leave the second one locked.
    Drive::SetLevel(std::max(beyond->Level, business->Level));
    OpenMenuEntry("EmployeeList");
    EXPECT_FALSE(isLocked(RowOf(*beyond)));
    OpenMenuEntry("Business");
    Tap("Kinds/Row_1");
    EXPECT_FALSE(isLocked(RowOf(*business)));
}

TEST_F(Jobs, TheMixedListOpensEitherKindAndMarksAPendingJobAsHeld) {
    // No page of the game uses it, so it takes the job page's place here.
    const Scenes::Node page("JobList");
    auto& list = page.Add<GamePlay::JobList>();
    page.Inactive().Holds({Scenes::Page({Scenes::ReturnButton(list.BackButtonObject),
                                         Scenes::ListView("Jobs", list.JobDataListViewObject, Scenes::ListRow())})});
    // This has to be a reference. The assignment below then replaces the entry in the controller's
    // own map, so opening the job view shows the mixed page; a copy would leave the old page in
    // use.
    Handle<Engine::Object>& view = GamePlay::Views().GamePlayViews.at(GamePlayViewType::EmployeeList);
    view = view->Parent()->AddChild(page.Release());

    OpenOffer(*this, *FirstJob());
    // The list holds jobs and businesses together, so its length is compared with GetAllJobs and
    // not with GetAllEmployees.
    EXPECT_EQ(list.JobDataListViewObject->Rows().size(), Game().GetAllJobs(CountryType::Iran).size());
    SelectOffer(*this);
    // The operation has not been collected yet, but this list already marks the job as selected,
    // where the plain job list would set IsInOperation.
    EXPECT_TRUE(RowOf(*FirstJob()).ListRowDataObject.IsSelected);
    // Source gives null for a row whose model is not of the asked type, so this finds the first
    // row that stands for a business.
    TapRow(*this, FindRow([](const ListRow& row) { return row.Source<DataObject::BusinessBase>() != nullptr; }));
    EXPECT_EQ(State().Dialog, "BusinessDetail");
}

TEST_F(Jobs, TheTutorialHoldsThePlayerInTheDialogOnlyUntilAJobIsTakenByAnyRoad) {
    // With every step already shown, the tutorial is on and keeps out of the way.
    TutorialUpdate allShown;
// The flag list calls this macro once for each tutorial flag, so a flag added there is set here
// too. The second argument is not needed for this.
#define KORVEL_FLAG(name, Field) allShown.name = true;
    KORVEL_TUTORIAL_FLAGS(KORVEL_FLAG)
#undef KORVEL_FLAG
    Game().UpdateTutorial(allShown);

    Tap("NextJob/Add");
    // No job has been taken yet, so neither way out of the dialog may answer and Select is the
    // only way on.
    EXPECT_FALSE(CanTap("EmployeeDetail/Close"));
    EXPECT_FALSE(CanTap("EmployeeDetail/Return"));
    Tap("EmployeeDetail/Select");

    // The restart shows that the release is read from saved data and does not hang on the state of
    // the dialog before it.
    ComeBack();
    Tap("NextJob/Add");
    EXPECT_TRUE(CanTap("EmployeeDetail/Close"));
    EXPECT_TRUE(CanTap("EmployeeDetail/Return"));
    Tap("EmployeeDetail/Close");

    // Also from a job that could be taken at once, which alone would not let a new player out.
    const EmployeePtr second = JobWhere([](const auto& job) {
        // Leaves out the job already taken and those that lack a degree or level, so cash is the
        // only condition left, and the next line meets it.
        return job.Id != FirstJob()->Id && job.Educations.empty() && job.Level <= Game().Player.Level;
    });
    Drive::SetCash(second->Price);
    OpenOffer(*this, *second);
    EXPECT_TRUE(CanTap("EmployeeDetail/Select"));
    EXPECT_TRUE(CanTap("EmployeeDetail/Close"));
}

// Removes the lacks one by one and checks two things at each opening: which events are sent, and
// whether the job can be chosen.
TEST_F(Jobs, ADegreeCountsOnceItIsFinishedAndTheTutorialHearsWhatIsLacking) {
    const EmployeePtr job = JobWithDegree();
    const int degree = job->Educations.front()->EducationId;
    Engine::Tracked listener;
    std::string lacks;
    Hub().OnPlayerHasNotPreRequestLevel.Subscribe(&listener, [&] { lacks += "level "; });
    Hub().OnPlayerHasNotEnoughCash.Subscribe(&listener, [&] { lacks += "cash "; });
    Hub().OnPlayerHasNotPreRequestEducation.Subscribe(&listener, [&] { lacks += "degree "; });
    // The events are joined into one string, so a wrong order or an event sent twice fails as well
    // as a missing one. Back closes the dialog, because the checks run at opening and the next
    // call needs a fresh one.
    const auto expectLacks = [&](std::string_view expected, bool canSelect) {
        lacks.clear();
        OpenOffer(*this, *job);
        EXPECT_EQ(lacks, expected);
        EXPECT_EQ(CanTap("EmployeeDetail/Select"), canSelect) << expected;
        Back();
    };

    expectLacks("level cash degree ", false);
    Drive::SetLevel(job->Level);
    // The last argument leaves the degree unfinished. A degree that is still being studied counts
    // as lacking, so "degree " is expected once more below.
    Game().InsertPlayerEducation(degree, Platform::UtcNow(), false);
    expectLacks("cash degree ", false);
    Game().UpdatePlayerEducation(degree, {.isTake = true});
    // Lack of cash alone leaves Select open: the refusal comes as a message after the tap. A
    // missing level or degree closes it beforehand.
    expectLacks("cash ", true);
    // One level too low with the full price in hand, so the level alone must keep Select closed.
    Drive::SetLevel(job->Level - 1);
    Drive::SetCash(job->Price);
    expectLacks("level ", false);
}

// The requirement rows are built anew at each opening, under the dialog's touch lock.
TEST_F(Jobs, EachHintLeadsToWhereTheLackIsMadeGood) {
    SkipFirstJob();
    // The price is more than the player's safes can hold, so earning more would not help. That is
    // why this case expects another hint and is led to PlayerResidenceType, not to Store.
    const EmployeePtr tooDear =
        JobWhere([](const auto& job) { return job.Price > Game().Player.TotalKorvelSafeCapacity(); });
    const struct {
        EmployeePtr Job;
        std::string Target;
        std::string_view PriceHint;
        std::string_view View;
    } cases[] = {
        {JobWithDegree(), "Requirements/Row_1", FarsiText::MojoodiKafiNist, "Education"},
        {JobWithDegree(), "RequirementsHint/Go", FarsiText::MojoodiKafiNist, "Education"},
        {JobWithDegree(), "LevelHint/Go", FarsiText::MojoodiKafiNist, "Assets"},
        {tooDear, "PriceHint/Go", FarsiText::ZarfiatePooleNaghdKafiNist, "PlayerResidenceType"},
        {JobWithDegree(), "PriceHint/Go", FarsiText::MojoodiKafiNist, "Store"},
    };
    for (const auto& [job, target, priceHint, view] : cases) {
        OpenOffer(*this, *job);
        // Has to be read before the tap, since following a hint closes the dialog.
        EXPECT_TRUE(HasText(priceHint));
        Tap("EmployeeDetail/" + target);
        EXPECT_EQ(State().Dialog, "") << target;
        EXPECT_EQ(State().View, view) << target;
    }
}

TEST_F(Jobs, RequirementRowsStillAnswerAfterAMessageOverTheDialog) {
    SkipFirstJob();
    // With no cash, the tap on Select brings up the message that covers the dialog.
    Drive::SetCash(0);
    OpenOffer(*this, *FirstJob());
    Tap("EmployeeDetail/Select");
    // The row is still there under the message but must not answer; after Return the same row has
    // to work without the dialog being opened again.
    EXPECT_FALSE(CanTap("Requirements/Row_1"));
    Tap("NotEnoughCash/Return");
    EXPECT_TRUE(HasText(FarsiText::MadrakiLazemNadarad));
    Tap("Requirements/Row_1");
    EXPECT_EQ(State().View, "Education");
}

TEST_F(Jobs, EveryJobAndBusinessOfEveryCountryFitsItsDialog) {
    for (const JobPtr& job : Game().GetAllJobs(std::nullopt)) {
        // Sets the job and shows its dialog directly. That reaches jobs of every country without
        // travelling or scrolling through lists.
        GamePlay::GamePlayController::Instance->NextJob = job;
        GamePlay::Views().ShowNextJob();
        Step();
        // The dialog's name comes from the state, so one line serves both jobs and businesses. It
        // stops the test on a mismatch, since checking the layout of the wrong dialog would say
        // nothing.
        ASSERT_EQ(TextAt(State().Dialog + "/Income"), Fa::ToFaPriceInOneLine(job->Income()));
        EXPECT_THAT(LayoutFaults(), testing::IsEmpty()) << job->Name();
    }
}

TEST_F(Jobs, PremisesAreBoughtAndTheirBusinessStartsWhileTheyAreOnTheirWay) {
    const auto businesses = Game().GetAllBusinesses(CountryType::Iran);
    // The cheapest business. The list must not be empty, as min has no answer for an empty range.
    const BusinessPtr business = std::ranges::min(businesses, {}, [](const BusinessPtr& one) { return one->Price; });
    const auto estates = Game().GetAllEstates(CountryType::Iran, static_cast<int>(business->EstateType()));
    // Premises fit when they are in the same city and on the same side of it and have at least the
    // smallest area the business accepts.
    const auto premises = std::ranges::find_if(estates, [&](const EstatePtr& estate) {
        return estate->City->CityId == business->City->CityId && estate->CitySide == business->CitySide &&
               estate->Area >= business->MinEstateArea;
    });
    // Stops the test here when nothing fits, because premises is dereferenced from here on.
    ASSERT_NE(premises, estates.end());
    // Degrees, bank account and level are all settled beforehand, so that the missing premises are
    // the only thing that keeps Select closed.
    for (const EducationPtr& degree : business->Educations)
        Game().InsertPlayerEducation(degree->EducationId, Platform::UtcNow(), true);
    Game().UpdatePlayer({.takeBankAccountId = Game().GetAllBankAccounts(CountryType::Iran).front()->BankAccountId,
                         .isTakeBankAccount = true});
    Drive::SetLevel(std::max(business->Level, (*premises)->Level));
    // Exactly the sum of both prices. With 300 for the business and 200 for the premises, cash
    // goes from 500 to 300 and then to 0, so any extra charge would show.
    Drive::SetCash(business->Price + (*premises)->Price);

    OpenOffer(*this, *business);
    EXPECT_FALSE(CanTap("BusinessDetail/Select"));
    Tap("PremisesHint/Go");
    TapRowTitled(*this, business->EstateTypeName());
    TapRow(*this, RowOf(**premises));
    SelectOffer(*this);
    EXPECT_EQ(State().Cash, business->Price);

    // The purchase of the premises has not been collected yet, and the business must already
    // accept them.
    OpenOffer(*this, *business);
    SelectOffer(*this);
    EXPECT_EQ(State().Cash, 0);
    EXPECT_TRUE(RowOf(*business).ListRowDataObject.IsInOperation);
    TapRow(*this, RowOf(*business));
    EXPECT_FALSE(CanTap("BusinessDetail/Select"));
    Tap("BusinessDetail/Close");

    // Income starts to count only once the business is running, so the operations are collected
    // before the time away.
    CollectOperations(*this);
    Away(business->IncomeSecond());
    Tap("Tasks/IncomesTab");
    Tap("Incomes/Row_1/Collect");
    // Cash stood at 0 after the purchase, so the whole balance is one period's income.
    EXPECT_EQ(State().Cash, business->RawIncome);
}

}  // namespace
}  // namespace Testing
