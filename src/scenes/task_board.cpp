// The look of the task board and its rows.
#include "gameplay/tasks/tasks.h"
#include "scenes/shell.h"

namespace Korvel::Scenes {
namespace {

using Effect = Handle<Engine::ParticleSystem>;

constexpr float ButtonGap = 12;

// The timer with what belongs beside it, and the collect button that takes their place.
Node TimerOrCollect(GamePlay::TaskListViewRow& row, const Nodes& besideTimer) {
    const Nodes caption{Text(row.ProgressCompleteTitleTextMesh, Looks::Green.Style()).Grow()};
    return Stack({
        Row({TimerBar(row.ProgressObject).Grow()}).Holds(besideTimer).Gap(ButtonGap).Bind(row.ProgressPanelObject),
        Button("Collect", row.ProgressCompleteButtonObject, Looks::Green, caption)
            .Inactive()
            .Bind(row.ProgressCompleteObject),
    });
}

Node ExperienceButton(GamePlay::IncomeTaskListViewRow& row) {
    const Node figure = Row({
        Label("تجربه", Styles::Note),
        Text(row.ExperienceTextMesh, Styles::Title).Colored(Colors::Blue),
        Picture("emoji/information", 24),
    });
    return Pressable("Experience", row.ExperienceButtonObject, figure.Gap(6).Height(Metrics::TouchSize));
}

Node LevelUpButton(GamePlay::IncomeTaskListViewRow& row) {
    TextStyle price = Looks::Blue.Style();
    price.Size = 20;
    price.MaxLines = 2;
    const Nodes caption{Picture("art/up", 22).Colored(Looks::Blue.Caption),
                        Text(row.ExperienceLevelUpValueTextMesh, price).Grow()};
    return Button("LevelUp", row.ExperienceLevelUpButtonObject, Looks::Blue, caption)
        .Width(136)
        .Height(Metrics::ButtonHeight);
}

Node IncomeRow(const Effect& coins, const Effect& stars) {
    const Node card = Card();
    auto& row = card.Add<GamePlay::IncomeTaskListViewRow>();
    row.CollectParticleSystem = coins;
    row.ExperienceParticleSystem = stars;
    const Node hired = Picture("emoji/check-mark-button", 26).Named("Hired").AtLeft().AtTop().Offset(-4, -6);
    return card.Gap(10).Holds({
        Row({
            Tile().Bind(row.IconSpriteRenderer),
            Column({
                       Row({
                           Column({
                                      Text(row.TitleTextMesh, Styles::Title).Named("Title").Lines(2),
                                      Text(row.IncomeValueTextMesh, Styles::Money).Named("Income"),
                                  })
                               .Gap(0)
                               .Grow(),
                           ExperienceButton(row).AtBottom(),
                       }),
                       ProgressBar(row.ExperienceProgressObject, Colors::Blue).Height(10),
                   })
                .Gap(4)
                .Grow(),
        }),
        Row({
                TimerOrCollect(row, {}).Grow(),
                LevelUpButton(row),
                IconButton("Accountant", row.AccountantsButtonObject, Looks::Gold, "emoji/abacus")
                    .Holds({hired.Bind(row.HasAccountantObject)}),
            })
            .Gap(ButtonGap),
    });
}

Node OperationRow(const Effect& confetti) {
    const Node card = Card();
    auto& row = card.Add<GamePlay::OperationTaskListViewRow>();
    row.CollectParticleSystem = confetti;
    const Nodes plays{Picture("emoji/game-die", 32), Text(row.MiniGamePlayCountTextMesh, Looks::Plain.Style())};
    return card.Gap(12).Holds({
        Row({
            Tile().Bind(row.IconSpriteRenderer),
            Column(
                {Text(row.TypeTextMesh, Styles::Note), Text(row.TitleTextMesh, Styles::Title).Named("Title").Lines(2)})
                .Gap(0)
                .Grow(),
        }),
        TimerOrCollect(
            row,
            {
                Button("MiniGame", row.ProgressOperationButtonObject, Looks::Plain, plays).Width(96),
                GoldButton("Finish", row.CompleteOperationButtonObject, {}, row.GoldCountTextMesh).Width(116),
            }),
    });
}

Node TaskList(Handle<GamePlay::TaskListView>& field, const Node& row, const Node& empty) {
    Node list;
    field = list.Add<GamePlay::TaskListView>();
    return DressList(list, row.Bind(field->TemplateTaskListViewItem), {empty});
}

Node UnReadBadge(GamePlay::Tasks::UnRead& unRead) {
    return Badge(unRead.CountTextMesh).Bind(unRead.BadgeObject);
}

}  // namespace

Node TaskBoard(Shell& shell) {
    // The script lies outside the home view, so that it runs behind every other view too.
    auto& board = shell.ViewLayer.Add<GamePlay::Tasks>();
    shell.Root.TasksObject = shell.Views.TasksObject = board;

    Effect coins;
    Effect stars;
    Effect confetti;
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
    return tabs.Named("Tasks").Holds(effects);
}

}  // namespace Korvel::Scenes
