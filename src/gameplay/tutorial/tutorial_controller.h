// Placeholder.
#pragma once

#include "core/kit/behaviour_base.h"
#include "model/enums.h"

namespace Korvel::GamePlay::Tutorial {

class TutorialController : public BehaviourBase {
public:
    bool IsInTutorial() const { return false; }
    bool GetIsActiveForDisplayByType(TutorialViewType) const { return false; }
};

}  // namespace Korvel::GamePlay::Tutorial
