// The events list, and life inside the sample event.
#include "online/db/event_files.h"
#include "online/web/wire.h"
#include "platform/sqlite.h"
#include "support/offer_steps.h"
#include "support/online_test.h"
#include "support/quiz_steps.h"
#include "support/travel_steps.h"

namespace Testing {
namespace {

using namespace Korvel;
using testing::IsEmpty;
using testing::SizeIs;

// Plays the events list and a stay in an event against a test server with three rounds: one to
// come, one running and one ended. Away and ComeBack move the time, so a round changes its state
// between two looks at the timers, badges and rows. Replies can be broken and mended path by path,
// and the number of requests tells what was read from the device. Inside an event the player has
// separate cash, level and belongings, which the tests compare with those at home.
constexpr double Day = 24 * 3600;

struct Events : OnlineTest {
    // A tap on the tab fills the list again, which is also when missing pictures and winners are
    // asked for.
    void Refill() { Tap("Adventure/EventsTab"); }

    std::string Thumbnail(const Round& round) {
        return ObjectAt("Dialogs/Adventure/" + round.Row + "/Thumbnail").Get<Engine::Sprite>()->Picture();
    }
};

TEST_F(Events, OnlyARunningEventCanBeEnteredAndItsTermsAreShownOnce) {
    StartAsPlayer();
    OpenEvents(*this);
    // The round to come and the running one are new. The ended one does not count.
    EXPECT_EQ(TextAt("EventsTab/Badge"), "2");
    EXPECT_FALSE(CanTap(ComingRound.Row + "/Launch"));
    EXPECT_TRUE(HasText("منتظر شروع"));
    EXPECT_FALSE(CanTap(EndedRound.Row + "/Launch"));
    // A little under 72 hours are left, and a day later a little under 48.
    EXPECT_THAT(TextAt(RunningRound.Row + "/Timer"), testing::StartsWith("71:59:"));
    Away(Day);
    Wait(1);
    EXPECT_THAT(TextAt(RunningRound.Row + "/Timer"), testing::StartsWith("47:59:"));

    Tap(RunningRound.Row + "/Help");
    EXPECT_TRUE(HasText("جشنواره جاده ابریشم"));
    Tap("Information/Return");

    Tap(RunningRound.Row + "/Launch");
    // Declining leaves the player at home, but the terms count as seen: the badge drops, and the
    // next launch goes on to the travel question.
    Tap("Information/No");
    EXPECT_EQ(State().Message, "");
    EXPECT_EQ(TextAt("EventsTab/Badge"), "1");
    EXPECT_EQ(TextAt("Status/Country/Badge"), "1");
    Tap(RunningRound.Row + "/Launch");
    EXPECT_EQ(State().Message, "CountryLaunchConfirm");
}

TEST_F(Events, AComingEventsHelpReadsItAndItsTermsStillComeAtItsFirstLaunch) {
    StartAsPlayer();
    OpenEvents(*this);
    Tap(ComingRound.Row + "/Help");
    Tap("Information/Return");
    // Reading the help clears the mark, even though the event cannot be entered yet.
    EXPECT_FALSE(ObjectAt("Dialogs/Adventure/" + ComingRound.Row + "/New").IsShown());
    EXPECT_EQ(TextAt("EventsTab/Badge"), "1");
    EXPECT_EQ(TextAt("Status/Country/Badge"), "1");

    // By then the running one has ended, and no event is new.
    ComeBack(Game().FindPlayerEvent(ComingRound.Id)->RemainingToStartSecond() + 60);
    // TextAt throws when the badge is not shown, which is how its absence is checked.
    EXPECT_THROW(TextAt("Status/Country/Badge"), std::runtime_error);
    OpenEvents(*this);
    Tap(ComingRound.Row + "/Launch");
    // The help read earlier does not stand in for the terms, which still come first.
    EXPECT_EQ(State().Message, "Information");
    Tap("Information/No");
    Tap(ComingRound.Row + "/Launch");
    EXPECT_EQ(State().Message, "CountryLaunchConfirm");
}

TEST_F(Events, TheBadgeCountsUnreadEventsUntilTheyEnd) {
    StartAsPlayer();
    EXPECT_EQ(TextAt("Status/Country/Badge"), "2");
    // A minute before the coming round ends, the running one is already over, so one is left. The
    // 120 seconds after that carry the time a minute past the end.
    Away(Game().FindPlayerEvent(ComingRound.Id)->RemainingToEndSecond() - 60);
    EXPECT_EQ(TextAt("Status/Country/Badge"), "1");
    Away(120);
    EXPECT_THROW(TextAt("Status/Country/Badge"), std::runtime_error);
}

TEST_F(Events, TheBarAndTheListCountTheSameNewEventsAndReadingClearsBoth) {
    // Counts the marks on the rows themselves, to compare them with the two badges.
    const auto marked = [this] {
        int count = 0;
        for (const Round& round : {ComingRound, RunningRound, EndedRound}) {
            count += ObjectAt("Dialogs/Adventure/" + round.Row + "/New").IsShown() ? 1 : 0;
        }
        return count;
    };
    // Launching and declining reads an event without travelling to it.
    const auto read = [this](const Round& round) {
        Tap(round.Row + "/Launch");
        Tap("Information/No");
    };
    StartAsPlayer();
    OpenEvents(*this);
    EXPECT_EQ(marked(), 2) << "an announced event and a running one";
    EXPECT_EQ(TextAt("Status/Country/Badge"), "2");
    EXPECT_EQ(TextAt("EventsTab/Badge"), "2");

    read(RunningRound);
    EXPECT_EQ(marked(), 1);
    EXPECT_EQ(TextAt("Status/Country/Badge"), "1");
    EXPECT_EQ(TextAt("EventsTab/Badge"), "1");

    Tap("Adventure/Close");
    // The row can be launched only once its round has begun, so the time moves to a minute after
    // the start.
    Away(Game().FindPlayerEvent(ComingRound.Id)->RemainingToStartSecond() + 60);
    OpenEvents(*this);
    read(ComingRound);
    EXPECT_EQ(marked(), 0);
    EXPECT_THROW(TextAt("Status/Country/Badge"), std::runtime_error);
    EXPECT_THROW(TextAt("EventsTab/Badge"), std::runtime_error);
}

TEST_F(Events, DamagedMusicGivesWayToTheHomeCountrys) {
    StartAsPlayer();
    EnterEvent();
    EXPECT_THAT(MusicAfterTheFades(), testing::ElementsAre(RunningRound.Id));
    // Spoils the stored file while the player is inside. The return has to cope with it and still
    // play something.
    Platform::WriteFile(EventFilePath(EventFile::BackgroundMusic, RunningRound.Id), "torn");
    ComeBack(1);
    EXPECT_THAT(MusicAfterTheFades(), testing::ElementsAre("Iran"));
}

TEST_F(Events, ADisabledEventIsNotListedAndTheTestSwitchOpensTheOthers) {
    StartAsPlayer();
    Game().UpdatePlayerEvent(RunningRound.Id, {.isEnable = false});
    // Set before the list is opened, so that its rows are filled with the switch already on.
    Main::Instance->IsTestEvent = true;
    OpenEvents(*this);
    EXPECT_EQ(TextAt("EventsTab/Badge"), "1") << "the one to come, and not the disabled one";
    EXPECT_TRUE(CanTap("Events/Row_1/Launch"));
    EXPECT_TRUE(CanTap("Events/Row_2/Launch"));
    // Three rounds less the disabled one leave two rows.
    EXPECT_FALSE(CanTap("Events/Row_3/Help"));
}

TEST_F(Events, OnlyASoundThumbnailIsKept) {
    const std::string path = RunningRound.Id + "/ThumbnailImage.png";
    const auto isMarked = [] { return Game().FindPlayerEvent(RunningRound.Id)->IsThumbnailImageDownloaded; };
    StartAsPlayer();
    Tap("Status/Country");
    // Both replies carry status 200, so success alone is not enough: the body has to be a picture
    // before the event is marked.
    for (const char* body : {"", "<html>not found</html>"}) {
        Server.Reply(path, 200, body);
        Refill();
        EXPECT_FALSE(isMarked());
        EXPECT_EQ(Thumbnail(RunningRound), "");
    }

    Server.Mend(path);
    Refill();
    EXPECT_TRUE(isMarked());
    Refill();
    // Two bad replies and one good one. The refill just before this line has added no request.
    EXPECT_EQ(RequestCount(path), 3) << "the last one is read from the device";
    EXPECT_EQ(Thumbnail(RunningRound), EventFilePath(EventFile::Thumbnail, RunningRound.Id));

    // The event stays marked as downloaded while its file is gone, so the refill has to look for
    // the file itself.
    Platform::DeletePath(Thumbnail(RunningRound));
    Refill();
    EXPECT_TRUE(HasEventFile(EventFile::Thumbnail, RunningRound.Id));
}

TEST_F(Events, AnEndedEventsWinnersAreAskedForUntilTheyCome) {
    // The scores are dated a week back, and the clock returns to the shared time once they are
    // posted.
    Real.Clock.Set(Options.Utc.AddSeconds(-7 * Day));
    // The lower amount is posted first, so the order of the winners must come from the amounts and
    // not from the order of arrival.
    for (const auto& [name, assets] : {std::pair("Nima", 2'000), {"Sara", 9'000}}) {
        const DataObject::GetEventTopPlayerByTypeData score{.EventId = EndedRound.Id,
                                                            .Name = name,
                                                            .TotalAssetsPrice = assets,
                                                            .RecordCount = 10,
                                                            .utcTime = Real.Clock.UtcNow().ToUnixMilliseconds()};
        const auto body = Korvel::Server::GetServerPayloadDataBase64(Korvel::Server::ToJson(score));
        // Handed straight to the real game server, so the scores are there before the player first
        // asks.
        ASSERT_EQ(
            Real.Game.Answer({.Method = "POST", .Path = "/event", .ContentType = "application/json", .Body = body})
                .Status,
            200);
    }
    Real.Clock.Set(Options.Utc);

    // The first request fails, and the row says that the winners are not announced yet.
    Server.Reply("/event", 500, "");
    StartAsPlayer();
    OpenEvents(*this);
    EXPECT_TRUE(HasText("هنوز اعلام نشده"));

    Server.Mend("/event");
    const auto expectWinners = [this] {
        EXPECT_EQ(TextAt("Place_1/Name"), "Sara");
        EXPECT_EQ(TextAt("Place_1/Amount"), Fa::ToFaPriceInOneLine(9'000));
        EXPECT_EQ(TextAt("Place_2/Name"), "Nima");
        // One failed request and one that worked. The count stays at 2 after the return as well,
        // so the winners are then read from the device.
        EXPECT_EQ(RequestCount("/event"), 2);
    };
    Refill();
    expectWinners();
    ComeBack(60);
    OpenEvents(*this);
    expectWinners();
}

TEST_F(Events, ThePlayerWorksStudiesAndGivesInTheEventAndComesHomeWithNoneOfIt) {
    StartAsPlayer();
    Drive::SetCash(7'777);
    // A snapshot taken before the journey, to hold the state after the return against.
    const auto home = State();
    EnterRunningEvent(*this);
    ASSERT_EQ(Game().EventId(), RunningRound.Id);

    OpenOffer(*this, *Game().GetAllEmployees({}).front());
    SelectOffer(*this);
    CollectOperations(*this);
    EXPECT_THAT(State().Incomes, SizeIs(1));

    const EducationPtr degree = FirstDegree(true);
    Drive::SetLevel(degree->Level);
    // Exactly the fee, and just before it exactly the level that the degree asks for.
    Drive::SetCash(degree->Price);
    Settle();
    OpenOffer(*this, *degree);
    SitQuiz(*this, degree->QuestionCount);
    Tap("Result/Enrol");
    Tap("AddNewOperation/Return");
    CollectOperations(*this);
    // Collecting the operation is what finishes the degree.
    EXPECT_TRUE(Game().GetAllPlayerEducations({}).at(0)->IsTake);

    Drive::SetCash(Tuning().PaperKorvelUnitPrice);
    Tap("Status/PaperCash");
    Tap("PaperKorvel/Buy");
    Tap("Confirm/Yes");
    Tap("PaperKorvel/Close");
    Tap("Status/GoodGrade");
    EXPECT_EQ(TextAt("Charities/Row_1/Name"), Fa::ToFaString("یاران قنات"));
    Tap("Charities/Row_1");
    EXPECT_EQ(TextAt("Detail/Type"), Fa::ToFaString("آبرسانی به روستاها"));
    Tap("Detail/Support");
    EXPECT_TRUE(HasText("حمایت یاران قنات"));
    Tap("Confirm/Yes");
    EXPECT_EQ(Game().Player.PaperKorvelCount, 0);

    // The support waits in the event while the player is away.
    FlyTo(*this, CountryType::Iran);
    // The support started in the event must not appear among the operations at home.
    EXPECT_THAT(State().Operations, IsEmpty());
    EnterRunningEvent(*this);
    CollectOperations(*this);
    // The grade is collected inside the event, and is not carried home below.
    EXPECT_EQ(Game().Player.GoodGradeCount, 1);

    FlyTo(*this, CountryType::Iran);
    EXPECT_EQ(State().Cash, home.Cash);
    EXPECT_EQ(State().Gold, home.Gold);
    EXPECT_EQ(State().Level, home.Level);
    EXPECT_THAT(State().Incomes, IsEmpty());
    EXPECT_THAT(Game().GetAllPlayerEducations({}), IsEmpty());
    EXPECT_EQ(Game().Player.GoodGradeCount, 0);
}

TEST_F(Events, TheWayHomeIsOpenAfterTheEventHasEndedAndWithTheServerDown) {
    StartAsPlayer();
    EnterRunningEvent(*this);
    OpenEvents(*this);
    EXPECT_FALSE(CanTap(RunningRound.Row + "/Launch")) << "the player is there already";

    Server.Reply("", 503, "");
    // The round had about three days left, so 30 days put its end far behind.
    ComeBack(30 * Day);
    // The end of a round does not move the player, who stays in the event until the flight home.
    ASSERT_EQ(State().Country, "Event");
    FlyTo(*this, CountryType::Iran);
    EXPECT_EQ(State().Country, "Iran");
}

TEST_F(Events, ACharitysWebsiteMustBeAWebPage) {
    StartAsPlayer();
    EnterRunningEvent(*this);
    for (const std::string website : {"", "file:///etc/passwd", "--help", "https://example.org/wells"}) {
        // Written into the event's stored data between visits, so the next opening of the charity
        // has to read it anew.
        Platform::Database(EventFilePath(EventFile::Data, RunningRound.Id))
            .Execute("UPDATE Charity SET Website = ?", {website});
        Tap("Status/GoodGrade");
        Tap("Charities/Row_1");
        // The button may be missing for an address that is not accepted, and then there is nothing
        // to tap.
        if (CanTap("Info/Website")) Tap("Info/Website");
        Back();
    }
    // Four addresses were tried, and the list of launched commands holds the web page alone.
    EXPECT_THAT(Driver().Launched(), testing::ElementsAre(Platform::Command{"xdg-open", "https://example.org/wells"}));
}

}  // namespace
}  // namespace Testing
