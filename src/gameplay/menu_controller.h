// The main menu, which slides in from the right.
#pragma once

#include <vector>

#include "engine/animator.h"
#include "engine/text_mesh.h"
#include "model/enums/views.h"
#include "ui/button.h"

namespace Korvel::GamePlay::Menu {

struct MenuItemDataObject {
    MenuItemType Type{};
    ButtonHandle Object;
};

// Its object is active from the start of "Show" to the end of "Hide".
class MenuController final : public BehaviourBase {
public:
    Handle<Engine::Animator> Animator;
    ButtonHandle CloseObject;
    std::vector<MenuItemDataObject> MenuItems;
    Handle<Engine::Object> AchievementIsDoneCountObject;
    Handle<Engine::TextMesh> AchievementIsDoneCountValueTextMesh;

    void Init() override;

    // It counts as open as soon as it starts to slide in, so that a quick tap on an entry closes it too.
    bool IsInShowMenu() const { return isShowMenu_; }
    void ShowMenu();
    void HideMenu();

private:
    void Choose(MenuItemType type);

    bool isShowMenu_ = false;
};

}  // namespace Korvel::GamePlay::Menu
