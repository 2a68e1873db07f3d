// The missions page, where the gold of completed achievement levels is collected.
#pragma once

#include "screens/achievements/achievement_data_list_view.h"

namespace Korvel::GamePlay {

class Achievement final : public BehaviourBase {
public:
    Handle<AchievementDataListView> AchievementsDataListViewObject;

    void Init() override;

private:
    void Enabled() override;
    void FillAllAchievementsDataListView();
    void TakeGold(const AchievementDataListViewRow& row);
};

}  // namespace Korvel::GamePlay
