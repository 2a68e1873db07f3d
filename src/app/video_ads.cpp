// Keeps track of which placements have a video ready or on its way.
#include "app/video_ads.h"

#include <string>
#include <utility>

#include "kit/settings.h"
#include "platform/environment.h"
#include "platform/rewarded_video.h"

namespace Korvel::VideoAds {
namespace {

// Asks the ad network for videos and passes its answers on through two callbacks. Init must come
// first, since it stores those callbacks and starts the network. A request ends in Available or
// Failed, and Rewarded marks the video as spent. Placements other than StoreFreeGold use the zone
// for messages.
const std::string& AdZone(VideoAdsPlacementType placement) {
    const Settings& settings = CurrentSettings();
    return placement == VideoAdsPlacementType::StoreFreeGold ? settings.AdNetwork_Key_StoreFreeGold
                                                             : settings.AdNetwork_Key_MessageFreeGold;
}

}  // namespace

void AdNetworkVideoAds::Init(RewardedCallback onRewarded, AvailableCallback onAvailable) {
    onRewarded_ = std::move(onRewarded);
    onAvailable_ = std::move(onAvailable);
    Platform::Env().RewardedVideo->Initialize(CurrentSettings().AdNetwork_Key);
}

void AdNetworkVideoAds::Request(VideoAdsPlacementType placement) {
    if (IsAvailables.at(placement)) Available(placement);
    // Raised before the request goes out, so an answer that arrives during the call can lower it
    // again.
    if (std::exchange(isInRequests_[placement], true)) return;
    Platform::Env().RewardedVideo->Request(AdZone(placement), Callback(&AdNetworkVideoAds::Available, placement),
                                           Callback(&AdNetworkVideoAds::Failed, placement));
}

void AdNetworkVideoAds::Play(VideoAdsPlacementType placement) {
    Platform::Env().RewardedVideo->Show(AdZone(placement), Callback(&AdNetworkVideoAds::Rewarded, placement));
}

std::function<void()> AdNetworkVideoAds::Callback(Action action, VideoAdsPlacementType placement) {
    // The network may answer after this object has gone. The handle is then empty and the answer
    // is dropped.
    return [self = Engine::Handle<AdNetworkVideoAds>(this), action, placement] {
        if (self) std::invoke(action, *self, placement);
    };
}

void AdNetworkVideoAds::Available(VideoAdsPlacementType placement) {
    isInRequests_[placement] = false;
    IsAvailables[placement] = true;
    onAvailable_(placement, true);
}

void AdNetworkVideoAds::Failed(VideoAdsPlacementType placement) {
    // Nobody is told, but the next Request can try again.
    isInRequests_[placement] = false;
}

void AdNetworkVideoAds::Rewarded(VideoAdsPlacementType placement) {
    // Marked as spent before the reward is paid, so a callback that asks for the next video does
    // not find this one still ready.
    IsAvailables[placement] = false;
    onAvailable_(placement, false);
    onRewarded_(placement);
}

}  // namespace Korvel::VideoAds
