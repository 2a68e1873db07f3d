// Steps through the prize wheel and the mini-games, with their luck decided beforehand.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "gameplay/game_play_controller.h"
#include "platform/environment.h"
#include "platform/random.h"
#include "screens/mini_games/game_play_image_guess.h"
#include "screens/prize_wheel/daily_chance.h"
#include "support/game_test.h"

namespace Testing {

// Uses up draws until the next one among `count` choices is `choice`, from 0.
inline void RigDraw(int choice, int count) {
    Platform::Random& random = *Platform::Env().Random;
    while (Platform::Random(random).Next(0, count) != choice) random.Next(0, count);
}

// The first slice of that kind.
inline Korvel::GamePlay::DailyChanceSlice& SliceOf(Korvel::DailyChanceItemType type) {
    return **std::ranges::find(SceneScript<Korvel::GamePlay::DailyChance>().DailyChanceSliceObjets, type,
                               [](const auto& slice) { return slice->ItemObject.ItemType; });
}

inline void StartSpin(GameTest& test, const std::string& button, Korvel::DailyChanceItemType type) {
    RigDraw(SliceOf(type).ItemObject.Index - 1, 8);
    test.Tap("DailyChance/" + button);
}

inline void SpinTo(GameTest& test, const std::string& button, Korvel::DailyChanceItemType type) {
    StartSpin(test, button, type);
    test.Wait(4.5);
}

// Enrols the player for the longest degree and shows it on the board.
inline void StartLongOperation(GameTest& test) {
    const auto degree = std::ranges::max(Korvel::Game().GetAllEducations(Korvel::CountryType::Iran), {},
                                         [](const auto& education) { return education->OperationPeriod(); });
    Korvel::Game().InsertPlayerEducation(degree->EducationId, Platform::UtcNow(), false);
    Korvel::GamePlay::GamePlayController::Instance->RefreshHomeOperationTasks();
    test.Tap("Tasks/OperationsTab");
}

// Fills the safe, pays the stake and leaves the count-down running.
inline void PayForMiniGame(GameTest& test) {
    Korvel::Drive::SetCash(Korvel::Game().Player.TotalKorvelSafeCapacity());
    test.Tap("Row_1/MiniGame");
    test.Tap("Info/Start");
    test.Tap("Confirm/Yes");
}

// Goes on until the reel has stopped on that game.
inline void DrawMiniGame(GameTest& test, Korvel::MiniGameType type) {
    PayForMiniGame(test);
    test.Wait(2);
    RigDraw(static_cast<int>(type) / 10, 3);
    test.Wait(3.5);
}

inline void OpenMiniGame(GameTest& test, Korvel::MiniGameType type) {
    DrawMiniGame(test, type);
    test.Tap("Selection/Start");
}

// Rolls the die or pulls the trigger, and leaves the animation running.
inline void PlayNumber(GameTest& test, int number) {
    RigDraw(number - 1, 6);
    test.Tap("Play");
}

// Waits for the player's turn. Gives the paths of the face-down cards that are, or are not, the open card's twin.
inline std::vector<std::string> MemoryCards(GameTest& test, bool areTwins) {
    using Korvel::GamePlay::Dialog::Cell;
    if (!test.WaitUntil([&] { return test.CanTap("Card_1"); }, 12)) throw std::runtime_error("the turn never comes");
    const auto& cells = SceneScript<Korvel::GamePlay::Dialog::GamePlayImageGuess>().Cells;
    const auto open = *std::ranges::find(cells, Cell::Face::Image, [](const auto& c) { return c->CurrentCellType(); });
    std::vector<std::string> paths;
    for (const auto& cell : cells) {
        const bool isTwin = cell->SelectedGuessImage().Id == open->SelectedGuessImage().Id;
        if (cell->CurrentCellType() == Cell::Face::QuestionMark && isTwin == areTwins) {
            paths.push_back(cell->GetObject().Path());
        }
    }
    return paths;
}

inline void PlayMemoryTurns(GameTest& test, int turns, bool isRight, double thinkingSeconds = 0) {
    for (; turns > 0; --turns) {
        const std::string card = MemoryCards(test, isRight).at(0);
        test.Wait(thinkingSeconds);
        test.Tap(card);
    }
    test.Wait(1);
}

}  // namespace Testing
