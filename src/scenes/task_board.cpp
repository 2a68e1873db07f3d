// The look of the task board and its rows.
#include "gameplay/tasks/tasks.h"
#include "scenes/shell.h"

namespace Korvel::Scenes {
namespace {

using Effect = Handle<Engine::ParticleSystem>;

// Builds the task board: two tabs, incomes and operations, each with a list, a template row and a
// note for when it is empty. The row functions put the row's script on a card and then pass the
// script's fields to the widgets, and both kinds of row get their timer and collect button from
// TimerOrCollect. TaskBoard makes the particle effects once and gives the rows handles to them.
constexpr float ButtonGap = 10;

// A caption that names an amount, small enough for two lines on a button.
TextStyle Compact(const ButtonLook& look, int maxLines) {
    // Starts from the look's own style, so that whatever else suits the button stays, and changes
    // only the size and the number of lines.
    TextStyle style = look.Style();
    style.Size = 20;
    style.MaxLines = maxLines;
    return style;
}

// The timer with what belongs beside it, and the collect button that takes their place.
Node TimerOrCollect(GamePlay::TaskListViewRow& row, const TextStyle& collect, const Nodes& besideTimer = {}) {
    // Takes the script as a plain TaskListViewRow, so that income and operation rows can both use
    // it.
    const Nodes caption{Text(row.ProgressCompleteTitleTextMesh, collect).Grow()};
    // The two lie in one stack, each bound to an object of its own, and the collect button starts
    // inactive, so a row first shows its timer. What is passed in besideTimer sits in the timer's
    // row and so comes and goes with it.
    return Stack({
        Row({TimerBar(row.ProgressObject).Grow()}).Holds(besideTimer).Gap(ButtonGap).Bind(row.ProgressPanelObject),
        Button("Collect", row.ProgressCompleteButtonObject, Looks::Green, caption)
            .Inactive()
            .Bind(row.ProgressCompleteObject),
    });
}

// Its touch area is taller than its one line of text.
Node ExperienceButton(GamePlay::IncomeTaskListViewRow& row) {
    // The floating node at the end is the real button. It lies over the label, the amount and the
    // icon, so a touch on any of them counts, while the row itself stays as low as its text.
    return Row({
                   Label("تجربه", Styles::Note),
                   Text(row.ExperienceTextMesh, Styles::Money).Colored(Colors::Blue),
                   Picture("emoji/information", 22),
                   Pressable("Experience", row.ExperienceButtonObject, Node().Floating().Height(Metrics::TouchSize)),
               })
        .Gap(6);
}

Node LevelUpButton(GamePlay::IncomeTaskListViewRow& row) {
    // A picture takes no text style, so the arrow is given the caption's colour by hand to match
    // the amount.
    const Nodes caption{Picture("art/up", 20).Colored(Looks::Blue.Caption),
                        Text(row.ExperienceLevelUpValueTextMesh, Compact(Looks::Blue, 1)).Grow()};
    // The width is fixed, so a longer amount does not squeeze the timer next to it.
    return Button("LevelUp", row.ExperienceLevelUpButtonObject, Looks::Blue, caption)
        .Width(196)
        .Height(Metrics::ButtonHeight);
}

Node IncomeRow(const Effect& coins, const Effect& stars) {
    const Node card = Card();
    auto& row = card.Add<GamePlay::IncomeTaskListViewRow>();
    row.CollectParticleSystem = coins;
    row.ExperienceParticleSystem = stars;
    const Node figures = Column({
        Text(row.TitleTextMesh, Styles::Title).Named("Title").Lines(2),
        Row({Text(row.IncomeValueTextMesh, Styles::Money).Named("Income").Grow(), ExperienceButton(row)}),
        ProgressBar(row.ExperienceProgressObject, Colors::Blue).Height(10),
    });
    const Node hired = Picture("emoji/check-mark-button", 26).Named("Hired").AtLeft().AtTop().Offset(-4, -6);
    // The check mark is held by the button but bound to its own object, so it can be shown or
    // hidden while the button stays.
    const Node accountant = IconButton("Accountant", row.AccountantsButtonObject, Looks::Gold, "emoji/abacus")
                                .Holds({hired.Bind(row.HasAccountantObject)});
    // In the lower row only the timer grows, between two buttons. Its collect caption has little
    // width there, hence the compact style with two lines.
    return card.Gap(12).Holds({
        Row({Tile().Bind(row.IconSpriteRenderer), figures.Gap(2).Grow()}),
        Row({TimerOrCollect(row, Compact(Looks::Green, 2)).Height(Metrics::ButtonHeight).Grow(), LevelUpButton(row),
             accountant})
            .Gap(ButtonGap),
    });
}

Node OperationRow(const Effect& confetti) {
    const Node card = Card();
    auto& row = card.Add<GamePlay::OperationTaskListViewRow>();
    row.CollectParticleSystem = confetti;
    const Nodes plays{Picture("emoji/game-die", 32), Text(row.MiniGamePlayCountTextMesh, Looks::Plain.Style())};
    // The mini-game and finish buttons are passed as what stands beside the timer, so they vanish
    // when the collect button appears. That button then has the whole width of the card, and its
    // caption can keep the normal green style.
    return card.Gap(12).Holds({
        Row({
            Tile().Bind(row.IconSpriteRenderer),
            Column(
                {Text(row.TypeTextMesh, Styles::Note), Text(row.TitleTextMesh, Styles::Title).Named("Title").Lines(2)})
                .Gap(0)
                .Grow(),
        }),
        TimerOrCollect(
            row, Looks::Green.Style(),
            {
                Button("MiniGame", row.ProgressOperationButtonObject, Looks::Plain, plays).Width(96),
                GoldButton("Finish", row.CompleteOperationButtonObject, {}, row.GoldCountTextMesh).Width(116),
            }),
    });
}

Node TaskList(Handle<GamePlay::TaskListView>& field, const Node& row, const Node& empty) {
    Node list;
    // Has to come before the row is bound, since the template handle is a member of the script
    // that is created here.
    field = list.Add<GamePlay::TaskListView>();
    return DressList(list, row.Bind(field->TemplateTaskListViewItem), {empty});
}

// Each tab has an UnRead of its own, which pairs the count's text with the badge around it.
Node UnReadBadge(GamePlay::Tasks::UnRead& unRead) {
    return Badge(unRead.CountTextMesh).Bind(unRead.BadgeObject);
}

}  // namespace

Node TaskBoard(Shell& shell) {
    // The script lies outside the home view, so that it runs behind every other view too.
    auto& board = shell.ViewLayer.Add<GamePlay::Tasks>();
    // One script, reachable both from the root and from the views.
    shell.Root.TasksObject = shell.Views.TasksObject = board;

    Effect coins;
    Effect stars;
    Effect confetti;
    // Burst fills the three handles, and the rows copy them while they are being built. Made after
    // the tabs, the effects would leave the rows with empty handles.
    const Nodes effects{
        Burst(coins, {"emoji/coin", "emoji/dollar-banknote"}),
        Burst(stars, {"emoji/star", "emoji/sparkles"}),
        Burst(confetti, {"emoji/sparkles", "emoji/confetti-ball", "emoji/star"}),
    };
    const Node noIncomes = EmptyNote("emoji/money-bag", "هنوز درآمدی نداری\nیک شغل انتخاب کن تا پول دربیاوری");
    const Node noOperations = EmptyNote("emoji/hourglass-done", "الان هیچ عملیاتی در حال انجام نیست");
    const Node tabs =
        Tabs(board.TabObject, {
                                  {"Incomes",
                                   "درآمدها",
                                   TaskList(board.IncomesTaskListViewObject, IncomeRow(coins, stars), noIncomes),
                                   {UnReadBadge(board.IncomesUnRead)}},
                                  {"Operations",
                                   "عملیات",
                                   TaskList(board.OperationsTaskListViewObject, OperationRow(confetti), noOperations),
                                   {UnReadBadge(board.OperationsUnRead)}},
                              });
    // The effects hang beside the lists and not in a row, so one set serves all rows and a burst
    // does not depend on the row that set it off.
    return tabs.Named("Tasks").Holds(effects);
}

}  // namespace Korvel::Scenes
