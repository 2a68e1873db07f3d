// Whether the tutorial is switched on, and which of its steps have been shown.
#pragma once

#include "model/enums/tutorial.h"
#include "model/records/data_object.h"
#include "model/tutorial_flags.h"
#include "model/updates.h"

namespace Korvel::DataObject {

struct Tutorial : DataObjectBase {
#define KORVEL_FIELD(updateName, Field) bool Field = false;
    KORVEL_TUTORIAL_FLAGS(KORVEL_FIELD)
#undef KORVEL_FIELD

    using Flag = bool Tutorial::*;

    // The flag that says that the step has been shown; null for a value that is no step.
    static Flag FlagOf(TutorialViewType step);
    // The update that gives the step's flag this value and leaves every other flag as it is.
    static TutorialUpdate FlagUpdate(TutorialViewType step, bool isDisplay);
    bool GetIsDisplayByType(TutorialViewType viewType) const;
};

}  // namespace Korvel::DataObject
