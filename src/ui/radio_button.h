// A group of choices of which the player picks one.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/text_mesh.h"
#include "kit/behaviour_base.h"

namespace Korvel {

struct RadioButtonItemDataObject {
    // Already shaped.
    std::string Title;
    // Whatever the owner wants back with the choice.
    std::any Object;
};

class RadioButton;

class RadioButtonItem : public BehaviourBase {
public:
    Handle<RadioButton> RadioButtonObject;
    Handle<Engine::Object> PointObject;
    Handle<Engine::TextMesh> TitleTextMesh;
    Handle<Engine::Object> StatusTickObject;
    Handle<Engine::Object> StatusCrossObject;
    int Value = 0;
    Korvel::RadioButtonItemDataObject RadioButtonItemDataObject;

    void Fill(Korvel::RadioButtonItemDataObject record);
    void DisplayStatus(bool isTick);

    void Touched2D(Engine::TouchArea& collider, Engine::TouchPhase touchPhase, Engine::Vec2 touchPosition) override;

private:
    void FirstFrame() override;
};

class RadioButton : public BehaviourBase {
public:
    // Raised when the player picks an item.
    Signal<> OnChanged;
    std::vector<Handle<RadioButtonItem>> RadioButtonItems;
    Handle<RadioButtonItem> SelectedRadioButtonItem;

    // Gives item i record i and clears the choice. Items without a record are hidden, spare records ignored.
    void Fill(const std::vector<RadioButtonItemDataObject>& records);
    void OnSelected(RadioButtonItem& item);
    // Chooses the item of that Value, or none, without a sound.
    void SelectValue(int value);

private:
    void Select(const Handle<RadioButtonItem>& chosen);
};

}  // namespace Korvel
