// The game's one entry to rewarded videos. The gold is given by whoever listens for the reward.
#pragma once

#include <functional>
#include <memory>

#include "app/video_ads.h"
#include "engine/handle.h"
#include "engine/signal.h"

namespace Korvel {

// The root object holds it, and calls Init on its first frame.
class VideoAdsController final : public Engine::Tracked {
public:
    static inline Engine::Handle<VideoAdsController> Instance;

    Engine::Signal<VideoAdsPlacementType> OnRewarded;
    // The placement's video became ready, or was used up.
    Engine::Signal<VideoAdsPlacementType, bool> OnAvailable;

    VideoAdsController() { Instance = this; }

    void Init() { videoAds_->Init(std::cref(OnRewarded), std::cref(OnAvailable)); }

    const VideoAds::PlacementFlags& IsAvailables() const { return videoAds_->IsAvailables; }
    bool IsAvailable(VideoAdsPlacementType placement) const { return IsAvailables().at(placement); }
    // A placement that is ready already is reported again at once.
    void Request(VideoAdsPlacementType placement) { videoAds_->Request(placement); }
    void Play(VideoAdsPlacementType placement) { videoAds_->Play(placement); }

private:
    std::unique_ptr<VideoAds::VideoAdsBase> videoAds_ = std::make_unique<VideoAds::AdNetworkVideoAds>();
};

}  // namespace Korvel
