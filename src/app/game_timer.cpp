// Counts game seconds and hands them to the facade's tasks.
#include "app/game_timer.h"

#include <utility>

#include "app/main.h"
#include "engine/stage.h"
#include "platform/environment.h"

namespace Korvel {

void GameTimer::Init() {
    Instance = this;
    lastDateTime_ = Platform::UtcNow();
}

std::int64_t GameTimer::GameSecond() const {
    return static_cast<std::int64_t>(Engine::Stage::Current().Time()) + secondsAway_;
}

void GameTimer::Frame() {
    if (!Main::Instance->IsLoadAndInitData || HeldBy.IsAlive()) return;
    if (const std::int64_t seconds = GameSecond() - lastTaskProgressItemSecond_; seconds > 0) {
        // The seconds of a journey are dropped: the next facade reads them off the clock itself.
        lastTaskProgressItemSecond_ += seconds;
        if (Main::Instance->AreTasksRunning()) Game().StepTasks(seconds);
    }
    if (std::exchange(isReturnFromBackground_, false)) Game().IsReturnCalculated = true;
}

void GameTimer::Paused(bool isPaused) {
    if (!Main::Instance->IsLoadAndInitData) return;
    isReturnFromBackground_ = !isPaused;
    if (isPaused) {
        lastDateTime_ = Platform::UtcNow();
        return;
    }
    secondsAway_ += static_cast<std::int64_t>(Platform::UtcNow().SecondsSince(lastDateTime_));
    Game().IsReturnCalculated = false;
}

}  // namespace Korvel
