// Fills and selects the choices of a radio group.
#include "ui/radio_button.h"

#include <algorithm>
#include <utility>

#include "app/audio_controller.h"
#include "kit/touch_controller.h"

namespace Korvel {

// A touched item does not mark itself but reports to its group, whose OnSelected plays the sound,
// selects the item and raises OnChanged. Fill and SelectValue go straight to Select, so a choice
// made by code raises no signal. Select sets the chosen item and all the points together, which
// keeps the two in step.
void RadioButtonItem::FirstFrame() {
    TouchController::Instance->Register({GetObject().Get<Engine::TouchArea>(), this});
}

void RadioButtonItem::Fill(Korvel::RadioButtonItemDataObject record) {
    RadioButtonItemDataObject = std::move(record);
    TitleTextMesh->SetText(RadioButtonItemDataObject.Title);
    // Items are used again for new records, so a tick or cross from an earlier DisplayStatus has
    // to go.
    StatusTickObject->SetActive(false);
    StatusCrossObject->SetActive(false);
}

void RadioButtonItem::DisplayStatus(bool isTick) {
    StatusTickObject->SetActive(isTick);
    StatusCrossObject->SetActive(!isTick);
}

void RadioButtonItem::Touched2D(Engine::TouchArea&, Engine::TouchPhase touchPhase, Engine::Vec2) {
    if (touchPhase == Engine::TouchPhase::Began) RadioButtonObject->OnSelected(*this);
}

void RadioButton::Fill(const std::vector<RadioButtonItemDataObject>& records) {
    for (std::size_t i = 0; i < RadioButtonItems.size(); ++i) {
        // With four items and three records, the fourth is hidden and keeps its former record.
        RadioButtonItems[i]->GetObject().SetActive(i < records.size());
        if (i < records.size()) RadioButtonItems[i]->Fill(records[i]);
    }
    Select(nullptr);
}

void RadioButton::OnSelected(RadioButtonItem& item) {
    AudioController::Instance->PlayRadioButton();
    // The choice is in place before OnChanged, so listeners can read it from
    // SelectedRadioButtonItem.
    Select(item);
    OnChanged();
}

void RadioButton::SelectValue(int value) {
    // If several items share the value, the first one is chosen.
    const auto found = std::ranges::find(RadioButtonItems, value, [](const auto& item) { return item->Value; });
    Select(found == RadioButtonItems.end() ? nullptr : *found);
}

void RadioButton::Select(const Handle<RadioButtonItem>& chosen) {
    SelectedRadioButtonItem = chosen;
    for (const auto& item : RadioButtonItems) item->PointObject->SetActive(item == chosen);
}

}  // namespace Korvel
