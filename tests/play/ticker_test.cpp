// The notification ticker, and the achievement checker that feeds it.
#include <algorithm>

#include "support/game_test.h"
#include "support/task_steps.h"

namespace Testing {
namespace {

using namespace Korvel;
using GamePlay::Views;
using testing::ElementsAre;

// Checks the line of notifications at rest, open, under a tutorial and during its slide, and then
// the achievements whose completion adds entries to it. Queue puts entries into the game's list,
// and the tests read the line back as shown and let NextLine wait for it to change.
// AchievementChecker builds on the same fixture but raises events on the hub, the way play does,
// and reads which levels were stored as done. Entries marked Auto leave after being shown, while
// Manual ones stay until they are touched.
constexpr auto Auto = TaskItemRemoveType::Auto;
constexpr auto Manual = TaskItemRemoveType::Manual;

class Ticker : public GameTest {
protected:
    void SetUp() override { StartAsPlayer(); }

    static void Queue(const std::string& text, TaskItemRemoveType removal, std::function<void()> action = {}) {
        DataObject::InternalNotification entry;
        // The first character serves as the source, so entries starting with different letters
        // count as different sources. The cast keeps it from being negative.
        entry.SourceId = static_cast<unsigned char>(text[0]);
        entry.Text = text;
        entry.RemoveType = removal;
        entry.Action = std::move(action);
        Game().AddNotification(entry);
    }
    std::string Line() { return TextAt("Line/Text"); }
    // Notices a change by comparing texts, so neighbouring entries need different ones. It waits
    // up to 5 seconds and then lets the movement finish before reading.
    std::string NextLine() {
        const std::string line = Line();
        EXPECT_TRUE(WaitUntil([&] { return Line() != line; }, 5));
        Settle();
        return Line();
    }
    bool IsOpen() { return HasText("پیغام‌ها"); }
};

TEST_F(Ticker, WhileClosedItRestsOnTheLatestEntryOncePassingNewsHasGone) {
    EXPECT_TRUE(HasText("پیغامی وجود ندارد"));
    Queue("a", Manual);
    Queue("b", Auto);
    Queue("c", Manual);
    Step();
    EXPECT_EQ(Line(), "b");
    // The badge is one less than the number of entries: three give 2, and once "b" has gone two
    // give 1.
    EXPECT_EQ(TextAt("Open/Badge"), "2");
    EXPECT_EQ(NextLine(), "c");
    Wait(8);
    EXPECT_EQ(Line(), "c");
    EXPECT_EQ(TextAt("Open/Badge"), "1");
}

TEST_F(Ticker, WhileOpenItGoesRoundAndSkipsTheEntryAfterARemovedOne) {
    Tap("Ticker/Open");
    Queue("a", Manual);
    Queue("b", Auto);
    Queue("c", Manual);
    // Elements in braces are evaluated from left to right, so the vector holds the lines in the
    // order they appeared. From "a" the line moves to "b"; as "b" is removed the next step passes
    // over "c" to "a", and "c" gets its turn after that.
    const std::vector lines{NextLine(), NextLine(), NextLine(), NextLine()};
    EXPECT_THAT(lines, ElementsAre("b", "a", "c", "a"));

    Tap("OperationsTab");
    EXPECT_FALSE(IsOpen());
}

TEST_F(Ticker, ATutorialStepStopsItsClockAndItsTouches) {
    int touches = 0;
    Queue("a", Manual);
    Queue("b", Manual, [&] { ++touches; });
    Tap("Ticker/Open");
    Hub().ShowTutorial();
    Wait(10);
    Tap("Ticker/Line");
    Hub().HideTutorial();
    Wait(1);
    // The ten seconds under the tutorial are not caught up afterwards, so the same line still
    // stands, and the tap made meanwhile is not delivered late.
    EXPECT_EQ(Line(), "b");
    EXPECT_EQ(touches, 0);

    Tap("Ticker/Line");
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(NextLine(), "a");
    EXPECT_EQ(Game().InternalNotifications.size(), 1u);
}

TEST_F(Ticker, TheArrowIsDeafOnlyWhileThePanelSlidesEvenIfAViewInterruptsIt) {
    Driver().Tap("Ticker/Open");
    // Comes while the panel is still sliding and is ignored; otherwise it would close the panel
    // again. The view change then cuts the slide short, and the later tap shows that the arrow
    // does not stay deaf.
    Driver().Tap("Ticker/Open");
    Views().ShowGamePlayAllAssets(AssetType::AssetTypes);
    Settle();
    Views().ShowGamePlayHome();
    Settle();
    EXPECT_TRUE(IsOpen());
    Tap("Ticker/Open");
    EXPECT_FALSE(IsOpen());
}

class AchievementChecker : public Ticker {
protected:
    // Returns the level numbers and not a count, so gaps show: {2} means that the second level is
    // done without the first.
    static std::vector<int> Done(AchievementType type) {
        std::vector<int> levels;
        const AchievementPtr achievement = Game().GetAchievementByType(type);
        for (const auto& level : achievement->AchievementLevels) {
            if (level->IsDone) levels.push_back(level->Level);
        }
        return levels;
    }
    static const EditorDataObject::AchievementLevelValue& Goals() { return Catalogue().AchievementLevelValue; }
};

TEST_F(AchievementChecker, LevelsPassedTogetherAreStoredAndAnnouncedOnce) {
    Hub().PlayerTakeIncome(Goals().TakeIncomeLevels[0] - 1);
    EXPECT_THAT(Done(AchievementType::TakeIncome), ElementsAre());
    // Jumps from below the first goal straight to the second, which completes both levels but
    // queues a single entry.
    Hub().PlayerTakeIncome(Goals().TakeIncomeLevels[1]);
    EXPECT_TRUE(GamePlay::GamePlayController::Instance->IsCompletedNewAchievement);
    EXPECT_EQ(Game().InternalNotifications.size(), 1u);
    Settle();
    Tap("Ticker/Line");
    EXPECT_EQ(State().View, "Missions");

    ComeBack();
    EXPECT_THAT(Done(AchievementType::TakeIncome), ElementsAre(1, 2));
    // The same amount again after the return: both levels are already stored, so nothing is
    // announced.
    Hub().PlayerTakeIncome(Goals().TakeIncomeLevels[1]);
    EXPECT_THAT(Game().InternalNotifications, testing::IsEmpty());
}

TEST_F(AchievementChecker, EachKindFollowsItsOwnEvent) {
    const auto jobs = Game().GetAllEmployees(CountryType::Iran);
    for (int i = 0; i < Goals().TakeJobLevels[0]; ++i) GiveJob(jobs[i]);
    Game().IncomeTaskListViewItems[0]->ActiveAutoAction();
    Hub().PlayerLevelUp(static_cast<int>(Goals().PlayerLevelLevels[0]));
    Hub().PlayerCashSafeCapacityIsFull(Goals().CashSafeCapacityLevels[0]);
    Hub().PayGold(static_cast<int>(Goals().PayGoldLevels[0]));
    for (const auto type : {AchievementType::TakeJob, AchievementType::AutoCalculateIncome, AchievementType::LevelUp,
                            AchievementType::CashSafeCapacityIsFull, AchievementType::PayGold}) {
        EXPECT_THAT(Done(type), ElementsAre(1)) << EnumHelper::GetEnumName(type);
    }

    // These are reached by one very thing, in any order.
    Hub().RequestPlayerCard(Goals().RequestPlayerCardLevels[1]);
    Hub().TakeEducationDegree(Game().GetEducationById({}, Goals().EducationIdLevels[1]));
    Hub().BuyAssets(AssetType::Estate, Goals().BuyAssetsLevels[0].Id);
    Hub().BuyAssets(Goals().BuyAssetsLevels[1].Type, Goals().BuyAssetsLevels[1].Id);
    for (const auto type :
         {AchievementType::RequestNationalCard, AchievementType::TakeEducationDegree, AchievementType::BuyAssets}) {
        EXPECT_THAT(Done(type), ElementsAre(2)) << EnumHelper::GetEnumName(type);
    }

    const auto educations = Game().GetAllEducations(CountryType::Iran);
    Hub().TakeEducationDegree(
        *std::ranges::find(educations, EducationField::RanandegiMashin, &DataObject::Education::Field));
    // The degree of this one field counts towards the card achievement too, taking it from {2} to
    // {2, 3}.
    EXPECT_THAT(Done(AchievementType::RequestNationalCard), ElementsAre(2, 3));
}

}  // namespace
}  // namespace Testing
