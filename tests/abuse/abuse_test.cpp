// The short forms of velmora-abuse. That program replays a seed that fails here.
#include <gmock/gmock.h>

#include <cstdlib>
#include <stdexcept>

#include "abuse/shortcuts.h"
#include "abuse/trials.h"
#include "abuse/way_home.h"
#include "kit/touch_controller.h"
#include "platform/failures.h"
#include "platform/files.h"

namespace Abuse {
namespace {

using testing::HasSubstr;

// The first three tests hand a way of playing to Abuse::Run and expect an empty Fault, together
// with a count which shows that the run got somewhere. The last one turns this round: it plants
// faults and expects each to be reported, since an empty Fault means little if the checks notice
// nothing.
class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, FindsNoFault) {
    Outcome outcome = Abuse::Run(PlayAtRandom, {.Seed = static_cast<std::uint64_t>(GetParam()), .Length = 600});
    EXPECT_EQ(outcome.Fault, "");
    // A run that never reached the home view could also end without a fault, so at least one visit
    // is required.
    EXPECT_GT(outcome.Counts["view: Home"], 0);
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(1, 5), testing::PrintToStringParamName());

TEST(Kills, LoseNoFinishedFrame) {
    Outcome outcome = Abuse::Run(KillAtRandom, {.Length = 4});
    EXPECT_EQ(outcome.Fault, "");
    EXPECT_EQ(outcome.Counts["kills"], 4);
}

TEST(Damage, EndsInAMessageOrInTheGame) {
    Outcome outcome = Abuse::Run(DamageAtRandom, {.Length = DamageKindCount()});
    EXPECT_EQ(outcome.Fault, "");
    EXPECT_GT(outcome.Counts["ended in: the game"], 0);
}

TEST(Abuse, NoticesWhatItLooksFor) {
    // Each entry pairs a fault with words that its report must contain. The lambdas capture
    // nothing, which lets them convert to plain function pointers.
    const std::pair<void (*)(), const char*> faults[] = {
        {[] { std::abort(); }, "Abort"},
        {[] { Platform::ReportFailure("planted"); }, "planted"},
        {[] { Korvel::Drive::SetGold(-1); }, "gold is -1"},
        {[] {
             auto& touches = *Korvel::TouchController::Instance;
             touches.DisableAllTouchWithMessageException(touches);
         },
         "cannot be left"},
    };
    for (const auto& [plant, words] : faults) {
        // Every fault gets its own folder, so nothing saved in one round reaches the next. The
        // folder lasts until Wait has returned.
        const Platform::TemporaryFolder folder;
        const auto play = [&, plant = plant](Tally& counts) {
            Session session(folder.Path(), {}, counts);
            session.Start();
            plant();
            session.Check();
            FindWayHome(session);
        };
        // An abort ends the process that it happens in, so the play goes to Child and the test
        // reads the fault from what Wait returns.
        EXPECT_THAT(Child(play).Wait().Fault, HasSubstr(words));
    }
}

}  // namespace
}  // namespace Abuse
