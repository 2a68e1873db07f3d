// The look of the main menu.
#include "gameplay/menu_controller.h"
#include "kit/farsi_text.h"
#include "scenes/shell.h"

namespace Korvel::Scenes {
namespace {

using GamePlay::Menu::MenuController;

// Builds the main menu, a panel of buttons that slides in at the right over a shade. The table of
// entries drives the grid: each row becomes a button, and its type is registered in the MenuItems
// of the MenuController, which must be on the node before that. The part of the shade beside the
// panel is one more item, OtherSide. The node starts inactive in the shell's menu layer, and the
// clips "Show" and "Hide" move shade and panel together.
struct Entry {
    MenuItemType type;
    const char* picture;
    const char* title;
};

// The order here is the order in the grid: 15 entries in three columns fill five rows. The enum
// name of the type also names the button's node.
constexpr Entry Entries[] = {
    {MenuItemType::Home, "emoji/house", "خانه"},
    {MenuItemType::Profile, "emoji/bust-in-silhouette", "پروفایل"},
    {MenuItemType::EmployeeList, "emoji/briefcase", "شغل‌ها"},
    {MenuItemType::Business, "emoji/factory", "بیزینس‌ها"},
    {MenuItemType::Education, "emoji/graduation-cap", "مدارک"},
    {MenuItemType::Assets, "emoji/automobile", "دارایی‌ها"},
    {MenuItemType::PlayerResidence, "emoji/hotel", "محل سکونت"},
    {MenuItemType::Banks, "emoji/bank", "بانک‌ها"},
    {MenuItemType::Adventure, "emoji/airplane", "ماجراجویی"},
    {MenuItemType::Achievement, "emoji/trophy", "مأموریت‌ها"},
    {MenuItemType::RichestPlayer, "emoji/crown", "پولدارترین‌ها"},
    {MenuItemType::DailyChance, "emoji/ferris-wheel", "شانس امروز"},
    {MenuItemType::Store, "emoji/shopping-cart", "فروشگاه"},
    {MenuItemType::Setting, "emoji/gear", "تنظیمات"},
    {MenuItemType::Exit, "emoji/door", "خروج"},
};

// Shared by the panel, the blank node that keeps its place in the shade's row, and the length of
// the slide. They must agree, or a hidden panel would not be moved by its full width.
constexpr float PanelWidth = 540;

Node EntryButton(MenuController& menu, const Entry& entry) {
    // The item comes first, because the button is built with the handle inside it.
    ButtonHandle& button = menu.MenuItems.emplace_back(GamePlay::Menu::MenuItemDataObject{entry.type}).Object;
    Node node = Button(std::string(EnumHelper::GetEnumName(entry.type)), button, Looks::White,
                       {Column({Picture(entry.picture, 80), Label(entry.title, Looks::White.Style())}).Gap(10)})
                    .Height(172);
    if (entry.type == MenuItemType::Achievement) {
        node.Holds({Badge(menu.AchievementIsDoneCountValueTextMesh)
                        .Floating()
                        .AtLeft()
                        .AtTop()
                        .Offset(10, 10)
                        .Bind(menu.AchievementIsDoneCountObject)});
    }
    return node;
}

// With shown at 0 the shade is clear and the panel 540 off its place; at 0.5 the offset is 270, at
// 1 it is 0. Hiding runs the same curve downwards. The handles are captured by value, since the
// caller's locals are gone when the clip plays.
Engine::Animator::Clip Slide(const Handle<Engine::Object>& shade, const Handle<Engine::Object>& panel, bool isIn) {
    return {Metrics::EaseSeconds, [=](Engine::Animator&, float t) {
                const float shown = isIn ? Engine::EaseOut(t) : 1 - Engine::EaseOut(t);
                shade->SetOpacity(shown);
                panel->SetOffset({PanelWidth * (1 - shown), 0});
            }};
}

}  // namespace

void AddMenu(Shell& shell) {
    const Node node = Node("Menu").Inactive();
    auto& menu = node.Add<MenuController>();
    shell.Views.MenuControllerObject = menu;

    const Node entries = Grid(3).Gap(16);
    for (const Entry& entry : Entries) entries.Holds({EntryButton(menu, entry)});
    ButtonHandle& otherSide =
        menu.MenuItems.emplace_back(GamePlay::Menu::MenuItemDataObject{MenuItemType::OtherSide}).Object;

    Handle<Engine::Object> shade;
    Handle<Engine::Object> panel;
    node.Holds({
        Row({Node().Width(PanelWidth), Pressable("OtherSide", otherSide, Spacer().AlignY(Align::Stretch))})
            .Gap(0)
            .Fill(Colors::Shade)
            .Touchable()
            .Bind(shade),
        Column({
                   Row({
                           Label(Resources::FarsiText::Velmora, Styles::Display).Colored(Colors::White).Grow(),
                           IconButton("Close", menu.CloseObject, Looks::Night, "art/close"),
                       })
                       .Height(128)
                       .Pad({0, 24, 0, 12})
                       .Fill(Colors::Dusk),
                   Column({ScrollArea({entries})}).Pad(Metrics::Margin).Grow(),
               })
            .Gap(0)
            .Width(PanelWidth)
            .AtRight()
            .Fill(Colors::Paper)
            .Touchable()
            .Bind(panel),
    });

    // Slide copies both handles, so the clips are made after Bind has set them; made earlier, they
    // would keep empty ones.
    menu.Animator = node.Add<Engine::Animator>();
    menu.Animator->Clips = {{"Show", Slide(shade, panel, true)}, {"Hide", Slide(shade, panel, false)}};
    shell.MenuLayer.Holds({node});
}

}  // namespace Korvel::Scenes
