// The status bar in the sample event, whose round names are the longest texts that its pills hold.
#include "gameplay/ui_controller.h"
#include "play/screens/all_screens.h"
#include "scenes/widgets/theme.h"
#include "support/online_test.h"
#include "support/spelling.h"
#include "support/travel_steps.h"

namespace Testing {
namespace {

using namespace Korvel;

struct EventStatusBar : OnlineTest {
    // Every pill stays within the bar's margins and clear of the one beside it, and the name keeps to one line.
    void ExpectWholeAtEverySize() {
        constexpr float tolerance = 0.5f;
        Engine::TextMesh& name = *SceneScript<GamePlay::UI::UIController>().CountryCodeTextMesh;
        SCOPED_TRACE(Unshaped(name.Text()));
        Engine::Object& status = ObjectAt("Status");
        for (const Platform::PixelSize size : ScreenSizes) {
            SCOPED_TRACE(fmt::format("{}x{}", size.Width, size.Height));
            Driver().Resize(size);
            Step();
            const Engine::Rect bar = status.Bounds();
            for (const auto& row : status.Children()) {
                // A row runs from right to left.
                float neighbour = bar.Right() - Scenes::Metrics::Margin;
                for (const auto& pill : row->Children()) {
                    if (!pill->IsShownSelf()) continue;
                    const Engine::Rect place = pill->Bounds();
                    EXPECT_LE(place.Right(), neighbour + tolerance) << pill->Path();
                    EXPECT_GE(place.x, bar.x + Scenes::Metrics::Margin - tolerance) << pill->Path();
                    neighbour = place.x;
                }
            }
            EXPECT_TRUE(name.Fits());
            EXPECT_EQ(name.Lines().size(), 1);
        }
    }
};

TEST_F(EventStatusBar, HoldsTheLongestRoundNameOnOneLineAtEverySize) {
    Options.Utc = AtRoundWithLongestName(Options.Utc);
    Real.Clock.Set(Options.Utc);
    StartAsPlayer();
    EnterEvent();
    ASSERT_TRUE(Game().IsInEvent());
    {
        SCOPED_TRACE("as the event starts");
        ExpectWholeAtEverySize();
    }
    SCOPED_TRACE("with a long nickname and every count at its widest");
    Game().UpdatePlayer({.nickname = "محمدحسین شمشکی", .paperKorvelCount = 1250, .goodGradeCount = 480});
    Drive::SetGold(125'000);
    Drive::SetLevel(20);
    Wait(2);
    ExpectWholeAtEverySize();
}

}  // namespace
}  // namespace Testing
