// The designer's tuning constants, and how records reach those of the loaded catalogue.
#include "model/records/tuning.h"

#include <algorithm>

#include "model/records/current_scope.h"
#include "model/records/periods.h"

namespace Korvel {

// Turns the catalogue's month counts into seconds through Periods, picks avatars with fallbacks,
// and selects the set of values that Tuning() and PlayerDefaults() read from.
int EditorDataObject::Player::NationalCardRequestDurationSecond() const {
    return Periods::ToSeconds(NationalCardRequestDurationMonth);
}

int EditorDataObject::Player::GetStartProgressValueSecond(Platform::DateTime requestTime,
                                                          int requestDurationMonth) const {
    return Periods::Progress(requestTime, Periods::ToSeconds(requestDurationMonth));
}

EditorDataObject::PlayerAvatarSprite EditorDataObject::DesignerValues::GetAvatar(GenderType gender,
                                                                                 std::optional<int> id) const {
    const int defaultId = Player.DefaultAvatarId(gender);
    // The requested id comes first, then the default. Without an id both are the same, and the
    // second search merely repeats the first. Only the id is matched, not the avatar's gender.
    for (const int wanted : {id.value_or(defaultId), defaultId}) {
        const auto avatar = std::ranges::find(PlayerAvatarSprites, wanted, &PlayerAvatarSprite::Id);
        if (avatar != PlayerAvatarSprites.end()) return *avatar;
    }
    return {.Id = defaultId, .GenderType = gender};
}

const EditorDataObject::DesignerValues& CurrentDesignerValues() {
    static const EditorDataObject::DesignerValues defaults;
    const auto* current = CurrentScope<const EditorDataObject::DesignerValues>::Get();
    // Returns a reference, not a copy, so values of a scoped catalogue must not be held beyond its
    // life.
    return current ? *current : defaults;
}

}  // namespace Korvel
