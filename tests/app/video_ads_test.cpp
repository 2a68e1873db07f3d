// The state of the two placements as the ad network answers, fails and rewards.
#include <string>
#include <vector>

#include "app/app_test.h"
#include "app/video_ads_controller.h"

namespace Korvel {
namespace {

using testing::ElementsAre;
using enum VideoAdsPlacementType;

// Engine::Tracked lets the fixture itself be the owner of its subscriptions. AppTest comes first
// among the bases, so the controller's instance exists before ads_ is bound to it.
class VideoAdsTest : public AppTest, public Engine::Tracked {
protected:
    VideoAdsTest() {
        const auto name = [](VideoAdsPlacementType placement) {
            return placement == StoreFreeGold ? "store" : "message";
        };
        // The local naming lambda is copied into both handlers, since they outlive the
        // constructor.
        ads_.OnRewarded.Subscribe(
            this, [=, this](auto placement) { heard_.push_back(fmt::format("{} rewarded", name(placement))); });
        ads_.OnAvailable.Subscribe(this, [=, this](auto placement, bool isReady) {
            heard_.push_back(fmt::format("{} {}", name(placement), isReady ? "ready" : "used"));
        });
    }

    // This refers to an object that ends with the stage, so a test that resets the stage must use
    // only network_ and heard_ afterwards.
    VideoAdsController& ads_ = *VideoAdsController::Instance;
    Testing::FakeRewardedVideo& network_ = env_.RewardedVideo;
    std::vector<std::string> heard_;
};

TEST_F(VideoAdsTest, OneRequestIsPendingAtATimeAndAFailureOnlyAllowsTheNext) {
    EXPECT_EQ(network_.ApplicationKey, settings_.AdNetwork_Key);
    ads_.Request(StoreFreeGold);
    // The second call is dropped while the first is unanswered, so the network sees one request.
    // Its failure makes nothing available and announces nothing, but lets the next call through.
    ads_.Request(StoreFreeGold);
    ASSERT_EQ(network_.Requests.size(), 1);
    EXPECT_EQ(network_.Requests[0].Zone, settings_.AdNetwork_Key_StoreFreeGold);
    network_.Requests[0].Fail();
    EXPECT_FALSE(ads_.IsAvailable(StoreFreeGold));

    ads_.Request(StoreFreeGold);
    network_.Requests.at(1).Succeed();
    ads_.Request(StoreFreeGold);
    // A failed request does not take away the ad that the one before it brought. The placement
    // stays available, and "store ready" is heard a second time.
    network_.Requests.at(2).Fail();
    EXPECT_TRUE(ads_.IsAvailable(StoreFreeGold));
    EXPECT_THAT(heard_, ElementsAre("store ready", "store ready"));
}

TEST_F(VideoAdsTest, ARewardUsesUpOnlyItsOwnPlacement) {
    Load();
    ads_.Request(StoreFreeGold);
    ads_.Request(MessageFreeGold);
    for (const auto& request : network_.Requests) request.Succeed();
    ads_.Play(MessageFreeGold);
    EXPECT_TRUE(Game().IsInDisplayAdVideoMessage());
    EXPECT_EQ(network_.Shows.at(0).Zone, settings_.AdNetwork_Key_MessageFreeGold);

    // The placement is announced as used before its reward is, so a reward handler already finds
    // it spent. The store's ad stays available.
    network_.Shows[0].Succeed();
    EXPECT_FALSE(Game().IsInDisplayAdVideoMessage());
    EXPECT_TRUE(ads_.IsAvailable(StoreFreeGold));

    // An answer after the game has ended reaches nobody.
    stage_.reset();
    // The network repeats its answer to a show whose game is gone; the four entries heard earlier
    // must stay the only ones.
    network_.Shows[0].Succeed();
    EXPECT_THAT(heard_, ElementsAre("store ready", "message ready", "message used", "message rewarded"));
}

}  // namespace
}  // namespace Korvel
