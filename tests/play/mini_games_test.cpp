// Stakes cash on the mini-games, and wins, loses and abandons them.
#include <set>

#include "screens/mini_games/mini_game.h"
#include "support/mini_game_steps.h"

namespace Testing {
namespace {

using namespace Korvel;
using testing::ElementsAre;

// Plays the paid mini-games on the first running operation through the screen, and checks the
// cash, the plays left, the music and the factor that a win stores. SetUp starts a long operation,
// and the static helpers read the live game state anew on each call, so a length taken before a
// game can be compared with the one after it. A test opens a game, plays it with a chosen outcome,
// and then lets ExpectResult wait for the announcement. ExpectResult also clears the record of
// played sounds, so that the next game in the same test is counted from zero.
class MiniGamesTest : public GameTest {
protected:
    void SetUp() override {
        StartAsPlayer();
        StartLongOperation(*this);
    }

    static std::int64_t Capacity() { return Game().Player.TotalKorvelSafeCapacity(); }
    // Integer division, so an odd capacity rounds the stake down: 1001 gives 500.
    static std::int64_t Stake() { return Capacity() / 2; }
    static int PlaysUsed() {
        // The stored count runs down from the maximum, so the difference is what has been used.
        return Tuning().MiniGamePlayCountMax - Game().OperationTaskListViewItems.at(0)->MiniGamePlayCount;
    }
    static int Length() { return Game().OperationTaskListViewItems.at(0)->TaskListViewItemProgress->ProgressLength; }
    static float StoredFactor() { return Game().GetAllPlayerEducations(CountryType::Iran).at(0)->OperationFactor; }
    static bool IsPaidActivityRunning() { return SceneScript<GamePlay::Dialog::MiniGame>().IsPaidActivityRunning(); }

    // Checks the one result that has been announced since the last.
    void ExpectResult(bool isWin) {
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
        // line.
        ASSERT_TRUE(WaitUntil([this] { return CanTap("Return"); }));
        EXPECT_TRUE(HasText(isWin ? "زمان عملیاتت نصف شد" : "باختی"));
        EXPECT_EQ(TimesPlayed("MiniGameWinning"), isWin ? 1 : 0);
        EXPECT_EQ(TimesPlayed("MiniGameLosing"), isWin ? 0 : 1);
        Driver().Audio().ForgetPlayed();
    }
};

TEST_F(MiniGamesTest, TheStakeIsHalfTheCapacityAndIsSpentWithAPlayOnConfirming) {
    // One short of the stake: the dialog still opens and names the price, but it shows an error
    // and cannot be started.
    Drive::SetCash(Stake() - 1);
    Tap("Row_1/MiniGame");
    EXPECT_TRUE(HasShapedText(Fa::ToFaPriceInOneLine(Stake())));
    EXPECT_FALSE(CanTap("Info/Start"));
    EXPECT_NO_THROW(TextAt("Info/Error"));
    Tap("Info/Return");

    Drive::SetCash(Stake());
    Tap("Row_1/MiniGame");
    Tap("Info/Start");
    // Start merely opens the question; the paid activity begins with the Yes.
    EXPECT_FALSE(IsPaidActivityRunning());
    Tap("Confirm/Yes");
    EXPECT_TRUE(IsPaidActivityRunning());
    Wait(6);
    Tap("Selection/Return");
    EXPECT_FALSE(IsPaidActivityRunning());
    // Leaving the selection gives nothing back: the stake is gone, one play is used, and the
    // factor is still 1.
    EXPECT_EQ(Game().Player.Cash, 0);
    EXPECT_EQ(PlaysUsed(), 1);
    EXPECT_EQ(StoredFactor(), 1);
}

TEST_F(MiniGamesTest, TheDieShowsItsNumberAndTheBetDecides) {
    const int length = Length();
    // The same number each time: it loses on even, wins on odd, and the picker keeps odd for the third game.
    for (const int game : {0, 1, 2}) {
        OpenMiniGame(*this, MiniGameType::Dice);
        if (game == 1) Tap("Bet/Previous");
        PlayNumber(*this, 3);
        // The bet is locked once the number has been played.
        EXPECT_FALSE(CanTap("Bet/Next"));
        ExpectResult(game > 0);
        EXPECT_EQ(ObjectAt("Dialogs/MiniGame/Dice/Die/Face").Get<Engine::Sprite>()->Picture(), "art/die-3");
        Tap("Return");
        // The shift follows the wins so far: a length of 600 stays 600 after the loss, then
        // becomes 300 and 150. The tolerance of 1 covers the rounding.
        EXPECT_NEAR(Length(), length >> game, 1);
    }
    EXPECT_FALSE(CanTap("Row_1/MiniGame"));
    ComeBack();
    // The two wins multiply, 0.5 * 0.5, and the loss has left no mark.
    EXPECT_EQ(StoredFactor(), 0.25f);
}

TEST_F(MiniGamesTest, TheRevolverFiresTheChamberThatItStopsOn) {
    // The losing chamber has to come first: after the win the stored factor is 0.5, and the loss
    // could no longer be seen to leave it at 1.
    for (const int chamber : {4, 5}) {
        OpenMiniGame(*this, MiniGameType::RussianRoulette);
        PlayNumber(*this, chamber);
        Wait(4.2);
        EXPECT_EQ(TimesPlayed("GunFire"), 1);
        ExpectResult(chamber == 5);
        EXPECT_EQ(StoredFactor(), chamber == 5 ? 0.5f : 1);

        Engine::Object& gun = ObjectAt("Dialogs/MiniGame/RussianRoulette/Gun");
        Engine::Object& fired = *gun.Find("Chamber_" + std::to_string(chamber));
        // The fired chamber stands at the top of the drum: level with its centre across, and above
        // it, as y grows downwards.
        EXPECT_NEAR(fired.Place().Centre.x, fired.Parent()->Place().Centre.x, 1);
        EXPECT_LT(fired.Place().Centre.y, fired.Parent()->Place().Centre.y);
        EXPECT_EQ(gun.Find("Load")->Get<Engine::Sprite>()->Picture(), chamber == 5 ? "emoji/star" : "emoji/collision");
        Tap("Return");
    }
}

TEST_F(MiniGamesTest, MemoryIsWonInTimeWithTwoMissesAndTwoSecondsOfThoughtForEachCard) {
    OpenMiniGame(*this, MiniGameType::ImageGuess);
    Tap("Play");
    // Two misses are still allowed, and the six right turns after them win the game.
    PlayMemoryTurns(*this, 2, false, 2);
    PlayMemoryTurns(*this, 6, true, 2);
    ExpectResult(true);
    EXPECT_EQ(StoredFactor(), 0.5f);
}

TEST_F(MiniGamesTest, MemoryIsLostByTheThirdMissOrTheClock) {
    OpenMiniGame(*this, MiniGameType::ImageGuess);
    Tap("Play");
    PlayMemoryTurns(*this, 3, false);
    ExpectResult(false);
    Tap("Return");

    OpenMiniGame(*this, MiniGameType::ImageGuess);
    Tap("Play");
    // Five right turns are one short of a win, so the clock decides this game and not the board.
    PlayMemoryTurns(*this, 5, true);
    Wait(30);
    ExpectResult(false);
    EXPECT_TRUE(HasShapedText(Fa::ToTime(30)));
    EXPECT_EQ(StoredFactor(), 1);
}

TEST_F(MiniGamesTest, OnlyOneCardTurnsInATurnAndAnAbandonedBoardIsDealtAfresh) {
    const auto deal = [] {
        // A set of cell name and picture compares two deals by place, whatever order the cells are
        // listed in.
        std::set<std::pair<std::string, int>> places;
        for (const auto& cell : SceneScript<GamePlay::Dialog::GamePlayImageGuess>().Cells) {
            places.emplace(cell->GetObject().Name, cell->SelectedGuessImage().Id);
        }
        return places;
    };
    OpenMiniGame(*this, MiniGameType::ImageGuess);
    const auto firstDeal = deal();
    Tap("Play");
    PlayMemoryTurns(*this, 2, true);
    Back();

    OpenMiniGame(*this, MiniGameType::ImageGuess);
    EXPECT_NE(deal(), firstDeal);
    Tap("Play");
    // The wrong card's position is read before the first tap, so that the two taps follow each
    // other with nothing in between.
    const auto other = Drive::RequireTarget(MemoryCards(*this, false).at(0)).Bounds.Centre();
    Driver().Tap(MemoryCards(*this, true).at(0));
    Driver().Tap(other);
    PlayMemoryTurns(*this, 5, true);
    // Had the second tap turned its card, it would have been a miss with its sound. The first tap
    // counts as one right turn, and the five that follow make the six that win.
    EXPECT_EQ(TimesPlayed("MiniGameCross"), 0);
    ExpectResult(true);
}

TEST_F(MiniGamesTest, NoStakeIsTakenOnceTheDialogHasClosedOrTheOperationHasFinished) {
    Drive::SetCash(Capacity());
    Tap("Row_1/MiniGame");
    Tap("Info/Start");
    // The back key would close the question first; another screen closes the dialog under it.
    GamePlay::Views().HideDialog();
    Tap("Confirm/Yes");

    Tap("Row_1/MiniGame");
    Tap("Info/Start");
    // Being away for the whole length finishes the operation while the question is still open, so
    // this Yes comes too late.
    Away(Length());
    Tap("Confirm/Yes");
    EXPECT_FALSE(GamePlay::Views().IsInShowDialog());
    // Neither of the two confirmations has taken cash or a play.
    EXPECT_EQ(Game().Player.Cash, Capacity());
    EXPECT_EQ(PlaysUsed(), 0);
}

TEST_F(MiniGamesTest, EveryWayOutBringsTheCountrysMusicBack) {
    PayForMiniGame(*this);
    Back();
    EXPECT_THAT(MusicAfterTheFades(), ElementsAre("Iran"));

    DrawMiniGame(*this, MiniGameType::Dice);
    EXPECT_THAT(MusicAfterTheFades(), ElementsAre("Quiz"));
    Back();
    EXPECT_THAT(MusicAfterTheFades(), ElementsAre("Iran"));

    OpenMiniGame(*this, MiniGameType::Dice);
    Tap("MiniGame/Close");
    EXPECT_THAT(MusicAfterTheFades(), ElementsAre("Iran"));
}

TEST_F(MiniGamesTest, AWinReachesItsOperationAfterARefillAndWithoutWaitingForTheDie) {
    const int length = Length();
    OpenMiniGame(*this, MiniGameType::Dice);
    // The task list is refreshed while the game is open, and the win must still find the operation
    // that it was played for.
    GamePlay::GamePlayController::Instance->RefreshHomeOperationTasks();
    PlayNumber(*this, 6);
    // Back comes straight after the throw, without waiting for the result, so the halving cannot
    // depend on the die coming to rest.
    Back();
    EXPECT_NEAR(Length(), length / 2, 1);
    EXPECT_EQ(StoredFactor(), 0.5f);
}

}  // namespace
}  // namespace Testing
