// Watches the game's events for the goals of the achievements.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "engine/handle.h"
#include "engine/signal.h"
#include "model/catalogue/editor_data_object_controller.h"
#include "model/facade/data_object_controller.h"
#include "model/korvel_event_controller.h"

namespace Korvel::DataObject {

// Serves one facade, and does nothing once that is gone. The goals must outlive it.
class AchievementWatcher final : public Engine::Tracked {
public:
    using LevelTest = std::function<bool(const AchievementLevel&)>;

    AchievementWatcher(DataObjectController& game, KorvelEventController& hub,
                       const EditorDataObject::AchievementLevelValue& goals);

    // Raised once the level is stored as done.
    Engine::Signal<AchievementLevelPtr> OnLevelCompleted;

    // Completes every level of the achievement that is not done yet and passes the test.
    void CheckCompletedAchievement(AchievementType type, const LevelTest& test);

private:
    template <class Goal, class Test>
    void Check(AchievementType type, const std::vector<Goal>& goals, Test isReached);
    template <class Goal>
    void CheckEqual(AchievementType type, const std::vector<Goal>& goals, Goal value);
    void CheckAtLeast(AchievementType type, const std::vector<std::int64_t>& goals, std::int64_t value);
    void CompleteLevel(AchievementType type, int number);
    void CheckDrivingLicence(int educationId);
    std::vector<JobPtr> Jobs() const;

    Engine::Handle<DataObjectController> game_;
    // A level stays done, so the incomes that keep meeting its goal need not look it up again.
    std::set<std::pair<AchievementType, int>> reached_;
};

}  // namespace Korvel::DataObject
