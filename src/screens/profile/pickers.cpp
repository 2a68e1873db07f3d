// The counters of the birth-date picker.
#include "screens/profile/pickers.h"

#include <fmt/format.h>

namespace Korvel::GamePlay {

// Steps the year, month and day separately, each wrapping at its own bounds: for months, 13
// becomes 1 and 0 becomes 12.
void Birthday::Counter::Select(int value) {
    Selected = value > Max ? Min : value < Min ? Max : value;
    TextMesh->SetText(fmt::format("{:02}", Selected));
}

void Birthday::Init() {
    for (Counter* counter : {&Year, &Month, &Day}) {
        // The pointer stays valid because the counters are members of this object.
        counter->UpButtonObject->OnAction.Subscribe(this, [counter] { counter->Select(counter->Selected + 1); });
        counter->DownButtonObject->OnAction.Subscribe(this, [counter] { counter->Select(counter->Selected - 1); });
        // Writes the starting value.
        counter->Select(counter->Selected);
    }
}

}  // namespace Korvel::GamePlay
