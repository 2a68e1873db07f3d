// The game clock, which moves every task on by the seconds that pass, in the foreground and in the background.
#pragma once

#include <cstdint>

#include "kit/behaviour_base.h"
#include "platform/date_time.h"

namespace Korvel {

// Time while the game is closed is not its concern: the facade accounts for that when it builds the tasks.
class GameTimer final : public BehaviourBase {
public:
    static inline Handle<GameTimer> Instance;

    // While this lives the seconds are saved up, and the tasks get them all once it has gone.
    Handle<Engine::Component> HeldBy;

    void Init() override;
    void Frame() override;
    void Paused(bool isPaused) override;

    // The whole seconds that the game has run, plus those that it spent in the background. Setting the device's clock
    // back takes seconds away, and the tasks then wait until the count has made up for them.
    std::int64_t GameSecond() const;

private:
    std::int64_t secondsAway_ = 0;
    std::int64_t lastTaskProgressItemSecond_ = 0;
    Platform::DateTime lastDateTime_;
    bool isReturnFromBackground_ = false;
};

}  // namespace Korvel
