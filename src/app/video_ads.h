// The adapter between the game's placements and an ad network's zones.
#pragma once

#include <functional>
#include <map>

#include "engine/handle.h"
#include "model/enums/services.h"

namespace Korvel::VideoAds {

using PlacementFlags = std::map<VideoAdsPlacementType, bool>;

// Tracked, since the network may answer after the game has ended.
class VideoAdsBase : public Engine::Tracked {
public:
    using RewardedCallback = std::function<void(VideoAdsPlacementType)>;
    using AvailableCallback = std::function<void(VideoAdsPlacementType, bool)>;

    // Whether a video is loaded and ready.
    PlacementFlags IsAvailables{{VideoAdsPlacementType::StoreFreeGold, false},
                                {VideoAdsPlacementType::MessageFreeGold, false}};

    virtual void Init(RewardedCallback onRewarded, AvailableCallback onAvailable) = 0;
    virtual void Request(VideoAdsPlacementType placement) = 0;
    virtual void Play(VideoAdsPlacementType placement) = 0;
};

// Serves both placements from the platform's rewarded-video service.
class AdNetworkVideoAds final : public VideoAdsBase {
public:
    void Init(RewardedCallback onRewarded, AvailableCallback onAvailable) override;
    void Request(VideoAdsPlacementType placement) override;
    void Play(VideoAdsPlacementType placement) override;

private:
    using Action = void (AdNetworkVideoAds::*)(VideoAdsPlacementType);

    // A callback for the service, which does nothing once this adapter is gone.
    std::function<void()> Callback(Action action, VideoAdsPlacementType placement);
    void Available(VideoAdsPlacementType placement);
    void Failed(VideoAdsPlacementType placement);
    void Rewarded(VideoAdsPlacementType placement);

    PlacementFlags isInRequests_;
    RewardedCallback onRewarded_;
    AvailableCallback onAvailable_;
};

}  // namespace Korvel::VideoAds
