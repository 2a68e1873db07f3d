// Journeys between countries and events, also against a server that misbehaves.
#include "kit/resources.h"
#include "online/db/event_files.h"
#include "online/web/server_controller.h"
#include "platform/sqlite.h"
#include "support/online_test.h"

namespace Testing {
namespace {

using namespace Korvel;

class Launch : public OnlineTest {
protected:
    void SetUp() override {
        StartAsPlayer();
        // Gives the home world a balance of its own, by which the tests recognise it after a
        // journey.
        Drive::SetCash(HomeCash);
    }

    void SetOutForEvent() { SetOut(*this, EventCountry(RunningEvent())); }
    // Leaves the error panel and checks that the player is back in the home world with its cash
    // untouched.
    void ReturnFromError() {
        Tap("LaunchError/Return");
        Wait(1);
        EXPECT_EQ(State().Scene, "GamePlay");
        EXPECT_EQ(State().Country, "Iran");
        EXPECT_EQ(State().Cash, HomeCash);
    }

    // Differs from the 99 that tests set inside the event, so a mix-up of the two worlds shows in
    // the balance.
    static constexpr std::int64_t HomeCash = 4321;
};

TEST_F(Launch, AFlightOpensTheCountryAtOnceAndEndsOverIt) {
    const CountryPtr turkey = Game().GetCountryByType(CountryType::Turkey);
    // The country is bought beforehand, so that the flight can open it.
    Game().SavePlayerCountry(turkey->Id, {.isBuy = true});
    SetOut(*this, turkey);
    // A single step is enough: the country is already the running scene while the notice of the
    // journey to Turkey still lies over it.
    Step();
    EXPECT_EQ(State().Scene, "GamePlay");
    EXPECT_EQ(State().Country, "Turkey");
    EXPECT_TRUE(HasText("در حال سفر به ترکیه"));
    Wait(1);
    EXPECT_FALSE(HasText("در حال سفر به ترکیه"));
    EXPECT_TRUE(CanTap("Status/Menu"));
}

TEST_F(Launch, BothWorldsSurviveJourneysAndRestarts) {
    EnterEvent();
    EXPECT_EQ(State().Country, "Event");
    EXPECT_EQ(State().Dialog, "") << "nothing was earned in a place never left";
    const int job = Game().GetAllEmployees({}).front()->Id;
    // Leaves one pending operation in the event. Together with the cash of 99 it marks this world.
    Game().InsertPlayerEmployee(job);
    Drive::SetCash(99);
    ComeBack();
    EXPECT_EQ(State().Country, "Event");

    FlyHome();
    ComeBack();
    // Home must show neither the event's cash nor its operation, even after a restart.
    EXPECT_EQ(State().Cash, HomeCash);
    EXPECT_TRUE(State().Operations.empty());

    UseServer(*this, "");
    ComeBack();
    EnterEvent();
    EXPECT_EQ(State().Cash, 99);
    EXPECT_EQ(State().Operations.size(), 1u);
}

// Three files with three bad replies each make nine failed journeys, and then one succeeds.
TEST_F(Launch, ABadDownloadEndsAtHomeAndTheNextJourneyResumesWithIt) {
    for (const char* file : {"/Data.db", "/BackgroundMusic.mp3", "/FlagImage.png"}) {
        // A status of 200 is not enough: an empty body or a web page in place of the file must
        // also end the journey.
        for (const auto& [status, body] : {std::pair(404, "gone"), {200, ""}, {200, "<html>a portal</html>"}}) {
            SCOPED_TRACE(fmt::format("{} {} {}", file, status, body));
            // Mends the files of earlier rounds before one is broken again, so that the file under
            // test is the only bad one.
            Server.Mend("/Data.db");
            Server.Mend("/BackgroundMusic.mp3");
            Server.Reply(file, status, body);
            SetOutForEvent();
            ReturnFromError();
        }
    }
    Server.Mend("/FlagImage.png");
    EnterEvent();
    EXPECT_EQ(State().Country, "Event");
    // Each file is asked for three times with a bad reply and once with a good one. Data.db, for
    // example, arrives at the first journey of the music round and is not fetched again after
    // that.
    for (const char* file : {"/Data.db", "/BackgroundMusic.mp3", "/FlagImage.png"})
        EXPECT_EQ(RequestCount(file), 4) << file;
}

TEST_F(Launch, AStalledDownloadOrAFailedWriteEndsInTheErrorPanel) {
    Server.Stall("/Data.db");
    SetOutForEvent();
    EXPECT_THROW(Drive::SetRegistered(), std::runtime_error) << "the scene would be replaced halfway";
    EXPECT_EQ(State().Scene, "LaunchCountry");
    // Shortens the wait while the request is already hanging, so the stall runs out within the
    // test.
    Server::ServerController::Instance->StallSeconds = 1;
    ReturnFromError();

    Server.Mend("/Data.db");
    // The download now succeeds but cannot be stored, since a file stands where the folder is
    // needed.
    Platform::WriteFile(Resources::Korvel::EventDataFolderPath(), "a file where the folder should be");
    SetOutForEvent();
    ReturnFromError();
    EXPECT_FALSE(RunningEvent()->IsDataDownloaded);
}

TEST_F(Launch, TheMarksDoNotDecideAloneWhatIsDownloaded) {
    EnterEvent();
    Drive::SetCash(99);
    FlyHome();
    const std::string id = RunningEvent()->EventId;
    // The mark says the data is missing although it is there, and for the flag the file is really
    // gone. The next journey must keep the played world, with its 99, and fetch the flag again.
    Game().UpdatePlayerEvent(id, {.isDataDownloaded = false});
    Platform::DeletePath(EventFilePath(EventFile::Flag, id));
    EnterEvent();
    EXPECT_EQ(State().Cash, 99);
    EXPECT_TRUE(HasEventFile(EventFile::Flag, id));
}

TEST_F(Launch, TheOldCountrysAccountantStopsAtTheConfirmation) {
    const int job = Game().GetAllEmployees(CountryType::Iran).front()->Id;
    Game().InsertPlayerEmployee(job);
    Game().UpdatePlayerEmployee(job, {.isTake = true, .isAutoCalculateIncome = true});
    // The restart fills the income list from the saved job, so that item 0 exists below.
    ComeBack();
    const IncomeTaskPtr task = Game().IncomeTaskListViewItems.at(0);
    const int left = task->TaskListViewItemProgress->RemainingProgressValue();

    Server.Stall("/Data.db");
    // The driver would otherwise wait for the stalled request; this way the launch scene stays
    // open while time passes.
    Driver().WaitsForRequests = false;
    SetOutForEvent();
    Away(600);
    Wait(2);
    EXPECT_TRUE(HasText("دریافت داده‌ها از سرور"));
    // Ten minutes pass, yet the remaining time may differ by no more than one second, and no
    // income is paid.
    EXPECT_NEAR(task->TaskListViewItemProgress->RemainingProgressValue(), left, 1);
    EXPECT_EQ(Game().Player.Cash, HomeCash);
}

TEST_F(Launch, KilledDuringTheDownloadThePlayerIsHome) {
    Server.Stall("/Data.db");
    Driver().WaitsForRequests = false;
    SetOutForEvent();
    // A few steps bring the launch scene up with its download still hanging, and the game is
    // killed in that state.
    Step(5);
    ASSERT_EQ(State().Scene, "LaunchCountry");
    Kill();
    ComeBack();
    EXPECT_EQ(State().Country, "Iran");
    EXPECT_EQ(State().Cash, HomeCash);
}

TEST_F(Launch, AnEventThatTheRegistryLacksLeadsHome) {
    // Leads straight home with the balance kept, though the event has an id the registry does not
    // know.
    Travel(EventCountry(std::make_shared<DataObject::Event>(DataObject::Event{.EventId = "unknown"})));
    EXPECT_EQ(State().Country, "Iran");
    EXPECT_EQ(State().Cash, HomeCash);
}

TEST_F(Launch, AGameThatCannotBeLoadedEndsOnTheLoadingScenesMessage) {
    // Without this column the events can no longer be read. The database object is a temporary, so
    // its connection is closed before the journey starts.
    Platform::Database(Resources::Korvel::KorvelSQLiteDBPath()).Execute("ALTER TABLE Event DROP COLUMN HelpText");
    SetOut(*this, Game().GetCountryByType(CountryType::Turkey));
    Wait(1);
    EXPECT_EQ(State().Message, "LoadFailed");
    EXPECT_FALSE(TakeErrors().empty());
}

}  // namespace
}  // namespace Testing
