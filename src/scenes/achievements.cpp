// The look of the missions page.
#include "scenes/shell.h"
#include "screens/achievements/achievement.h"

namespace Korvel::Scenes {
namespace {

using GamePlay::AchievementDataListView;
using GamePlay::AchievementDataListViewRow;

// Builds three stars in a row. In each stack a muted star lies with a second one, and only that
// second one is named and bound, so a script that switches it off leaves the muted star in its
// place. A mission with two stars earned would thus keep two bound stars active and show the third
// as muted.
Node Stars(AchievementDataListViewRow& row) {
    constexpr float size = 38;
    const Node stars = Row().Gap(2).Justify(Align::Centre).Bind(row.StarsPanelObject);
    for (const char* name : {"Star_1", "Star_2", "Star_3"}) {
        const Node unlit = Picture("emoji/star", size);
        unlit->SetMuted(Colors::Line);
        // Appends one handle per pass, so StarObjects follows the order of the names: index 0 is
        // Star_1 and index 2 is Star_3. A second call for the same row would add three more.
        stars.Holds({Stack({unlit, Picture("emoji/star", size).Named(name).Bind(row.StarObjects.emplace_back())})});
    }
    return stars;
}

Node MissionRow(Handle<AchievementDataListViewRow>& field) {
    const Node node = OnCard(Row()).Pad(16, 12).MinHeight(136);
    // The component is added before any child is built, because the texts, the picture and the
    // buttons below bind straight to its fields.
    field = node.Add<AchievementDataListViewRow>();
    AchievementDataListViewRow& row = *field;
    return node.Holds({
        Tile({}, 88).Bind(row.PictureSpriteRenderer),
        Column({
                   Text(row.TitleTextMesh, Styles::Title).Named("Title"),
                   Text(row.DescriptionTextMesh, Styles::Note).Named("Description").Lines(2),
               })
            .Gap(0)
            .Grow(),
        Column({
                   Stars(row),
                   Button("Take", row.TakeGoldButtonObject, Looks::Green, "دریافت").Height(Metrics::TouchSize),
                   Chip({Picture("emoji/coin", 28), Text(row.GoldCountTextMesh, Styles::Title)}, Colors::PaleGold)
                       .Named("Reward")
                       .Pad(8, 0)
                       .Bind(row.RewardObject),
                   Picture("emoji/check-mark-button", 40).Named("Done").Bind(row.DoneObject),
               })
            .Gap(8)
            .Width(128),
    });
}

}  // namespace

void AddAchievements(Shell& shell) {
    const Node view("Achievements");
    const Node list;
    auto& missions = list.Add<AchievementDataListView>();
    // The page script reaches the list through this handle, while the list itself gets its row
    // pattern from MissionRow, which fills TemplateDataListViewRow.
    view.Add<GamePlay::Achievement>().AchievementsDataListViewObject = missions;
    shell.AddView(GamePlayViewType::Missions,
                  view.Holds({Page({
                      ViewHeader("emoji/trophy", Label("مأموریت‌ها", Styles::Heading)),
                      DressList(list, MissionRow(missions.TemplateDataListViewRow)),
                  })}));
}

}  // namespace Korvel::Scenes
