// One step of each shape. Every step is checked in its own place by tutorial_journey_test.cpp.
#include "gameplay/game_play_controller.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "play/screens/all_screens.h"

namespace Testing {
namespace {

using namespace Korvel;
using enum TutorialViewType;

Screen TutorialStep(TutorialViewType step) {
    return {"Tutorial" + EnumHelper::GetEnumName(step), [=](GameTest&) {
                Game().UpdateTutorial({.isEnable = true});
                GamePlay::GamePlayController::Instance->TutorialControllerObject->ShowView(step);
            }};
}

LIST_SCREENS(Tutorial, {TutorialStep(NewVersion), TutorialStep(WelcomeMessage), TutorialStep(Adventure),
                        TutorialStep(PlayerLevel), TutorialStep(AfterCashSafeCapacityIsFull)});

}  // namespace
}  // namespace Testing
