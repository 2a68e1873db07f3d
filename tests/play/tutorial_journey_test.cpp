// Plays the whole tutorial from a fresh install, with nothing arranged.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include <fmt/ranges.h>

#include "support/look_checks.h"
#include "support/newcomer.h"

namespace Testing {
namespace {

using namespace Korvel;
namespace fs = std::filesystem;

// PlayAllSteps drives the guide and calls back on each page. A test supplies the look and may read
// Walk afterwards.
class TutorialJourney : public NewcomerTest {
protected:
    // Calls `look` on each page.
    void PlayAllSteps(const std::function<void(const std::string& step, bool isFirstPage)>& look) {
        // The set holds the names still to be met. The fixed count makes a step added to the enum
        // fail here until someone looks at this test. A failed ASSERT leaves only PlayAllSteps, so
        // the calling test runs on.
        std::set<std::string> unseen;
        for (const auto step : EnumHelper::GetEnums<TutorialViewType>()) unseen.insert(EnumHelper::GetEnumName(step));
        unseen.erase("NewVersion");
        ASSERT_EQ(unseen.size(), 35);

        OnPage = [&] {
            // erase returns 1 the first time a step is shown and 0 for its later pages or a
            // repeat, so Walk holds each step once.
            const bool isFirstPage = unseen.erase(State().Tutorial) > 0;
            if (isFirstPage) Walk.push_back(State().Tutorial);
            look(State().Tutorial, isFirstPage);
        };
        AwaitGamePlay();
        // An empty set is not enough: the last step must also have closed. A failure prints the
        // steps that were not met.
        EXPECT_TRUE(PlayUntil([&] { return unseen.empty() && State().Tutorial.empty(); }))
            << testing::PrintToString(unseen);
        // The handler refers to locals of this call, so it must not outlive it.
        OnPage = [] {};
    }

    // The steps in the order in which they were first shown.
    std::vector<std::string> Walk;

    void ExpectClearPage() {
        EXPECT_THAT(LayoutFaults(), testing::Not(testing::Contains(testing::StartsWith("Tutorial"))));
        const Engine::Rect screen = ObjectAt("Tutorial").Bounds();
        const Engine::Rect speech = ObjectAt("Tutorial/Speech").Bounds();
        EXPECT_TRUE(speech.y >= screen.y && speech.Bottom() <= screen.Bottom());

        Engine::Object* lit = Guide().LitObject();
        // The equality works both ways: a welcome that lights something fails, and so does any
        // other step that lights nothing.
        ASSERT_EQ(lit == nullptr, Guide().OpenStep() == TutorialViewType::WelcomeMessage);
        if (!lit) return;
        const Engine::Rect target = lit->Bounds();
        // Visible bounds are what is left after clipping. Only the heights are compared, to within
        // one unit.
        EXPECT_NEAR(lit->Place().VisibleBounds().h, target.h, 1) << "the target is cut off";
        EXPECT_TRUE(speech.Intersection(target).IsEmpty()) << "the speech hides its target";
        EXPECT_THAT(TextsUnderTheGuidesFrame(Foreground()), testing::IsEmpty()) << "the frame runs over a text";
        if (Engine::Object& hand = ObjectAt("Tutorial/Hand"); hand.IsShown()) {
            EXPECT_FALSE(hand.Bounds().Intersection(target.Inflated(4)).IsEmpty()) << "the hand is off its target";
            EXPECT_TRUE(hand.Bounds().Intersection(speech).IsEmpty());
            EXPECT_THAT(TextsUnderTheHand(Foreground()), testing::IsEmpty()) << "the hand covers a text";
        }
    }
};

TEST_F(TutorialJourney, ANewcomerSeesEveryStepAndEachPointsAtItsTarget) {
    int pageCount = 0;
    PlayAllSteps([&](const std::string& step, bool) {
        // Pages are counted, not steps, so a step with two pages gets two numbers, as in 04-Store
        // and 05-Store, and the pictures sort in playing order.
        const std::string name = fmt::format("{:02}-{}", ++pageCount, step);
        Wait(0.2);
        // The size to play on comes last.
        for (const Platform::PixelSize size : {Platform::PixelSize{1080, 2340}, {1280, 720}, Options.Size}) {
            const std::string sizeName = fmt::format("{}x{}", size.Width, size.Height);
            SCOPED_TRACE(name + " at " + sizeName);
            Driver().Resize(size);
            // A frame must pass after the resize before any bounds are read.
            Step();
            ExpectClearPage();
            if (std::getenv("VELMORA_SHOTS")) Shot("tutorial/" + sizeName + "/" + name);
        }
    });

    // Each walk comes in one piece and in its order, whatever came before it.
    const std::vector<std::vector<std::string>> walks = {
        {"WelcomeMessage", "YouMustSelectFirstEmployee", "EmployeeList", "EmployeeDetail",
         "FirstEmployeeInOperationList", "FirstEmployeeOperationCompleted", "CongratulationForGetFirstEmployee",
         "CalculateFirstEmployeeIncom", "ReadyFirstPlayerEmployeeIncome", "HomeAddNextJob"},
        {"NotEnoughCashForSelectEmployee", "Store", "StoreChangeGold"},
        {"EmployeePreRequestLevel", "PlayerLevel", "SelectPersonalItemInAssetType", "SelectFirstPersonalItem"},
        {"Adventure", "AdventureDetail"},
        {"GoodGrade", "Charities", "CharityDetail"},
        {"AfterCashSafeCapacityIsFull", "SelectPlayerResidenceType", "SelectPlayerResidenceFirstChild",
         "PlayerResidenceDetail", "PlayerResidencePreRequestCertificates", "Profile"},
    };
    for (const auto& walk : walks) {
        // The search wants an unbroken run: Adventure, Store, AdventureDetail would fail the
        // Adventure walk.
        EXPECT_FALSE(std::ranges::search(Walk, walk).empty())
            << fmt::format("{} in {}", fmt::join(walk, " "), fmt::join(Walk, " "));
    }
}

class TutorialLeft : public TutorialJourney, public testing::WithParamInterface<int> {};

TEST_P(TutorialLeft, DuringAnyStepThePlayerGoesOnAndEarns) {
    const Platform::TemporaryFolder saves;
    std::map<std::string, Platform::DateTime> leftAt;
    PlayAllSteps([&](const std::string& step, bool isFirstPage) {
        if (!isFirstPage) return;
        // A pause saves all that a quit does.
        Away(0);
        // Each step gets a folder of its own, so the later runs start independently of one
        // another.
        fs::copy(Options.DataFolder, saves.Path() / step, fs::copy_options::recursive);
        leftAt[step] = Driver().UtcNow();
    });

    for (const auto& [step, time] : leftAt) {
        SCOPED_TRACE(step);
        // The running game is closed before its data folder and clock are changed.
        Close();
        Options.DataFolder = saves.Path() / step;
        Options.Utc = time.AddSeconds(GetParam());
        AwaitGamePlay();
        LookAround();
        ForgetWhatWasSeen();
        // The count carries over from the playthrough and from earlier turns of this loop, so it
        // is cleared to prove a collection in this run.
        Collections = 0;
        EXPECT_TRUE(PlayUntil([this] { return Collections > 0; }, 80));
        // Whichever was collected, its next period must be under way.
        ASSERT_TRUE(PlayUntil([this] { return State().Tutorial.empty(); }, 20));
        Away(3600);
        EXPECT_THAT(State().Incomes, testing::Each(testing::Field(&Drive::TaskState::IsReady, true)));
    }
    // The last game still uses a folder inside `saves`, which ends with this function.
    Close();
}

INSTANTIATE_TEST_SUITE_P(SecondsLater, TutorialLeft, testing::Values(1, 3600), testing::PrintToStringParamName());

}  // namespace
}  // namespace Testing
