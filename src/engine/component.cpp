// Routines of a component.
#include "engine/component.h"

#include <utility>

#include "engine/stage.h"

namespace Engine {

void Component::Wait(float seconds, std::function<void()> action) {
    // Half a frame of slack keeps rounding from costing a whole one.
    const double due = Stage::Current().Time() + seconds - 0.5 / FramesPerSecond;
    WaitUntil([due] { return Stage::Current().Time() >= due; }, std::move(action));
}

void Component::WaitUntil(std::function<bool()> isReady, std::function<void()> action) {
    Stage& stage = Stage::Current();
    stage.routines_.push_back({this, routineEpoch_, stage.FrameCount(), std::move(isReady), std::move(action)});
}

}  // namespace Engine
