// Spins the daily prize wheel.
#include "support/mini_game_steps.h"

namespace Testing {
namespace {

using namespace Korvel;
using Prize = DailyChanceItemType;

// Spins the prize wheel to chosen slices, and checks where it stops, what it pays and when a spin
// is free. SetUp opens the wheel with a known level and gold and with no cash, so the cash
// afterwards is the prize itself. The expected sums are worked out here from the tuning values and
// the slice's own factor. A prize is paid on tapping Result or on leaving, whichever comes first,
// and several tests check that it is paid just once.
class PrizeWheelTest : public GameTest {
protected:
    static constexpr int Level = 3;
    static constexpr int Gold = 100;

    void SetUp() override {
        StartAsPlayer();
        Drive::SetLevel(Level);
        Drive::SetGold(Gold);
        Drive::SetCash(0);
        OpenMenuEntry("DailyChance");
    }

    static int Price() { return Level * Tuning().DailyChanceOptionFactor; }
    static int GoldOf(Prize prize) {
        // The slice's factor is added to the level and may be negative: at level 3 a factor of -1
        // gives 2, while -3 or less is held at 1, so a prize is never zero or below through it.
        return Tuning().DailyChanceOptionFactor * std::max(1, Level + SliceOf(prize).ItemObject.Factor);
    }
    // The first factor is widened before the multiplication, so the product is not cut to an int.
    static std::int64_t CashPrize() { return std::int64_t{GoldOf(Prize::Korvel)} * Tuning().GoldPrice; }

    static void ExpectUnderThePin(Prize prize) {
        const auto slice = SliceOf(prize).GetObject().Place().Centre;
        const auto hub = SceneScript<GamePlay::DailyChanceSpin>().GetObject().Place().Centre;
        EXPECT_NEAR(slice.x, hub.x, 1);
        EXPECT_LT(slice.y, hub.y);
    }
};

TEST_F(PrizeWheelTest, EachKindOfSliceStopsUnderThePinAndPaysWhatItSays) {
    SpinTo(*this, "Free", Prize::Gold);
    ExpectUnderThePin(Prize::Gold);
    EXPECT_TRUE(HasText(std::to_string(GoldOf(Prize::Gold)) + " عدد طلا"));
    // While a prize waits to be taken, no further spin can be bought, and the gold is unchanged
    // until Result is tapped.
    EXPECT_FALSE(CanTap("DailyChance/PayGold"));
    EXPECT_EQ(Game().Player.GoldCount, Gold);
    Tap("Result");
    const int gold = Gold + GoldOf(Prize::Gold);
    EXPECT_EQ(Game().Player.GoldCount, gold);

    SpinTo(*this, "PayGold", Prize::Empty);
    ExpectUnderThePin(Prize::Empty);
    EXPECT_EQ(TextAt("Prize"), Fa::ToFaString("پوچ"));
    // An empty slice leaves nothing to collect, so the next spin is bought directly.
    EXPECT_FALSE(CanTap("Result"));

    SpinTo(*this, "PayGold", Prize::Retry);
    ExpectUnderThePin(Prize::Retry);
    // After a retry the Result button spins again at no cost, which is why the total below counts
    // two paid spins and not three.
    SpinTo(*this, "Result", Prize::Korvel);
    ExpectUnderThePin(Prize::Korvel);
    EXPECT_EQ(TextAt("Prize"), Fa::ToFaPriceInOneLine(CashPrize()));
    Tap("Result");
    EXPECT_EQ(Game().Player.Cash, CashPrize());

    Back();
    EXPECT_EQ(Game().Player.GoldCount, gold - 2 * Price());
    // Leaving after the prize was collected must not pay it a second time.
    EXPECT_EQ(Game().Player.Cash, CashPrize());
}

TEST_F(PrizeWheelTest, TheSameSliceTwiceIsAWholeSpinWithSixteenTicksATurn) {
    SpinTo(*this, "Free", Prize::Gold);
    Tap("Result");
    Driver().Audio().ForgetPlayed();
    SpinTo(*this, "PayGold", Prize::Gold);
    // Starting and ending on the same slice makes five full turns of 16 ticks, 80 in all. The
    // first spin's ticks were forgotten above.
    EXPECT_EQ(TimesPlayed("DailyChanceSpin"), 5 * 16);
    EXPECT_EQ(TimesPlayed("DailyChanceSpinWin"), 1);
}

TEST_F(PrizeWheelTest, OneSpinADayIsFreeAndOthersNeedGold) {
    SpinTo(*this, "Free", Prize::Empty);
    EXPECT_FALSE(CanTap("Free"));
    Drive::SetGold(Price() - 1);
    Tap("DailyChance/PayGold");
    EXPECT_TRUE(GamePlay::Views().IsInShowMessage());
    EXPECT_EQ(Game().Player.GoldCount, Price() - 1);

    // A minute short of the waiting time the free spin is still closed; the minute that follows
    // opens it.
    ComeBack(PlayerDefaults().DailyChanceHourLength * 3600 - 60);
    OpenMenuEntry("DailyChance");
    EXPECT_FALSE(CanTap("Free"));
    Away(60);
    OpenMenuEntry("DailyChance");
    EXPECT_TRUE(CanTap("Free"));
}

TEST_F(PrizeWheelTest, TheFreeSpinWaitsForMoreThanAWholeDay) {
    const double day = PlayerDefaults().DailyChanceHourLength * 3600.0;
    for (const double since : {day, day + 1}) {
        GamePlay::Views().ShowGamePlayHomeWithIncomeTask();
        Step();
        // No frame is stepped between storing the time and opening the wheel, since a moment more
        // would turn the exact day into more than a day.
        Game().UpdatePlayer({.lastDailyChanceTime = Platform::UtcNow().AddSeconds(-since)});
        GamePlay::Views().ShowGamePlayDailyChance();
        EXPECT_EQ(CanTap("Free"), since > day) << since;
    }
}

TEST_F(PrizeWheelTest, LeavingPaysThePrizeOnceWhetherTheWheelHasStoppedOrNot) {
    StartSpin(*this, "Free", Prize::Gold);
    Back();
    EXPECT_EQ(Game().Player.GoldCount, Gold + GoldOf(Prize::Gold));

    OpenMenuEntry("DailyChance");
    Wait(5);
    // The spin that was left behind has already been paid, so the reopened wheel must not offer
    // its prize again.
    EXPECT_FALSE(CanTap("Result"));
    SpinTo(*this, "PayGold", Prize::Korvel);
    Back();
    ComeBack();
    EXPECT_EQ(Game().Player.Cash, CashPrize());
    // The free prize is counted once and one spin is paid for.
    EXPECT_EQ(Game().Player.GoldCount, Gold + GoldOf(Prize::Gold) - Price());
}

TEST_F(PrizeWheelTest, AnotherSpinThatIsLeftBehindIsStillMade) {
    SpinTo(*this, "Free", Prize::Retry);
    // Leaving makes the extra spin at once, so its draw has to be rigged before Back.
    RigDraw(SliceOf(Prize::Gold).ItemObject.Index - 1, 8);
    Back();
    EXPECT_EQ(Game().Player.GoldCount, Gold + GoldOf(Prize::Gold));
}

TEST_F(PrizeWheelTest, QuittingPaysThePrizeAndDoesNotCallItIncome) {
    StartSpin(*this, "Free", Prize::Korvel);
    ComeBack(60);
    EXPECT_EQ(Game().Player.Cash, CashPrize());
    // The prize has been paid, but no dialog welcomes the player back with it as earnings.
    EXPECT_FALSE(GamePlay::Views().IsInShowDialog());
}

TEST_F(PrizeWheelTest, ThePrizeIsPaidBeforeAJourneyCanBegin) {
    StartSpin(*this, "Free", Prize::Korvel);
    Hub().ShowAdventureDialog();
    // Checked straight after the call with no frame in between: the payment cannot wait for the
    // wheel.
    EXPECT_EQ(Game().Player.Cash, CashPrize());
    Wait(5);
    EXPECT_FALSE(CanTap("Result"));
}

TEST_F(PrizeWheelTest, PaidSpinsAreNoSourceOfGold) {
    for (int level = 1; level <= 30; ++level) {
        Drive::SetLevel(level);
        int gold = 0;
        int outcomes = 0;
        for (const auto& slice : SceneScript<GamePlay::DailyChance>().DailyChanceSliceObjets) {
            if (slice->ItemObject.ItemType == Prize::Gold) gold += slice->GoldCount();
            // A retry leads to another spin, so it counts neither as an outcome nor as a gain.
            if (slice->ItemObject.ItemType != Prize::Retry) ++outcomes;
        }
        // With equally likely slices this keeps the mean gold of a spin below its price. If seven
        // slices counted and a spin cost 6, their gold together would have to stay under 42.
        EXPECT_LT(gold, outcomes * level * Tuning().DailyChanceOptionFactor) << "at level " << level;
    }
}

}  // namespace
}  // namespace Testing
