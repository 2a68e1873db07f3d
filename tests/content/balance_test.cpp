// The whole game, played by the bot.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "bot/game.h"
#include "bot/player.h"
#include "bot/report.h"
#include "support/test_environment.h"

namespace {

using testing::IsEmpty;

// Lets the bot play a new game on the environment's clock, then checks the report it returns. One
// test holds the unchanged game to limits of pace and completeness; the other raises one
// requirement before the bot starts and expects the report to name what that holds up. Times are
// in seconds.
constexpr std::int64_t Minute = 60;
constexpr std::int64_t Day = 24 * 60 * Minute;

TEST(Balance, APlainPlayerGetsEverythingAtTheIntendedPace) {
    Testing::TestEnvironment environment;
    Bot::Game game;
    const Bot::Report report = Bot::PlayEverything(game, environment.Clock);
    SCOPED_TRACE("\n" + Bot::ToText(report));

    EXPECT_THAT(environment.TakeFailures(), IsEmpty());
    EXPECT_THAT(report.MissingAchievements, IsEmpty());
    // Stops here on too few stays, since front() and back() below need one to exist.
    ASSERT_GE(report.Stays.size(), 4u);
    for (const Bot::Stay& stay : report.Stays) {
        SCOPED_TRACE(stay.Name);
        EXPECT_THAT(stay.Missing, IsEmpty());
        ASSERT_EQ(std::ssize(stay.LevelSeconds), stay.TopLevel);
        EXPECT_LE(stay.LongestOpeningGap, Minute);
        EXPECT_LE(stay.LevelSeconds[1], 15 * Minute);
        EXPECT_LE(stay.LongestLevel(), 4 * Day);
    }

    const Bot::Stay& home = report.Stays.front();
    // LevelSeconds holds running totals: its last entry must reach 14 days, though LongestLevel()
    // may not pass 4.
    EXPECT_GE(home.LevelSeconds.back(), 14 * Day);
    EXPECT_LE(home.LevelSeconds.back(), 42 * Day);
    // The sample event lasts a week.
    EXPECT_LE(report.Stays.back().Seconds, 7 * Day);
}

TEST(Balance, TheBotNamesWhatItCannotGet) {
    Testing::TestEnvironment environment;
    Bot::Game game;
    // No residence without the birth certificate, and no such level without a residence.
    game.Catalogue.Player.BirthCertificateRequestLevelRequirement = 10;
    const Bot::Report report = Bot::PlayEverything(game, environment.Clock);

    EXPECT_FALSE(report.IsComplete());
    // A superset, because whatever depends on these may be missing as well.
    EXPECT_THAT(report.Stays.front().Missing, testing::IsSupersetOf({"birth certificate", "residence 1", "visa AE"}));
    EXPECT_THAT(report.MissingAchievements, testing::Contains("achievement 7, level 1"));
}

}  // namespace
