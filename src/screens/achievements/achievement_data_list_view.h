// The list of achievements and its rows.
#pragma once

#include <vector>

#include "engine/shapes.h"
#include "engine/text_mesh.h"
#include "model/records/list_rows.h"
#include "ui/button.h"
#include "ui/data_list_view_base.h"

namespace Korvel::GamePlay {

// An achievement at its current level.
class AchievementDataListViewRow final : public BehaviourBase {
public:
    DataObject::AchievementDataListViewItem AchievementDataListViewItem;

    Handle<Engine::Sprite> PictureSpriteRenderer;
    Handle<Engine::TextMesh> TitleTextMesh, DescriptionTextMesh, GoldCountTextMesh;
    Handle<Engine::Object> RewardObject, DoneObject, StarsPanelObject;
    // A lit star for each level.
    std::vector<Handle<Engine::Object>> StarObjects;
    ButtonHandle TakeGoldButtonObject;

    void Fill(const DataObject::AchievementDataListViewItem& item);
};

class AchievementDataListView final : public DataListViewBase {
public:
    Signal<AchievementDataListViewRow&> OnTakeGold;
    Handle<AchievementDataListViewRow> TemplateDataListViewRow;

    // Rebuilds all rows.
    void Fill(const std::vector<DataObject::AchievementDataListViewItem>& items);
};

}  // namespace Korvel::GamePlay
