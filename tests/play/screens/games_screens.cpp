// The prize wheel and the mini-games.
#include "play/screens/all_screens.h"
#include "support/mini_game_steps.h"

namespace Testing {
namespace {

using namespace Korvel;
using Prize = DailyChanceItemType;
using Step = std::function<void(GameTest&)>;

// Builds the test screens of the prize wheel and the mini-games, each a name paired with a
// function that brings the running game to that state. The mini-game builders nest: InGame wraps
// OnOperation, so a long operation starts first, then the mini-game opens, then the optional step
// plays it. The returned lambdas run long after the builder has returned, so they capture by
// value, which copies even the parameters taken by reference.
Screen Wheel(const std::string& name, int level, std::optional<Prize> prize = {}) {
    return {"Wheel" + name, [=](GameTest& test) {
                Drive::SetLevel(level);
                test.OpenMenuEntry("DailyChance");
                if (prize) SpinTo(test, "Free", *prize);
            }};
}

Screen OnOperation(const std::string& name, const Step& step) {
    return {"MiniGame" + name, [=](GameTest& test) {
                StartLongOperation(test);
                step(test);
            }};
}

Screen InGame(
    const std::string& name, MiniGameType type, const Step& step = [](GameTest&) {}) {
    // Stops right after opening when no step is given; that is how the MemoryRules entry stays at
    // the point before Play is tapped.
    return OnOperation(name, [=](GameTest& test) {
        OpenMiniGame(test, type);
        step(test);
    });
}

Step Number(int number) {
    return [=](GameTest& test) {
        // The wait belongs to the step, so the screen is reached 4.5 seconds after the number is
        // played.
        PlayNumber(test, number);
        test.Wait(4.5);
    };
}

Step Turns(int turns, bool isRight) {
    return [=](GameTest& test) {
        test.Tap("Play");
        PlayMemoryTurns(test, turns, isRight);
    };
}

// Names get their prefix from the builder: Wheel("Idle", 1) is listed as WheelIdle, InGame("Dice",
// ...) as MiniGameDice.
LIST_SCREENS(Games, {
                        Wheel("Idle", 1),
                        Wheel("Cash", 19, Prize::Korvel),
                        Wheel("Empty", 7, Prize::Empty),
                        Wheel("Retry", 7, Prize::Retry),
                        OnOperation("TooPoor", [](GameTest& test) { test.Tap("Row_1/MiniGame"); }),
                        OnOperation("CountDown", PayForMiniGame),
                        OnOperation("Picked", [](GameTest& test) { DrawMiniGame(test, MiniGameType::ImageGuess); }),
                        InGame("Dice", MiniGameType::Dice),
                        InGame("DiceWon", MiniGameType::Dice, Number(6)),
                        InGame("Revolver", MiniGameType::RussianRoulette),
                        InGame("RevolverLost", MiniGameType::RussianRoulette, Number(2)),
                        InGame("MemoryRules", MiniGameType::ImageGuess),
                        InGame("MemoryTable", MiniGameType::ImageGuess, Turns(2, true)),
                        InGame("MemoryWon", MiniGameType::ImageGuess, Turns(6, true)),
                        InGame("MemoryLost", MiniGameType::ImageGuess, Turns(3, false)),
                    });

}  // namespace
}  // namespace Testing
