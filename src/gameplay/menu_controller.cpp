// Opens and closes the menu and passes its entries on.
#include "gameplay/menu_controller.h"

#include <string>

#include "app/main.h"
#include "gameplay/view_controller.h"

namespace Korvel::GamePlay::Menu {

// Runs the menu from one flag, which changes before the slide starts and makes a repeated show or
// hide do nothing. The touch lock is therefore taken once per opening and lifted once per closing.
void MenuController::Init() {
    CloseObject->OnAction.Subscribe(this, &MenuController::HideMenu);
    for (const MenuItemDataObject& item : MenuItems) {
        item.Object->OnAction.Subscribe(this, [this, type = item.Type] { Choose(type); });
    }
    // Runs after either animation and follows the flag, so the object stays active after "Show"
    // and is switched off after "Hide".
    Animator->OnCompleted.Subscribe(this, [this] { GetObject().SetActive(isShowMenu_); });
}

void MenuController::ShowMenu() {
    if (isShowMenu_) return;
    isShowMenu_ = true;
    const int rewards = Game().GetAchievementsIsDoneCount();
    AchievementIsDoneCountObject->SetActive(rewards > 0);
    AchievementIsDoneCountValueTextMesh->SetText(std::to_string(rewards));
    TouchController::Instance->DisableAllTouchWithException(*this, {GetObject()}, [this] { HideMenu(); });
    GetObject().SetActive(true);
    Animator->SetTrigger("Show");
}

void MenuController::HideMenu() {
    if (!isShowMenu_) return;
    isShowMenu_ = false;
    TouchController::Instance->ResetTouchException(*this);
    Animator->SetTrigger("Hide");
}

void MenuController::Choose(MenuItemType type) {
    // Taps that arrive while the menu slides out are ignored.
    if (!isShowMenu_) return;
    type == MenuItemType::OtherSide ? HideMenu() : Views().ShowMenuItem(type);
}

}  // namespace Korvel::GamePlay::Menu
