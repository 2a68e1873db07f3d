// The missions page.
#include <algorithm>
#include <array>

#include "support/game_test.h"

namespace Testing {
namespace {

using namespace Korvel;

// Plays the missions page through its buttons and reads its rows back as text and stars. A test
// brings the player to a level, or records one as done in the game, then opens the page and
// collects with Take. Row paths are worked out from the order of the game's own list, so they hold
// only while the page shows the same order.
class AchievementsPlay : public GameTest {
protected:
    void SetUp() override { StartAsPlayer(); }

    static std::string RowOf(const AchievementPtr& achievement) {
        const auto all = Game().GetAllAchievements();
        // The place counts from 0 and the rows from 1, so the first achievement is Row_1.
        const auto place = std::ranges::find(all, achievement->Type, &DataObject::Achievement::Type) - all.begin();
        return "Achievements/Row_" + std::to_string(place + 1);
    }
    static int LitStars(const std::string& row) {
        return static_cast<int>(
            std::ranges::count_if(std::array{"/Star_1", "/Star_2", "/Star_3"},
                                  [&](const char* star) { return ObjectAt(row + star).IsActiveSelf(); }));
    }
    static bool IsAnnounced() {
        return std::ranges::any_of(Game().InternalNotifications, [](const InternalNotificationPtr& entry) {
            return entry->Type == InternalNotificationType::AchievementPassed;
        });
    }
};

TEST_F(AchievementsPlay, CollectsEachLevelOnceAndEndsWithTheDoneMark) {
    const AchievementPtr climb = Game().GetAchievementByType(AchievementType::LevelUp);
    const std::string row = RowOf(climb);
    OpenMenuEntry("Achievement");
    EXPECT_FALSE(CanTap(row + "/Take"));
    EXPECT_EQ(LitStars(row), 0);

    Tap("Status/Home");
    // Reaching the last threshold in one go leaves all the levels waiting, so the loop below can
    // take them one after another.
    Drive::SetLevel(static_cast<int>(Catalogue().AchievementLevelValue.PlayerLevelLevels.back()));
    Settle();
    EXPECT_TRUE(IsAnnounced());
    OpenMenuEntry("Achievement");
    // Opening the page is what clears the announcement.
    EXPECT_FALSE(IsAnnounced());

    auto gold = State().Gold;
    for (const AchievementLevelPtr& level : climb->AchievementLevels) {
        EXPECT_EQ(TextAt(row + "/Description"), Fa::ToFaString(level->Description));
        // Read before the tap: the stars show the level that is waiting, and Take moves the row on
        // to the next.
        EXPECT_EQ(LitStars(row), level->Level);
        Tap(row + "/Take");
        gold += level->GoldCount;
        EXPECT_EQ(State().Gold, gold);
    }

    ComeBack();
    OpenMenuEntry("Achievement");
    EXPECT_EQ(TextAt(row + "/Description"), Fa::ToFaString("مأموریت انجام شد!"));
    EXPECT_EQ(LitStars(row), 3);
    EXPECT_FALSE(CanTap(row + "/Take"));
}

TEST_F(AchievementsPlay, TheListStaysWhereItWasAfterACollection) {
    const AchievementPtr last = Game().GetAllAchievements().back();
    const std::string row = RowOf(last);
    // With level 1 alone done, a single Take brings up the second level, at index 1, and leaves
    // one star lit.
    Game().SavePlayerAchievementLevel(last->AchievementId, 1, {.isDone = true});
    OpenMenuEntry("Achievement");
    ScrollTo(row + "/Take");
    Tap(row + "/Take");
    EXPECT_EQ(TextAt(row + "/Description"), Fa::ToFaString(last->AchievementLevels[1]->Description));
    EXPECT_EQ(LitStars(row), 1);
}

}  // namespace
}  // namespace Testing
