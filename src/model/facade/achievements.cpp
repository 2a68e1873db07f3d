// The catalogue's achievements joined with the player's progress, which is the same in every country and event.
#include <algorithm>

#include "model/catalogue/editor_data_object_controller.h"
#include "model/facade/data_object_controller.h"
#include "model/facade/helpers.h"
#include "model/stores/save_store.h"
#include "platform/failures.h"

namespace Korvel::DataObject {

// Each level takes its flags from the stored row with the same achievement id and level number. A
// level without a row keeps the values it has from the catalogue.
std::vector<AchievementPtr> DataObjectController::GetAllAchievements() const {
    const auto rows = saveStore_->GetAllPlayerAchievementLevels();
    auto achievements = catalogue_.GetAllAchievements();
    for (const auto& achievement : achievements) {
        for (const auto& level : achievement->AchievementLevels) {
            // Must be set before the search below, which compares it; the watcher also saves
            // levels under this id.
            level->AchievementId = achievement->AchievementId;
            const auto stored = FirstWhere(rows, [&](const AchievementLevelPtr& row) {
                return row->AchievementId == level->AchievementId && row->Level == level->Level;
            });
            if (!stored) continue;
            level->IsDone = stored->IsDone;
            level->IsTakeGold = stored->IsTakeGold;
        }
    }
    return achievements;
}

// Null when no achievement has the type, which the watcher checks for. Each call repeats the whole
// join, so progress is read anew.
AchievementPtr DataObjectController::GetAchievementByType(AchievementType type) const {
    return FirstWhere(GetAllAchievements(), [&](const AchievementPtr& each) { return each->Type == type; });
}

// Counts achievements, not levels: one adds at most 1, and only while its current level is done
// with the gold not yet taken.
int DataObjectController::GetAchievementsIsDoneCount() {
    // Runs before the list is read, so that a level completed by this check is already in the
    // count.
    CheckCompletedAchievement();
    return static_cast<int>(std::ranges::count_if(GetAllAchievements(), [](const AchievementPtr& achievement) {
        const auto level = achievement->CurrentAchievementLevel();
        return level->IsDone && !level->IsTakeGold;
    }));
}

// Finds a licence the player already holds, without waiting for a degree event. The signal goes
// out on every call while the licence is held, so its receiver must tolerate repeats.
void DataObjectController::CheckCompletedAchievement() {
    Platform::Guarded([this] {
        if (std::ranges::any_of(GetAllPlayerEducations(CountryType::Iran), IsCarDrivingLicence)) {
            OnAchievementLevelReached(AchievementType::RequestNationalCard, DrivingLicenceLevel);
        }
    });
}

void DataObjectController::InsertPlayerAchievementLevel(int achievementId, int level,
                                                        const AchievementLevelUpdate& flags) {
    saveStore_->InsertPlayerAchievementLevel(achievementId, level, flags);
}

void DataObjectController::UpdatePlayerAchievementLevel(int achievementId, int level,
                                                        const AchievementLevelUpdate& flags) {
    saveStore_->UpdatePlayerAchievementLevel(achievementId, level, flags);
}

// The watcher stores a completed level through this call and raises its own signal afterwards;
// calling it directly announces nothing.
void DataObjectController::SavePlayerAchievementLevel(int achievementId, int level,
                                                      const AchievementLevelUpdate& flags) {
    saveStore_->SavePlayerAchievementLevel(achievementId, level, flags);
}

}  // namespace Korvel::DataObject
