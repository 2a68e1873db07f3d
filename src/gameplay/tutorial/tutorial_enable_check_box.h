// The switch that turns the tutorial off and on.
#pragma once

#include "ui/button.h"

namespace Korvel::GamePlay::Tutorial {

// Switching off does not close a step that is open.
class TutorialEnableCheckBox final : public KorvelButtonTwoPhase {
public:
    // Shown while the tutorial is off.
    Handle<Engine::Object> MarkObject;

private:
    void Enabled() override { Refresh(); }
    void Action() override;
    void Refresh();
};

}  // namespace Korvel::GamePlay::Tutorial
