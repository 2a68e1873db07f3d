// The pickers of the profile editor. They store nothing: their owner reads the selection.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/text_mesh.h"
#include "kit/enum_helper.h"
#include "kit/fa.h"
#include "model/enums/games.h"
#include "model/enums/places.h"
#include "ui/button.h"

namespace Korvel::GamePlay {

// Steps through the described values of an enumeration, wrapping round at both ends.
template <class Enum>
class EnumPicker final : public BehaviourBase {
public:
    // Raised for every selection, also one that the owner makes.
    Signal<> OnSelecyedChange;
    Handle<Engine::TextMesh> ValueTextMesh;
    ButtonHandle LeftButtonObject, RightButtonObject;

    EnumPicker() { std::ranges::sort(values_); }

    void Init() override {
        RightButtonObject->OnAction.Subscribe(this, [this] { SelectedChange(selectedIndex_ + 1); });
        LeftButtonObject->OnAction.Subscribe(this, [this] { SelectedChange(selectedIndex_ - 1); });
        Show();
    }

    Enum Selected() const { return values_[selectedIndex_]; }
    // An unknown value selects the first.
    void Select(Enum value) { SelectedChange(static_cast<int>(std::ranges::find(values_, value) - values_.begin())); }

private:
    void SelectedChange(int newIndex) {
        const int count = static_cast<int>(values_.size());
        selectedIndex_ = (newIndex + count) % count;
        Show();
        OnSelecyedChange();
    }
    void Show() { ValueTextMesh->SetText(Fa::ToFaString(EnumHelper::GetEnumDescription(Selected()))); }

    std::vector<Enum> values_ = EnumHelper::GetEnums<Enum>();
    int selectedIndex_ = 0;
};

using Gender = EnumPicker<GenderType>;
using State = EnumPicker<IranState>;

// A date of the solar calendar as three independent counters.
class Birthday final : public BehaviourBase {
public:
    // Wraps round between its bounds.
    struct Counter {
        int Min = 0;
        int Max = 0;
        int Selected = 0;
        Handle<Engine::TextMesh> TextMesh;
        ButtonHandle UpButtonObject, DownButtonObject;

        void Select(int value);
    };

    Counter Year{.Min = 1300, .Max = 1410, .Selected = 1360};
    Counter Month{.Min = 1, .Max = 12, .Selected = 1};
    Counter Day{.Min = 1, .Max = 31, .Selected = 1};

    void Init() override;
};

}  // namespace Korvel::GamePlay
