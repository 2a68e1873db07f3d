// Builds and draws the rows of achievements.
#include "screens/achievements/achievement_data_list_view.h"

#include <string>

namespace Korvel::GamePlay {

// Turns a list of items into rows, each made from the template, filled and then shown. A row keeps
// its item, so when its button is pressed the list can pass the row itself on through OnTakeGold
// and the listener finds the record there.
void AchievementDataListViewRow::Fill(const DataObject::AchievementDataListViewItem& item) {
    AchievementDataListViewItem = item;
    PictureSpriteRenderer->SetPicture(item.Picture);
    TitleTextMesh->SetText(item.Title);
    DescriptionTextMesh->SetText(item.Description);
    GoldCountTextMesh->SetText(std::to_string(item.GoldCount));

    const int starCount = static_cast<int>(StarObjects.size());
    // Levels count from 1 and there is a star for each, so a level past the last star means that
    // all are done. With 3 stars, level 4 is finished, while level 3 with IsDone set still has
    // gold waiting.
    const bool isFinished = item.Level > starCount;
    const bool hasGoldWaiting = item.IsDone && !isFinished;
    DoneObject->SetActive(isFinished);
    RewardObject->SetActive(!isFinished);
    StarsPanelObject->SetActive(!hasGoldWaiting);
    TakeGoldButtonObject->GetObject().SetActive(hasGoldWaiting);

    // The current level earns its star only once done: level 2 lights one star before that and two
    // after.
    const int litCount = item.IsDone ? item.Level : item.Level - 1;
    for (int i = 0; i < starCount; ++i) StarObjects[i]->SetActive(i < litCount);
}

void AchievementDataListView::Fill(const std::vector<DataObject::AchievementDataListViewItem>& items) {
    ClearRows();
    for (const auto& item : items) {
        AchievementDataListViewRow& row = AddRow(TemplateDataListViewRow);
        row.TakeGoldButtonObject->OnAction.Subscribe(&row, [this, &row] { OnTakeGold(row); });
        row.Fill(item);
        row.GetObject().SetActive(true);
    }
}

}  // namespace Korvel::GamePlay
