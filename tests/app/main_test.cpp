// The root object and the game clock.
#include <string>

#include "app/app_test.h"
#include "app/game_timer.h"
#include "kit/farsi_text.h"

namespace Korvel {
namespace {

using testing::IsEmpty;
using testing::Not;

// These two fixtures add nothing to AppTest; they only group the tests under separate names.
class MainTest : public AppTest {};
class GameTimerTest : public AppTest {};

TEST_F(MainTest, TheSplashLeadsToLoadingAndOnlyANarrowScreenRefitsTheCamera) {
    EXPECT_EQ(stage_->SceneName(), "Loading");
    EXPECT_TRUE(Main::Instance.IsAlive());
    // The width is 0.52 of the height here and the default size stays. At 1080 by 2340 it is about
    // 0.46, narrow enough to change the size to 6.924.
    Start({520, 1000});
    EXPECT_FLOAT_EQ(stage_->GetCamera().OrthographicSize(), Engine::Camera::DefaultSize);
    Start({1080, 2340});
    EXPECT_FLOAT_EQ(stage_->GetCamera().OrthographicSize(), 6.924f);
}

TEST_F(MainTest, TheDebugTextHasLinesOf45LettersAndTheNewestEntryOnTop) {
    Main& main = *Main::Instance;
    main.SetLog("unseen");
    main.HasDebugText = true;
    // The last letter takes two bytes in UTF-8, so this is 45 letters in 46 bytes. Breaking lines
    // by bytes would cut that letter in half.
    const std::string line = std::string(44, 'a') + "پ";
    main.SetLog(line + line);
    main.SetLog(line + "b");
    main.SetLog(nullptr);
    // From the bottom up: 90 letters make two full lines with no empty one after them, 46 letters
    // make a full line and a lone "b", and a null entry reads "null". The entry logged before
    // HasDebugText was set is absent, yet it counts among the four failures.
    EXPECT_EQ(main.LogTextMesh->Text(), "null\n" + line + "\nb\n" + line + "\n" + line);
    EXPECT_EQ(env_.TakeFailures().size(), 4);
}

TEST_F(MainTest, PricesFollowThePlayersCountryAndNothingOutlivesTheGame) {
    Load();
    EXPECT_EQ(Fa::CurrencySource::CurrentWord(), "تومان");
    Game().UpdatePlayer({.countryId = 2});
    Load();
    EXPECT_EQ(Fa::CurrencySource::CurrentWord(), "لیر");
    // Country 100 takes its word from this global, which the test changes first. Destroying the
    // stage must put the default back, or the changed word would leak into the next game in the
    // same process.
    Resources::FarsiText::EventCurrencyName = "دینار";
    Game().UpdatePlayer({.countryId = 100});
    EXPECT_EQ(Fa::CurrencySource::CurrentWord(), "دینار");

    stage_.reset();
    EXPECT_FALSE(Main::Instance || GameTimer::Instance || VideoAdsController::Instance);
    EXPECT_EQ(Resources::FarsiText::EventCurrencyName, "تومان");
}

TEST_F(MainTest, AfterAResetNothingIsStoredOrScheduledAndTheNextFrameQuits) {
    Load();
    const auto counter = StartOperation();
    // The reset removes folders 1, 3 and 4 but keeps errorlog_2 with its contents, as the checks
    // at the end show.
    for (const char* folder : {"errorlog_1", "errorlog_2", "errorlog_3", "errorlog_4"}) {
        Platform::WriteFile(env_.DataFolder / folder / "event", "bytes");
    }
    Main::Instance->ResetAndExit();
    EXPECT_FALSE(stage_->IsQuitRequested());
    Away(10);
    Step();
    EXPECT_TRUE(stage_->IsQuitRequested());
    // Leaving and quitting after the reset must not write the old state back, so preferences and
    // notifications are checked only after both. The counter stays at 0 although 10 seconds
    // passed.
    Game().Exit();
    stage_->Quit();

    EXPECT_EQ(counter->ProgressCurrentValue, 0);
    EXPECT_THAT(env_.Preferences().All(), IsEmpty());
    EXPECT_THAT(env_.Notifications.Pending(), IsEmpty());
    for (const char* folder : {"errorlog_1", "errorlog_3", "errorlog_4"}) {
        EXPECT_FALSE(std::filesystem::exists(env_.DataFolder / folder)) << folder;
    }
    EXPECT_TRUE(Platform::FileExists(env_.DataFolder / "errorlog_2/event"));
}

TEST_F(MainTest, AGameThatCannotStartIsLeftAloneUntilItIsReset) {
    Load();
    // The file is spoiled after a good load, so preferences from that load exist while the next
    // start cannot read its database.
    Platform::WriteFile(Resources::Korvel::KorvelSQLiteDBPath(), "not a database at all");
    Start();
    EXPECT_FALSE(Main::Instance->LoadAndInitData());
    EXPECT_FALSE(Main::Instance->IsLoadAndInitData);
    const auto saved = env_.Preferences().All();
    // Without something saved, the comparison after the time away would prove nothing.
    EXPECT_THAT(saved, Not(IsEmpty()));
    Away(10);
    Step();
    EXPECT_EQ(env_.Preferences().All(), saved);

    Main::Instance->ResetAndExit();
    EXPECT_THAT(env_.Preferences().All(), IsEmpty());
    EXPECT_THAT(env_.TakeFailures(), Not(IsEmpty()));
}

TEST_F(GameTimerTest, TasksGetEverySecondOnceWhetherRunOrSpentAway) {
    // These 50 seconds pass before the load and the operation, and they appear in neither the
    // counter nor GameSecond.
    Away(50);
    Load();
    const auto counter = StartOperation();
    Wait(3);
    Step();
    EXPECT_EQ(counter->ProgressCurrentValue, 3);

    // Only whole seconds count: 3 already run plus 100 of the 100.9 make 103. They are credited by
    // the next frame, not at the moment of return.
    Away(100.9);
    EXPECT_FALSE(Game().IsReturnCalculated);
    Step();
    EXPECT_TRUE(Game().IsReturnCalculated);
    EXPECT_EQ(counter->ProgressCurrentValue, 103);
    EXPECT_EQ(GameTimer::Instance->GameSecond(), 103);

    // About 3.15 billion seconds, more than a signed 32-bit integer holds; the task must still end
    // up completed.
    Away(100.0 * 365 * Day);
    Step();
    EXPECT_TRUE(counter->IsCompleted());
}

TEST_F(GameTimerTest, SecondsLostToAClockSetBackMustPassAgain) {
    Load();
    const auto counter = StartOperation();
    // The clock goes back 5 seconds, so the next 5 only regain lost ground and the sixth is the
    // first to count.
    Away(-5);
    Wait(5);
    EXPECT_EQ(counter->ProgressCurrentValue, 0);
    Wait(1);
    EXPECT_EQ(counter->ProgressCurrentValue, 1);
}

TEST_F(GameTimerTest, AJourneyStopsTheOldTasksAndItsSecondsAreNotCountedTwice) {
    Load();
    const auto oldCounter = StartOperation();
    Hub().OnPayGold.Subscribe(Main::Instance.Get(), [] {});
    Main::Instance->LaunchCountry();
    Away(20);
    Step();
    EXPECT_EQ(stage_->SceneName(), "LaunchCountry");
    EXPECT_EQ(oldCounter->ProgressCurrentValue, 0);

    Load();
    EXPECT_FALSE(Hub().OnPayGold.HasSubscribers());
    Wait(1);
    // The 20 seconds of the journey reach the reloaded operation once, and the second waited after
    // the load makes 21. The old counter got none of them.
    EXPECT_EQ(Game().OperationTaskListViewItems.at(0)->TaskListViewItemProgress->ProgressCurrentValue, 21);
}

}  // namespace
}  // namespace Korvel
