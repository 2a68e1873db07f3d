// Reads and arranges the state of the running game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/date_time.h"

namespace Korvel::Drive {

struct TaskState {
    // As one types it, not shaped.
    std::string Title;
    int SecondsLeft = 0;
    bool IsReady = false;
};

struct GameState {
    std::string Scene;
    Platform::DateTime Utc;
    // Until it is, only the message means something.
    bool IsLoaded = false;

    // Names of enumeration values, empty for none.
    std::string View;
    std::string Dialog;
    std::string Message;
    std::string Tutorial;
    std::string Country;

    bool IsMenuOpen = false;
    bool IsRegistered = false;
    std::int64_t Cash = 0;
    std::int64_t Capacity = 0;
    std::int64_t Gold = 0;
    int Level = 0;
    std::vector<TaskState> Incomes;
    std::vector<TaskState> Operations;
};

GameState ReadState();

// These go through the facade, so the screen follows. They throw until the game is loaded.
void SetCash(std::int64_t cash);
void SetGold(int gold);
void SetLevel(int level);
// Also closes the open step, skips the mandatory ones and silences the prompts.
void SetTutorialOff();
// No income is followed by an offer to rate, share or watch, until the next start or journey.
void SilencePrompts();
// Skips the welcome and the registration; the home view is up after the next frame.
void SetRegistered();
// The passport, and each ready country opened with its visa, so that a journey needs no more than the travel dialog.
void SetVisas();

}  // namespace Korvel::Drive
