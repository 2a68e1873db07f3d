// The look of the home view.
#include "gameplay/home/home.h"

#include "scenes/shell.h"

namespace Korvel::Scenes {
namespace {

using GamePlay::Home::Home;

// Builds the home view as one page: the next-job card with a banner floating over it, and below
// them the task board, which grows. AddHome adds the Home component to the view first and passes
// it by reference to the builders, and these hand its fields to the widgets they make, so the
// component has to exist before any builder runs. The banner plays as a clip named "Show" in an
// animator that Home holds.
Node NextJob(Home& home) {
    home.NoJobSprite = "emoji/trophy";
    // A copy, so the size set next does not reach other users of the blue look.
    TextStyle income = Looks::Blue.Style();
    income.Size = 21;
    const Node button = Button("Add", home.NextJobAddButtonObject, Looks::Blue,
                               {Text(home.NextJobIncomeTextMesh, income), Picture("art/plus", 20)});
    return OnCard(Row({
                      Tile({}, 68).Bind(home.NextJobSpriteRenderer),
                      Column({Label("شغل بعدی", Styles::Note), Text(home.NextJobNameTextMesh, Styles::Title).Lines(2)})
                          .Gap(0)
                          .Grow()
                          .MinWidth(220),
                      button,
                  }))
        .Named("NextJob")
        .Pad(16, 12)
        .MinHeight(102);
}

// Drops over the next job for a moment.
Node ShorterPeriodBanner(Home& home) {
    // Bind(banner) sets this handle while the tree is built, so Appearance may take it only
    // afterwards.
    Handle<Engine::Object> banner;
    const Node holder = Stack({
        Row({
                Picture("emoji/stopwatch", 56),
                Column({
                           Label("دوره درآمد کوتاه‌تر شد!", Styles::Title).Colored(Colors::White),
                           Text(home.IncomePeriodReduceMessageJobTitleTextMesh).Colored(Colors::White),
                       })
                    .Gap(0)
                    .Grow(),
            })
            .Named("ShorterPeriod")
            .Pad(20, 8)
            .Fill(Colors::Green, Metrics::CardCorner)
            .Inactive()
            .Bind(banner),
    });
    // The animator sits on the holder, since the banner inside it starts inactive.
    home.IncomePeriodReduceMessageAnimator = holder.Add<Engine::Animator>();
    home.IncomePeriodReduceMessageAnimator->Clips["Show"] = Appearance(banner, 3);
    return holder.Floating();
}

}  // namespace

void AddHome(Shell& shell) {
    const Node view("Home");
    auto& home = view.Add<Home>();
    shell.Root.HomeObject = home;
    shell.AddView(GamePlayViewType::Home, view.Holds({Page({
                                              Stack({NextJob(home), ShorterPeriodBanner(home)}),
                                              TaskBoard(shell).Grow(),
                                          })}));
}

}  // namespace Korvel::Scenes
