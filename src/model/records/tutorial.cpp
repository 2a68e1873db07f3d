// Whether the tutorial is switched on, and which of its steps have been shown.
#include "model/records/tutorial.h"

#include <string_view>
#include <unordered_map>

namespace Korvel::DataObject {

Tutorial::Flag Tutorial::FlagOf(TutorialViewType step) {
    // Every step but this one has a flag that is named after it.
    if (step == TutorialViewType::SelectPlayerResidenceType) return &Tutorial::IsDisplaySelectPlayerResidenceCategory;

#define KORVEL_NAMED_FLAG(updateName, Field) {#Field, &Tutorial::Field},
    static const std::unordered_map<std::string_view, Flag> flags = {KORVEL_TUTORIAL_FLAGS(KORVEL_NAMED_FLAG)};
#undef KORVEL_NAMED_FLAG
    const auto found = flags.find("IsDisplay" + EnumHelper::GetEnumName(step));
    return found == flags.end() ? nullptr : found->second;
}

TutorialUpdate Tutorial::FlagUpdate(TutorialViewType step, bool isDisplay) {
    const Flag flag = FlagOf(step);
    TutorialUpdate update;
#define KORVEL_SET_FLAG(updateName, Field) \
    if (flag == &Tutorial::Field) update.updateName = isDisplay;
    KORVEL_TUTORIAL_FLAGS(KORVEL_SET_FLAG)
#undef KORVEL_SET_FLAG
    return update;
}

bool Tutorial::GetIsDisplayByType(TutorialViewType viewType) const {
    const Flag flag = FlagOf(viewType);
    return flag && this->*flag;
}

}  // namespace Korvel::DataObject
