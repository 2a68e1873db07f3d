// What a step of the tutorial is made of.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "gameplay/tutorial/targets.h"
#include "kit/touch_controller.h"
#include "model/enums/tutorial.h"

namespace Korvel::GamePlay::Tutorial {

// One speech of the guide. The texts are in logical order.
struct TutorialPage {
    std::string_view Title;
    std::string_view Text;
    // What is lit, if anything. On a page without a button it is also what the player is to tap.
    Target Lit;
    // The caption of the button that leads on.
    std::string_view Button;
    // The caption of a second button, which only closes the step.
    std::string_view LaterButton;
    // Shown above the speech.
    std::string_view Picture;
};

struct TutorialView {
    TutorialViewType ViewType{};
    // Of two steps due at the same moment, the one of the lower order opens first.
    int Order = 0;
    // The step that it builds on, which it waits for as long as that one can still be shown.
    std::optional<TutorialViewType> After;
    // It is shown even with the tutorial switched off.
    bool IsMandatory = false;
    bool IsHideByTouch = false;
    // It speaks of a dialog. Every other step waits for dialogs to close, or closes them.
    bool IsOverDialog = false;
    // It makes sense even when its target is not on the screen.
    bool IsTargetOptional = false;
    // False for a step that is repeated until a later one has been seen.
    bool IsSeenOnHide = true;

    // All of these are optional.
    // Takes the place of the rule that it waits for the step that it builds on.
    std::function<bool()> IsDue;
    // Whether the player can do what the step asks. It is asked at the moment of opening.
    std::function<bool()> CanOpen;
    // Given for a step that interrupts: the menu and dialogs close, and then this shows its view.
    std::function<void()> ShowPlace;
    // Runs as each page is shown, with its index.
    std::function<void(int)> PageAction;
    // Runs when the step closes, in whatever way.
    std::function<void()> HideAction;
    // Runs after the button of the last page has closed the step.
    std::function<void()> ButtonAction;

    // Set by the scene.
    std::vector<TutorialPage> Pages;
    // What stays touchable on every page, besides the page's buttons and what it asks the player to tap.
    TouchAreaList TouchAreas;
};

}  // namespace Korvel::GamePlay::Tutorial
