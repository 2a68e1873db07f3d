// The look of the notification ticker.
#include <functional>

#include "engine/animator.h"
#include "gameplay/notification/achievement_controller.h"
#include "gameplay/notification/notification.h"
#include "scenes/shell.h"

namespace Korvel::Scenes {
namespace {

namespace Ticker = GamePlay::InternalNotification;
using Part = Handle<Engine::Object>;

// Builds a notification bar whose moving parts are posed by a function of one number, from 0 for
// hidden or closed to 1 for shown or open. ShowsAndHides turns such a function into two clips,
// once for the line of text and once for the panel around it. AddTicker builds the tree first,
// which fills the handles, and only then hands them to the panel's pose.
constexpr float BarHeight = 72;

// Gives a node the clips "Show" and "Hide", which take a pose from 0 to 1 and back.
void ShowsAndHides(const Node& node, const std::function<void(float)>& pose) {
    auto& clips = node.Add<Engine::Animator>().Clips;
    // Each clip keeps its own copy of pose and runs long after the builder has returned, so a pose
    // must capture by value. A reference to a local would dangle.
    clips["Show"] = {Metrics::EaseSeconds, [pose](Engine::Animator&, float t) { pose(Engine::EaseOut(t)); }};
    clips["Hide"] = {Metrics::EaseSeconds, [pose](Engine::Animator&, float t) { pose(1 - Engine::EaseOut(t)); }};
    // Sets the pose at once, so that the node looks right before any clip has played. The node
    // must already carry its AnimatedPart: RowText for the line, Row for the panel.
    pose(node->Get<Ticker::AnimatedPart>()->IsShow() ? 1 : 0);
}

Node Line(Ticker::Notification& ticker, Part& number) {
    const Node line = Row().Gap(8);
    auto& text = line.Add<Ticker::RowText>();
    ticker.RowTextObject = text;
    ShowsAndHides(line, [object = Part(*line)](float shown) { object->SetOpacity(shown); });
    return line.Holds({
        Text(text.NumberTextMesh, Styles::Title).Named("Number").Colored(Colors::Gold).Bind(number),
        Text(text.TitleTextMesh, Styles::Note).Named("Text").Colored(Colors::White).Lines(2).Grow(),
    });
}

}  // namespace

// The line rests in the bar. Opening lifts it onto a panel above the bar and uncovers the bar's title.
void AddTicker(Shell& shell) {
    shell.TickerLayer.Add<Ticker::AchievementController>();
    const Node bar("Ticker");
    auto& ticker = bar.Add<Ticker::Notification>();

    Part ground;
    Part number;
    Part title;
    Part arrow;
    const Node panel = Stack({Line(ticker, number)}).Named("Line").Touchable().Pad(16, 0).Bind(ticker.LineTouchArea);
    ticker.RowObject = panel.Add<Ticker::Row>();
    const Node drawer = Node().Floating().Fill(Colors::Dusk, {Metrics::CardCorner, 0}).Bind(ground);
    // Drawer and panel share this node, so that opening can lift them as one.
    const Node lifted = Stack({drawer, panel});
    const Node sign = Picture("art/up", 26).Colored(Colors::NightMuted).Bind(arrow);
    const Node count = Badge(ticker.UnReadCountTextMesh).Bind(ticker.UnReadObject);

    bar.AsRow()
        .Gap(0)
        .Height(BarHeight)
        .Pad({.Right = Metrics::Margin})
        .Fill(Colors::Night)
        .Holds({
            Picture("emoji/bell", 36),
            Stack(
                {Stack({Label("پیغام‌ها", Styles::Title).Colored(Colors::NightMuted)}).Pad(16, 0).Bind(title),
                 lifted})
                .Height(BarHeight)
                .Grow(),
            Pressable("Open", ticker.OpenButtonObject,
                      Row({count, sign})
                          .Gap(10)
                          .Justify(Align::End)
                          .Pad({.Left = Metrics::Margin})
                          .Width(104)
                          .Height(BarHeight)),
        });
    // Copies the handles, so it has to follow the tree that binds them. Half open, at 0.5, the
    // line is 36 units up, the drawer and the title are at half opacity and the arrow has turned
    // by 90 degrees.
    ShowsAndHides(panel, [=, line = Part(*lifted)](float open) {
        line->SetOffset({0, -BarHeight * open});
        ground->SetOpacity(open);
        // The number is switched and not faded by this pose: it is there as soon as the panel
        // starts to open and goes only when it is fully closed.
        number->SetActive(open > 0);
        title->SetActive(open > 0);
        title->SetOpacity(open);
        arrow->SetRotation(180 * open);
    });
    shell.TickerLayer.Holds({bar.Inactive().Bind(shell.Views.InternalNotificationNotificationObject)});
}

}  // namespace Korvel::Scenes
