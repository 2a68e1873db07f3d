// A strip of headers that switches between panels.
#pragma once

#include <optional>
#include <vector>

#include "kit/behaviour_base.h"

namespace Korvel::GamePlay {

struct TabItem {
    int Index = 0;
    Handle<Engine::TouchArea> HeaderTouchArea;
    // The title, which is muted while the tab is not selected.
    Handle<Engine::Object> HeaderTitleObject;
    Handle<Engine::Object> HeaderDefaultBackgroundObject;
    Handle<Engine::Object> HeaderSelectedBackgroundObject;
    Handle<Engine::Object> ContentObject;
};

class Tab : public BehaviourBase {
public:
    // Carries the chosen index; raised on every selection, also of the open tab.
    Signal<int> OnChangeTabItem;
    // Raised before that when it is the player who chose.
    Signal<int> OnHeaderTouched;

    std::vector<TabItem> TabItems;
    int DefaultTabItemIndex = 0;
    Engine::Color DefaultTitleColor;

    int SelectedIndex() const { return selectedIndex_.value_or(DefaultTabItemIndex); }
    void ShowTabItemByIndex(int index);

    void Touched2D(Engine::TouchArea& collider, Engine::TouchPhase touchPhase, Engine::Vec2 touchPosition) override;

private:
    void FirstFrame() override;

    std::optional<int> selectedIndex_;
};

}  // namespace Korvel::GamePlay
