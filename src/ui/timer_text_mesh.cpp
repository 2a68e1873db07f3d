// Steps and writes the count.
#include "ui/timer_text_mesh.h"

#include <algorithm>

#include "engine/stage.h"
#include "engine/text_mesh.h"
#include "kit/fa.h"
#include "platform/environment.h"

namespace Tavrin::Core {

// Run starts the count, Frame adds the seconds that the stage's frames amount to, and Paused adds
// those that the UTC clock shows between leaving and coming back. Reaching the length ends in
// Stop, which raises OnCompleted, as it also does when called earlier.
void TimerTextMesh::Run(int secondLength, std::optional<TimerTextMeshCounterType> counterType) {
    secondLength_ = secondLength;
    CounterType = counterType.value_or(CounterType);
    lastFrame_ = Engine::Stage::Current().FrameCount();
    isRun_ = true;
    Write();
}

void TimerTextMesh::Stop() {
    isRun_ = false;
    OnCompleted();
}

void TimerTextMesh::Frame() {
    const std::int64_t seconds = (Engine::Stage::Current().FrameCount() - lastFrame_) / Engine::FramesPerSecond;
    if (!isRun_ || seconds < 1) return;
    currentSecond_ += seconds;
    // Moves on by whole seconds only, so that spare frames count towards the next one. At 60
    // frames a second, 150 frames add 2 seconds and leave 30 frames.
    lastFrame_ += seconds * Engine::FramesPerSecond;
    Write();
    if (currentSecond_ >= secondLength_) Stop();
}

void TimerTextMesh::Paused(bool isPaused) {
    if (isPaused) {
        pauseTime_ = Platform::UtcNow();
    } else if (isRun_) {
        currentSecond_ += static_cast<std::int64_t>(Platform::UtcNow().SecondsSince(pauseTime_));
    }
}

void TimerTextMesh::Write() {
    const bool isDown = CounterType == TimerTextMeshCounterType::Down;
    // A long pause can carry the count past the length: 25 seconds of 10, counted down, show 0 and
    // not -15.
    const std::int64_t shown = std::max<std::int64_t>(0, isDown ? secondLength_ - currentSecond_ : currentSecond_);
    // As the task rows write their times, so that no digit seems cut off.
    GetObject().Get<Engine::TextMesh>()->SetText(Korvel::Fa::ToHMSTime(static_cast<double>(shown)));
}

}  // namespace Tavrin::Core
