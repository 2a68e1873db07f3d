// Reads and arranges the state of the running game.
#include "driver/game_state.h"

#include <stdexcept>

#include "engine/stage.h"
#include "platform/environment.h"

namespace Korvel::Drive {
namespace {

[[noreturn]] void ThrowNotLoaded() {
    throw std::runtime_error("the game is not loaded");
}

}  // namespace

GameState ReadState() {
    return {.Scene = Engine::Stage::Current().SceneName(), .Utc = Platform::UtcNow()};
}

void SetCash(std::int64_t) {
    ThrowNotLoaded();
}

void SetGold(int) {
    ThrowNotLoaded();
}

void SetLevel(int) {
    ThrowNotLoaded();
}

void SetTutorialOff() {
    ThrowNotLoaded();
}

}  // namespace Korvel::Drive
