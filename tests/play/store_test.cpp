// The store's exchange and its video.
#include "platform/rewarded_video.h"
#include "support/game_test.h"

namespace Testing {
namespace {

using namespace Korvel;
using Kind = Platform::InputEvent::Kind;

// Plays the store through its own controls, exchanging gold for cash and watching a rewarded video
// for gold, then compares the stored gold and cash with the text on show. Each test starts from a
// store opened through the menu. Choose sets an amount on the exchange tab, and the tests then
// either tap the exchange button or go through ExchangeDespite, which alters the state between
// press and release.
class StorePlay : public GameTest {
protected:
    void SetUp() override {
        StartAsPlayer();
        OpenMenuEntry("Store");
    }

    void Choose(int gold) {
        Tap("Store/ExchangeTab");
        for (int i = 0; i < gold; ++i) Tap("Count/Up");
    }

    // The change comes in the frame of the release, before the store has seen it.
    void ExchangeDespite(const std::function<void()>& change) {
        // Both events use the centre found before the change, so the release lands where the press
        // did.
        const Platform::Vec2 button = Drive::RequireTarget("Exchange/Change").Bounds.Centre();
        Driver().Send({.Type = Kind::PointerDown, .Position = button});
        change();
        Driver().Send({.Type = Kind::PointerUp, .Position = button});
        Settle();
    }
};

TEST_F(StorePlay, ExchangesGoldForCash) {
    Drive::SetGold(3);
    const std::int64_t cash = State().Cash;
    const std::int64_t worth = 3 * Tuning().GoldPrice;
    Choose(3);
    EXPECT_FALSE(CanTap("Count/Up"));
    EXPECT_EQ(TextAt("Worth"), Fa::ToFaPriceInOneLine(worth));
    EXPECT_EQ(TextAt("NewCash"), Fa::ToFaPriceInOneLine(cash + worth));

    Tap("Exchange/Change");
    EXPECT_EQ(State().Gold, 0);
    EXPECT_EQ(State().Cash, cash + worth);
    // With no gold left the count shows 1 but cannot be exchanged, while the reopened store below
    // starts from 0.
    EXPECT_EQ(TextAt("Count/Value"), "1");
    EXPECT_FALSE(CanTap("Exchange/Change"));

    Tap("Store/Header/Back");
    OpenMenuEntry("Store");
    EXPECT_TRUE(CanTap("FreeGold/Video"));
    Choose(0);
    EXPECT_EQ(TextAt("Count/Value"), "0");
    EXPECT_FALSE(CanTap("Count/Down"));
}

TEST_F(StorePlay, ExchangesUpToTheCapacityAndNoFurther) {
    // Leaves room for exactly one gold: two do not fit, and one step down fills the safe to its
    // capacity.
    Drive::SetCash(State().Capacity - Tuning().GoldPrice);
    Choose(2);
    EXPECT_TRUE(HasText("جا نمی‌شود"));
    EXPECT_FALSE(CanTap("Exchange/Change"));
    Tap("Count/Down");
    EXPECT_FALSE(HasText("جا نمی‌شود"));
    Tap("Exchange/Change");
    EXPECT_EQ(State().Cash, State().Capacity);
}

TEST_F(StorePlay, KeepsTheGoldWhenTheSafeFilledAfterTheChoice) {
    const auto gold = State().Gold;
    Choose(2);
    ExchangeDespite([this] { Drive::SetCash(State().Capacity - 1); });
    EXPECT_EQ(State().Gold, gold);
    EXPECT_TRUE(HasText("جا نمی‌شود"));
}

TEST_F(StorePlay, DoesNotExchangeGoldThatWasSpentAfterTheChoice) {
    const auto cash = State().Cash;
    Choose(2);
    ExchangeDespite([] { Drive::SetGold(1); });
    EXPECT_EQ(State().Gold, 1);
    EXPECT_EQ(State().Cash, cash);
    EXPECT_FALSE(CanTap("Exchange/Change"));
}

TEST_F(StorePlay, AWatchedVideoPaysGoldThatCanBeExchangedAtOnce) {
    Drive::SetLevel(7);
    Drive::SetGold(0);
    // The store from SetUp was opened before the level and gold were set, so it is opened again.
    OpenMenuEntry("Store");
    const int reward = 7 * Tuning().AdVideoGiftFactor;
    EXPECT_EQ(TextAt("FreeGold/Reward"), std::to_string(reward));

    Tap("FreeGold/Video");
    Wait(Platform::TimedRewardedVideo::LengthSeconds);
    EXPECT_EQ(State().Gold, reward);
    EXPECT_TRUE(CanTap("FreeGold/Video"));
    Choose(1);
    Tap("Exchange/Change");
    EXPECT_EQ(State().Gold, reward - 1);
}

TEST_F(StorePlay, AVideoClosedEarlyPaysNothingAndIsOfferedAgain) {
    const auto gold = State().Gold;
    Tap("FreeGold/Video");
    Tap("Video/Close");
    // A full video length passes, so a reward still due from the closed video would have arrived
    // by now.
    Wait(Platform::TimedRewardedVideo::LengthSeconds);
    EXPECT_EQ(State().Gold, gold);
    EXPECT_TRUE(CanTap("FreeGold/Video"));
}

}  // namespace
}  // namespace Testing
