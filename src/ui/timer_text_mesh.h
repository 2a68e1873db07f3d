// A text that counts whole seconds up or down.
#pragma once

#include <cstdint>
#include <optional>

#include "kit/behaviour_base.h"
#include "platform/date_time.h"

namespace Tavrin::Core {

enum class TimerTextMeshCounterType { Up, Down };

// Writes to the text mesh on its own object. Time spent in the background counts.
class TimerTextMesh : public BehaviourBase {
public:
    Engine::Signal<> OnCompleted;
    TimerTextMeshCounterType CounterType = TimerTextMeshCounterType::Up;

    // The count already reached stays.
    void Run(int secondLength, std::optional<TimerTextMeshCounterType> counterType = {});
    void Stop();

private:
    void Frame() override;
    void Paused(bool isPaused) override;
    void Write();

    bool isRun_ = false;
    int secondLength_ = 0;
    std::int64_t currentSecond_ = 0;
    std::int64_t lastFrame_ = 0;
    Platform::DateTime pauseTime_;
};

}  // namespace Tavrin::Core
