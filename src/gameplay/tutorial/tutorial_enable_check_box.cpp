// Stores the tutorial's switch and shows it.
#include "gameplay/tutorial/tutorial_enable_check_box.h"

#include "app/main.h"

namespace Korvel::GamePlay::Tutorial {

void TutorialEnableCheckBox::Action() {
    Game().UpdateTutorial({.isEnable = !Game().Tutorial.IsEnable});
    Refresh();
}

void TutorialEnableCheckBox::Refresh() {
    MarkObject->SetActive(!Game().Tutorial.IsEnable);
}

}  // namespace Korvel::GamePlay::Tutorial
