// The driver, its text protocol and the play fixture, on a sample scene.
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/main.h"
#include "driver/commands.h"
#include "kit/resources.h"
#include "platform/pictures.h"
#include "sample_scene.h"
#include "support/play_test.h"

namespace Testing {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Plays the sample scene without a window and checks three things: the log that the scene writes,
// the state the driver reports and the JSON that its text protocol answers. Tests either use the
// fixture's calls, such as Tap and Restart, or pass a block of commands to Converse. Those that
// change Options do so before the first call that plays. The log runs on across restarts, so its
// order shows what each run did before it ended.
class DriverTest : public PlayTest {
protected:
    DriverTest() { Options.RegisterScenes = Sample::Register; }

    std::vector<json> Converse(const std::string& commands) {
        std::istringstream input(commands);
        std::stringstream output;
        Korvel::Drive::Serve(Driver(), input, output);
        std::vector<json> answers;
        for (std::string line; std::getline(output, line);) answers.push_back(json::parse(line));
        return answers;
    }
};

TEST_F(DriverTest, EveryFinishedFrameSurvivesAKill) {
    Tap("Name");
    Type("سارا");
    EXPECT_TRUE(HasText("سارا"));
    EXPECT_TRUE(HasText("12 بازی"));
    EXPECT_FALSE(HasText("دارا"));
    Driver().Tap("Save");
    Kill();
    Restart();
    Back();
    Restart();
    // The kill leaves no "quit;", while the last Restart does. "saved" is still there although the
    // killed run never got to quit.
    EXPECT_EQ(Sample::Log(), "saved سارا;back;quit;");
}

TEST_F(DriverTest, TimeMovesExactly) {
    const Platform::DateTime start = State().Utc;
    Wait(100);
    EXPECT_EQ(State().Utc, start.AddSeconds(100));
    Away(-500);
    Step(59);
    Restart(3600);
    // 100 - 500 + 3600 gives 3200. The remaining second is what Step(59) and the restart add
    // together, so Step does not count seconds.
    EXPECT_EQ(State().Utc, start.AddSeconds(3201));
    EXPECT_EQ(Sample::Log(), "away -500;quit;");
}

TEST_F(DriverTest, QuittingWhileMinimisedResumesFirst) {
    Driver().Runner().SetPaused(true);
    Restart();
    EXPECT_EQ(Sample::Log(), "away 0;quit;");
}

TEST_F(DriverTest, PathsMustNameOneReachableTarget) {
    // "Pick" ends the path of more than one row, so it is refused rather than resolved to the
    // first match. "ave" is only part of a name and matches nothing, but the message offers the
    // near path.
    EXPECT_THAT([&] { Tap("Pick"); }, ThrowsMessage<std::exception>(HasSubstr("several")));
    EXPECT_THAT([&] { Tap("ave"); }, ThrowsMessage<std::exception>(HasSubstr("Sample/Save")));
    EXPECT_FALSE(CanTap("Row_17/Pick"));
    // Going to row 17 and then to row 1 makes the list scroll both ways.
    for (const char* row : {"Row_17/Pick", "Row_1/Pick"}) {
        ScrollTo(row);
        Tap(row);
    }
    EXPECT_EQ(Sample::Log(), "Row_17;Row_1;");
    EXPECT_ANY_THROW(ScrollTo("Row_20/Pick"));
}

TEST_F(DriverTest, CaughtFailuresOutliveARestart) {
    Tap("Fail");
    Restart();
    EXPECT_THAT(TakeErrors(), ElementsAre("broken button"));
}

TEST_F(DriverTest, AnswersInScreenPixels) {
    Options.Size = {320, 568};
    const auto shot = Options.DataFolder / "a shot.png";
    const auto answers =
        Converse("targets\ntexts\nstate\ntap 160 25\ntype a b\nhold 160 75 0.5\nshot " + shot.string());
    ASSERT_EQ(answers.size(), 7);
    // x and y are the centre of the target, not its corner: 320 / 2 = 160, and 3 * 50 + 25 = 175
    // for the fourth row of 50 pixels. The same numbers can therefore go straight into a tap.
    EXPECT_EQ(answers[0]["targets"][3],
              json::parse(R"({"path": "Sample/Exit", "x": 160, "y": 175, "w": 320, "h": 50, "text": "Exit"})"));
    EXPECT_EQ(answers[1]["texts"][0]["path"], "Sample/Save");
    EXPECT_EQ(answers[1]["texts"][0]["fits"], true);
    EXPECT_EQ(answers[2], json::parse(R"({"ok": true, "errors": [], "scene": "Sample", "utc": 1735689600})"));
    // The tap at y 25 focuses the name field and the hold at y 75 presses Save. The space in "a b"
    // survives, as does the one in the picture's file name. The end of the input quits the game.
    EXPECT_EQ(Sample::Log(), "saved a b;quit;");
    EXPECT_EQ(Platform::LoadPicture(shot, {}, 320, 568).At(160, 25), Platform::Color::Hex(0x12A06B));
}

TEST_F(DriverTest, ArrangesAndReportsALoadedGame) {
    Options.RegisterScenes = [](Engine::Stage& stage) {
        stage.AddScene("Main", [] {
            auto root = std::make_unique<Engine::Object>("Main");
            Korvel::Main::AddTo(*root);
            return root;
        });
        // The sample takes the name "Loading", so a switch to that scene builds the sample.
        stage.AddScene("Loading", Sample::Build);
        stage.LoadScene("Main");
        namespace Files = Korvel::Resources::Korvel;
        Platform::WriteFile(Files::KorvelSQLiteDBPath(),
                            Platform::ReadFile(Platform::Env().AssetFolder / Files::KorvelSQLiteDBName));
    };
    Start();
    // The game's data must be loaded before the set commands, which are refused without it, as
    // "set cash 5" is on the sample scene below.
    ASSERT_TRUE(Korvel::Main::Instance->LoadAndInitData());
    const json state = Converse("set cash 120\nset gold 7\nset level 3\nset tutorial off\nstate\n").back();
    EXPECT_EQ(json::array({state["cash"], state["gold"], state["level"], state["country"], state["dialog"]}),
              json::parse(R"([120, 7, 3, "Iran", null])"));
    EXPECT_FALSE(Korvel::Game().Tutorial.IsEnable);
}

TEST_F(DriverTest, RefusesWhatCannotBeDone) {
    const auto answers = Converse("dance\n\nstep\nstep -1\nstep 2x\ntap 5\ntap Nothing\ntype x\nset cash 5\nshot /\n");
    // The blank line counts as a command and is refused too, which makes ten.
    ASSERT_EQ(answers.size(), 10);
    for (const json& answer : answers) EXPECT_TRUE(answer["ok"] == false && answer["why"].is_string()) << answer;
}

TEST_F(DriverTest, ReportsFailuresOnceAndEndsWhenTheGameQuits) {
    // Three commands get two answers, because nothing is read after the game quits. The error
    // belongs to the first answer and is not repeated in the second.
    EXPECT_THAT(Converse("tap Sample/Fail\ntap Exit\nstep 1\n"),
                ElementsAre(json::parse(R"({"ok": true, "errors": ["broken button"]})"),
                            json::parse(R"({"ok": true, "errors": [], "quit": true})")));
}

}  // namespace
}  // namespace Testing
