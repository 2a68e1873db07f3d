// The look of the status bar.
#include "gameplay/ui_controller.h"
#include "scenes/shell.h"

namespace Korvel::Scenes {
namespace {

using GamePlay::UI::UIController;

// Builds the status bar from small functions that each make one part and pass fields of the
// UIController to the widgets, so that the controller can reach what it has to change.
// AddStatusBar adds the controller before anything else, since the parts take a reference to it,
// and then sets them out in two rows. The finished bar starts inactive and is bound to
// StatusObject.
constexpr TextStyle Count{.Size = 24, .Weight = Engine::FontWeight::Bold, .Color = Colors::White, .MinSize = 15};
constexpr TextStyle Caption{.Size = 20, .Color = Colors::NightMuted, .MinSize = 15};

// Returns the button's node, so that a caller can hang more on it, as Gold does with its chip and
// Country with its badge.
Node Counter(std::string name, ButtonHandle& button, const Node& picture, const Node& count) {
    // Has to come before the padding is set, which reaches the caption through the same button
    // handle.
    Node counter = Button(std::move(name), button, Looks::Night, {picture, count}).Height(Metrics::TouchSize);
    // Room all round, so that a count in two lines keeps clear of the edges too.
    button->CaptionObject->EditLayout().Padding = {.Top = 8, .Right = 10, .Bottom = 8, .Left = 10};
    return counter;
}

// Makes the nickname, the level and the progress bar one single button. In the upper row only the
// nickname grows, so it takes the width that the level leaves.
Node Identity(UIController& bar) {
    const Node level = Row({Label("سطح", Count), Text(bar.LevelTextMesh, Count)}).Gap(6);
    // A copy of Count with more give: it may break into two lines and shrink to 9, where the
    // counts stop at 15.
    TextStyle nickname = Count;
    nickname.MaxLines = 2;
    nickname.MinSize = 9;
    level->SetMuted(Colors::Gold);
    // The level and the bar under it have an animator each, so that one can pulse without the
    // other.
    return Pressable("Level", bar.LevelInfoButtonObject,
                     Column({
                         Row({Text(bar.PlayerNicknameTextMesh, nickname).Height(38).Named("Nickname").Grow(),
                              Pulsing(level, bar.LevelValueAnimator)})
                             .Gap(8),
                         Pulsing(ProgressBar(bar.LevelProgressObject, Colors::Gold, Colors::NightTrack).Height(14),
                                 bar.LevelProgressValueSpriteAnimator, 0.06f),
                     }))
        .Gap(4)
        .Justify(Align::Centre)
        .MinHeight(Metrics::TouchSize)
        // Room for a short nickname beside the level. A longer one shrinks into it, so that at the narrowest column
        // an event's long name still has its line beside it.
        .MinWidth(120)
        .Grow();
}

Node Gold(UIController& bar) {
    // Needed only inside this function: Bind fills it when the chip is made, and Appearance takes
    // it for the clip. The chip therefore has to be built before the clip.
    Handle<Engine::Object> change;
    const Node gold =
        Counter("Gold", bar.GoldButtonObject, Picture("emoji/coin", 36), Text(bar.GoldCountTextMesh, Count));
    gold.Holds({
        Stack({Chip({Text(bar.GoldCountChangeValueTextMesh, Styles::Title)}, Colors::Gold).Pad(4, 0)})
            .Named("Change")
            .Floating()
            .Inactive()
            .Bind(change),
    });
    // The animator sits on the node of the whole counter and not on the coin picture, while its
    // clip works on the chip.
    bar.GoldIconAnimator = gold.Add<Engine::Animator>();
    bar.GoldIconAnimator->Clips["Play"] = Appearance(change, 1.2f);
    return gold.MinWidth(100);
}

// Has the same shape as the other counters, but with a flag whose sprite the controller can
// change, a text that may hold a name, and a badge for unread items.
Node Country(UIController& bar) {
    bar.DefaultEventFlagImageSprite = "emoji/party-popper";
    const Node flag = Node().Size(36);
    // The second argument is the rounding of the corners, the one that Banner in the event list
    // sets to 0.18 for its thumbnail.
    bar.CountryFlagSpriteRenderer = flag.Add<Engine::Sprite>("", 0.5f);
    // An event's name keeps to one line: broken in two at the narrowest column, its words came out far smaller. It
    // shrinks a little further than a count, so that a rich player's counts beside it keep their room too.
    TextStyle code = Count;
    code.MinSize = 14;
    code.Alignment = Align::Centre;
    // The badge belongs to the button's node, so it moves and hides with it. Its offset of -10
    // lifts it past the top edge.
    return Counter("Country", bar.CountryButtonObject, flag, Text(bar.CountryCodeTextMesh, code))
        .Holds({
            Badge(bar.CountryUnreadCountTextMesh)
                .Floating()
                .AtLeft()
                .AtTop()
                .Offset(-8, -10)
                .Bind(bar.CountryUnreadObject),
        });
}

// The amount may shrink to 20, but its line keeps a height of 48, so the unit under it stays in
// place whatever the length of the number.
Node Cash(UIController& bar) {
    TextStyle amount = Styles::Display;
    amount.MinSize = 20;
    return Column({
                      Text(bar.CashTextMesh, amount).Colored(Colors::White).Height(48),
                      Text(bar.CashUnitTextMesh, Caption).Colored(Colors::White),
                  })
        .Named("Cash")
        .Gap(0)
        .MinWidth(112)
        .Grow();
}

Node Capacity(UIController& bar) {
    // The red "Full" node is a child of the green bar, so it pulses together with it. It starts
    // inactive and has an object of its own, which lets the controller show it without touching
    // the bar's progress.
    return Pressable("Capacity", bar.KorvelSafeCapacityInfoButtonObject,
                     Column({
                         Row({Label("ظرفیت", Caption), Text(bar.KorvelSafeCapacityTextMesh, Caption).Grow()}).Gap(5),
                         Pulsing(ProgressBar(bar.KorvelSafeCapacityProgressObject, Colors::Green, Colors::NightTrack)
                                     .Height(14)
                                     .Holds({
                                         Node("Full")
                                             .Fill(Colors::Red, Metrics::Round)
                                             .Inactive()
                                             .Bind(bar.KorvelSafeCapacityFullObject),
                                     }),
                                 bar.KorvelSafeCapacityShadowAnimator, 0.06f),
                     }))
        .Gap(6)
        .Justify(Align::Centre)
        .MinHeight(Metrics::TouchSize)
        .MinWidth(136)
        .Grow();
}

}  // namespace

void AddStatusBar(Shell& shell) {
    auto& bar = shell.StatusLayer.Add<UIController>();
    // Lets code that has the shell's views find the controller without searching the status layer.
    shell.Views.UIControllerObject = bar;
    const Node avatar = Stack({Picture({}, 50).Bind(bar.PlayerAvatarSpriteRenderer)})
                            .Size(Metrics::TouchSize)
                            .Fill(Colors::Mist, Metrics::Round);

    // In the upper row only Identity grows. In the lower one Cash and Capacity share the spare
    // width, with minimums of 112 and 136, and the two counters keep the width they need. A longer
    // count thus takes its room from those two. Home starts inactive, so the bar first opens with
    // Menu followed by the profile.
    shell.StatusLayer.Holds(
        {Column({
                    Row({
                            IconButton("Menu", bar.MenuButtonObject, Looks::Night, "art/menu").Size(Metrics::TouchSize),
                            IconButton("Home", bar.HomeButtonObject, Looks::Night, "emoji/house")
                                .Size(Metrics::TouchSize)
                                .Inactive(),
                            Pressable("Profile", bar.ProfileButtonObject, avatar),
                            Identity(bar),
                            Gold(bar),
                            Country(bar),
                        })
                        .Gap(10),
                    Row({
                            Picture("emoji/money-bag", Metrics::TouchSize),
                            Cash(bar),
                            Capacity(bar),
                            Counter("PaperCash", bar.PaperKorvelButtonObject, Picture("emoji/scroll", 32),
                                    Text(bar.PaperKorvelCountTextMesh, Count)),
                            Counter("GoodGrade", bar.GoodGradeButtonObject, Picture("emoji/sports-medal", 32),
                                    Text(bar.GoodGradeCountTextMesh, Count)),
                        })
                        .Gap(10)
                        .Height(80),
                })
             .Named("Status")
             .Pad(Metrics::Margin, 18)
             .Fill(Colors::Night, {0, Metrics::FrameCorner})
             .Inactive()
             .Bind(bar.StatusObject)});
}

}  // namespace Korvel::Scenes
