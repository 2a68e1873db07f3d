// Videos that the player watches for a reward.
#pragma once

#include <functional>
#include <string>

namespace Platform {

// A zone is the ad network's name for a place in the game. Callbacks come on the main thread, perhaps at once.
class RewardedVideoService {
public:
    using Callback = std::function<void()>;

    virtual ~RewardedVideoService() = default;

    virtual void Initialize(const std::string& applicationKey) = 0;
    // Loads a video, and calls one of the two.
    virtual void Request(const std::string& zone, Callback onReady, Callback onError) = 0;
    // Calls back only when the video was watched to its end.
    virtual void Show(const std::string& zone, Callback onReward) = 0;
};

// The desktop has no ad network: a video is always ready, and is a panel that counts a few seconds down. The game's
// runner calls Advance each frame.
class TimedRewardedVideo final : public RewardedVideoService {
public:
    static constexpr double LengthSeconds = 5;

    void Initialize(const std::string&) override {}
    void Request(const std::string&, Callback onReady, Callback) override { onReady(); }
    // Ignored while a video is showing.
    void Show(const std::string& zone, Callback onReward) override;

    bool IsShowing() const { return secondsLeft_ > 0; }
    double SecondsLeft() const { return secondsLeft_; }
    // At its end the video closes and rewards.
    void Advance(double seconds);
    // Leaves early, without the reward.
    void Close();

private:
    double secondsLeft_ = 0;
    Callback onReward_;
};

}  // namespace Platform
