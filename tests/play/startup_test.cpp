// The road from the splash to the game, and the messages that can stop it.
#include <filesystem>

#include "kit/resources.h"
#include "online/db/event_files.h"
#include "platform/sqlite.h"
#include "savestore/loading.h"
#include "startup/view_controller.h"
#include "support/online_test.h"
#include "support/task_steps.h"

namespace Testing {
namespace {

using namespace Korvel;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Starts, closes and restarts the game with prepared files, clock settings and server replies, and
// checks which scene or message the start ends in. Most tests first leave a saved game behind,
// spoil or change one thing, and read the result through MessageAfterRestart. A later ComeBack
// then shows what was really stored, with the gold amount telling the old game from a new one.
// Files are changed between Close and the next start, when the game does not hold them.
class StartUp : public OnlineTest {
protected:
    void SaveGold(int gold) {
        StartAsPlayer();
        Drive::SetGold(gold);
        Close();
    }
    // The second of waiting lets a message come up; an empty result means that nothing stopped the
    // start. A negative secondsAway sets the clock back.
    std::string MessageAfterRestart(double secondsAway = 0) {
        Restart(secondsAway);
        Wait(1);
        return State().Message;
    }
    // An SQLite database in spite of its name: it holds the events. The player's progress lies in
    // the other file, so either can be damaged without the other.
    std::filesystem::path Registry() const { return Options.DataFolder / "log/error_log"; }
    std::filesystem::path SavedGame() const { return Options.DataFolder / Platform::Preferences::FileName; }
};

TEST_F(StartUp, OfflineTheGameIsUpOnTheThirdFrame) {
    UseServer(*this, "");
    // Splash and Loading take one frame each, which makes the game-play scene the third.
    for (const char* scene : {"Splash", "Loading"}) {
        EXPECT_EQ(State().Scene, scene);
        EXPECT_TRUE(HasText("Velmora"));
        Step();
    }
    EXPECT_EQ(State().Scene, "GamePlay");
}

TEST_F(StartUp, TheServersEventsReachTheRegistryButNotOneWhoseIdIsAPath) {
    Server.Reply("/init", 200,
                 R"({"events": [{"eventID": "../log/error_log"}, {"eventID": "spring", "name": "بهار"}]})");
    StartAsPlayer();
    UseServer(*this, "");
    ComeBack();
    // One of the two events is left. Taken as a file name, "../log/error_log" would lead to the
    // registry itself, so that event is dropped and "spring" is kept.
    ASSERT_EQ(Game().PlayerEvents.size(), 1u);
    EXPECT_EQ(Game().PlayerEvents[0]->Name, "بهار");
}

TEST_F(StartUp, ABrokenOrSilentServerLeavesTheGameOffline) {
    // An error status with a readable newer version in its body, a body that is not JSON, and an
    // empty one: none may bring up a message or hold the game back.
    const std::pair<int, const char*> replies[] = {{500, R"({"version": {"version": 9}})"}, {200, "<html>"}, {200, ""}};
    for (const auto& [status, body] : replies) {
        Server.Reply("/init", status, body);
        EXPECT_EQ(MessageAfterRestart(), "") << body;
        EXPECT_EQ(State().Scene, "GamePlay") << body;
    }
    Server.Stall("/init");
    ComeBack();
    EXPECT_THAT(Game().PlayerEvents, IsEmpty());
}

TEST_F(StartUp, ANewerBuildIsOfferedAndAForcedOneCannotBePassed) {
    Options.AdjustSettings = [this](Settings& settings) {
        settings.BaseURL = Server.Address();
        settings.BundleVersionCode = 7;
        settings.StorePageAddress = "https://store.example/velmora";
    };
    // The same number as the running build is not newer, so 7 against 7 asks nothing even when
    // forced; 8 does.
    Real.Game.SetVersion({.version = 7, .isForce = true});
    EXPECT_EQ(MessageAfterRestart(), "");

    Real.Game.SetVersion({.version = 8});
    EXPECT_EQ(MessageAfterRestart(), "Update");
    Tap("Update/Continue");
    EXPECT_EQ(State().Scene, "GamePlay");

    Real.Game.SetVersion({.version = 8, .isForce = true});
    EXPECT_EQ(MessageAfterRestart(), "Update");
    EXPECT_FALSE(CanTap("Update/Continue"));
    // The back key must not be a way past a forced update: the tap that follows needs the message
    // still standing.
    Back();
    Tap("Update/Update");
    EXPECT_THAT(Driver().Launched(), Contains(Contains("https://store.example/velmora")));
    EXPECT_TRUE(Driver().HasQuit());
}

TEST_F(StartUp, OnlyAHideOfItsOwnOpenDialogFreesTheScreen) {
    Options.AdjustSettings = [this](Settings& settings) {
        settings.BaseURL = Server.Address();
        settings.BundleVersionCode = 7;
    };
    // The offered update stops the start in the loading scene, which keeps its ViewController
    // there to work with. The message is then hidden so that the dialog's lock is the only one
    // left.
    Real.Game.SetVersion({.version = 8});
    ASSERT_EQ(MessageAfterRestart(), "Update");
    Loading::ViewController& views = *Loading::ViewController::Instance;
    views.HideMessage();
    views.ShowReturnDialog();
    const auto lockOwners = [] { return TouchController::Instance->LockOwners(); };
    const Engine::Tracked* dialogs = views.DialogControllerObject.Get();

    // The scene has one dialog; any other type is one that is not open.
    views.HideDialog(static_cast<LoadingDialogViewType>(1));
    EXPECT_THAT(lockOwners(), testing::ElementsAre(dialogs));
    EXPECT_TRUE(views.DialogControllerObject->IsInShowDialog());
    views.HideDialog(LoadingDialogViewType::Return);
    EXPECT_THAT(lockOwners(), IsEmpty());
    EXPECT_FALSE(views.DialogControllerObject->IsInShowDialog());
}

TEST_F(StartUp, AnAccountantIsPaidForTheTimeSpentOnAMessage) {
    StartAsPlayer();
    GiveJob(Game().GetAllEmployees(CountryType::Iran).front(), true);
    const std::int64_t cash = State().Cash;
    const std::int64_t income = Game().IncomeTaskListViewItems.at(0)->Income;
    const int period = State().Incomes.at(0).SecondsLeft;

    Real.Game.SetVersion({.version = Main::Instance->BundleVersionCode + 1});
    ASSERT_EQ(MessageAfterRestart(), "Update");
    // Three periods pass while the message stands, and each is paid: with an income of 10 every 60
    // seconds, 180 seconds bring 30.
    Away(3 * period);
    Tap("Update/Continue");
    EXPECT_EQ(State().Cash, cash + 3 * income);
}

TEST_F(StartUp, AClockSetBackStopsTheGameUntilItIsPutRight) {
    SaveGold(77);
    Server.Stall("/init");
    Restart(-3600);
    // Lets frames go on while the stalled request is still open; the wrong clock has to be noticed
    // without its answer.
    Driver().WaitsForRequests = false;
    Step(2);
    EXPECT_EQ(State().Message, "GameDateWrong") << "it does not wait for the server";
    Tap("GameDateWrong/Reset");
    // The confirmation lies over the first message and locks it until No is tapped.
    EXPECT_FALSE(CanTap("GameDateWrong/Exit"));
    Tap("ResetAndExitConfirm/No");
    Tap("GameDateWrong/Exit");
    EXPECT_TRUE(Driver().HasQuit());

    Server.Mend("/init");
    // The clock is now 3600 - 60 = 3540 seconds behind the saved time, so it is still wrong. Had
    // quitting stored the wrong time, it would be 60 seconds ahead and be accepted.
    EXPECT_EQ(MessageAfterRestart(60), "GameDateWrong") << "quitting must not store the wrong time";
    ComeBack(3600);
    EXPECT_EQ(State().Gold, 77);
}

TEST_F(StartUp, TheResetFromAWrongDateStartsANewGame) {
    SaveGold(77);
    EXPECT_EQ(MessageAfterRestart(-3600), "GameDateWrong");
    Tap("GameDateWrong/Reset");
    Tap("ResetAndExitConfirm/Yes");
    EXPECT_TRUE(Driver().HasQuit());
    ComeBack();
    EXPECT_FALSE(State().IsRegistered);
    EXPECT_NE(State().Gold, 77);
}

TEST_F(StartUp, AMissingOrDamagedRegistryIsCopiedAgain) {
    SaveGold(77);
    // The registry is first missing, then present but unreadable. Both times it is replaced, and
    // the gold stays because it is kept in the other file.
    DeleteDatabase(Registry());
    ComeBack();
    Close();
    Platform::WriteFile(Registry(), "not a database");
    ComeBack();
    EXPECT_EQ(State().Gold, 77);
    EXPECT_THAT(Game().PlayerEvents, Not(IsEmpty()));
}

TEST_F(StartUp, AFailedCopyOfTheRegistryIsToldAndNotRecorded) {
    // With a file in the folder's place the registry cannot be written, whatever rights the test
    // runs with.
    Platform::WriteFile(Registry().parent_path(), "a file where the folder should be");
    EXPECT_EQ(MessageAfterRestart(), "SaveFailed");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("log")));
    // Were the failed copy recorded as done, the next start would not try again, and the one below
    // could not recover.
    EXPECT_FALSE(Data::Loading().IsKorvelSQLiteDBSaved());
    Tap("SaveFailed/Exit");
    EXPECT_TRUE(Driver().HasQuit());

    Platform::DeletePath(Registry().parent_path());
    ComeBack();
    EXPECT_TRUE(Data::Loading().IsKorvelSQLiteDBSaved());
}

TEST_F(StartUp, AGameThatCannotBeSavedIsNotPlayed) {
    SaveGold(77);
    // The trigger makes every insert into the preferences fail as a full disk would, while reading
    // still works.
    Platform::Database(SavedGame())
        .ExecuteScript("CREATE TRIGGER NoRoom BEFORE INSERT ON Preference BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    EXPECT_EQ(MessageAfterRestart(), "SaveFailed");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("disk full")));
}

TEST_F(StartUp, AFailedLoadTouchesNothingUntilTheResetIsConfirmed) {
    SaveGold(77);
    const auto saved = Platform::Preferences(SavedGame()).All();
    // The file remains a valid database but lacks a column that loading needs, so the load fails
    // instead of the registry being taken for damaged and copied again.
    Platform::Database(Registry()).Execute("ALTER TABLE Event DROP COLUMN HelpText");
    EXPECT_EQ(MessageAfterRestart(), "LoadFailed");
    Tap("LoadFailed/Reset");
    Tap("ResetAndExitConfirm/No");
    Tap("LoadFailed/Exit");
    EXPECT_TRUE(Driver().HasQuit());
    // Closed before the comparison, so that anything written while quitting or closing would be
    // noticed too.
    Close();
    EXPECT_EQ(Platform::Preferences(SavedGame()).All(), saved);

    Restart();
    Tap("LoadFailed/Reset");
    Tap("ResetAndExitConfirm/Yes");
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    ComeBack();
    EXPECT_FALSE(State().IsRegistered);
}

}  // namespace
}  // namespace Testing
