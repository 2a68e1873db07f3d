// Selects tabs.
#include "ui/tab.h"

#include "app/audio_controller.h"
#include "kit/touch_controller.h"

namespace Korvel::GamePlay {

// Switches panels by comparing the Index of each tab with the chosen one, so it is Index and not
// the place in TabItems that names a tab. Touches and calls from code both end in
// ShowTabItemByIndex; a touch first plays its sound and raises OnHeaderTouched. An index that no
// tab has hides every panel and is still announced.
void Tab::FirstFrame() {
    // A screen that opened on a tab of its choice keeps it.
    if (!selectedIndex_) ShowTabItemByIndex(DefaultTabItemIndex);
    for (const TabItem& item : TabItems) TouchController::Instance->Register({item.HeaderTouchArea, this});
}

void Tab::ShowTabItemByIndex(int index) {
    // Set before the signal at the end, so that its listeners already get the new index from
    // SelectedIndex.
    selectedIndex_ = index;
    for (const TabItem& item : TabItems) {
        const bool isSelected = item.Index == index;
        item.HeaderTitleObject->SetMuted(isSelected ? std::nullopt : std::optional(DefaultTitleColor));
        if (item.HeaderDefaultBackgroundObject) item.HeaderDefaultBackgroundObject->SetActive(!isSelected);
        item.HeaderSelectedBackgroundObject->SetActive(isSelected);
        item.ContentObject->SetActive(isSelected);
    }
    OnChangeTabItem(index);
}

void Tab::Touched2D(Engine::TouchArea& collider, Engine::TouchPhase touchPhase, Engine::Vec2) {
    if (touchPhase != Engine::TouchPhase::Began) return;
    for (const TabItem& item : TabItems) {
        if (item.HeaderTouchArea.Get() != &collider) continue;
        AudioController::Instance->PlayButtonPressed();
        OnHeaderTouched(item.Index);
        ShowTabItemByIndex(item.Index);
    }
}

}  // namespace Korvel::GamePlay
