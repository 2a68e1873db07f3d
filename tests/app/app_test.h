// A running root object over the real stores and the fixture catalogue. The other scenes are empty.
#pragma once

#include <memory>
#include <optional>

#include <gmock/gmock.h>

#include "app/main.h"
#include "app/splash_controller.h"
#include "engine/stage.h"
#include "kit/resources.h"
#include "platform/fonts.h"
#include "support/catalogue.h"
#include "support/test_environment.h"
#include "support/test_settings.h"

namespace Korvel {

// Runs the game on a stage of its own and gives tests control over its time. The constructor puts
// the database in place and calls Start, which goes from the splash scene through three frames; a
// test that needs the game's data calls Load next. Step and Wait let time pass in frames, whereas
// Away moves the environment's clock between a pause and a resume. When the test ends, the
// destructor expects that no failure was reported.
class AppTest : public testing::Test {
protected:
    static constexpr int Day = 86'400;

    AppTest() {
        // Copied here and not in Start, so a test that starts the game again finds the database as
        // it left it.
        Platform::WriteFile(Resources::Korvel::KorvelSQLiteDBPath(),
                            Platform::ReadFile(env_.Environment.AssetFolder / Resources::Korvel::KorvelSQLiteDBName));
        Start();
    }
    ~AppTest() override { EXPECT_THAT(env_.Failures, testing::IsEmpty()); }

    // Starts the game anew, and runs it up to the loading scene.
    void Start(Engine::Vec2 screen = {540, 960}) {
        // emplace destroys the former stage before it builds the new one, so two games never run
        // side by side.
        stage_.emplace(fonts_, screen);
        AddScene("Splash", [](Engine::Object& root) { root.Add<SplashController>(); });
        AddScene("Main", [](Engine::Object& root) {
            Main::AddTo(root, Testing::LoadFixtureCatalogue()).LogTextMesh =
                root.Add<Engine::TextMesh>(Engine::TextStyle{});
        });
        for (const char* name : {"Loading", "LaunchCountry", "GamePlay"}) AddScene(name, [](Engine::Object&) {});
        stage_->LoadScene("Splash");
        Step(3);
    }

    // A failed ASSERT returns from Load alone; the test that called it goes on.
    void Load() { ASSERT_TRUE(Main::Instance->LoadAndInitData()); }

    // Asks for the fifth job, which is ready after 440 seconds, and returns its counter.
    TaskProgressPtr StartOperation() {
        Game().InsertPlayerEmployee(5);
        // The list is loaded again after the insert so that it holds the new job. Without one,
        // at(0) throws.
        Game().ReloadAllOperationTaskProgressItems(CountryType::Iran);
        return Game().OperationTaskListViewItems.at(0)->TaskListViewItemProgress;
    }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) stage_->Step();
    }
    void Wait(int seconds) { Step(seconds * Engine::FramesPerSecond); }
    void Away(double seconds) {
        stage_->SetPaused(true);
        // No frame is stepped in between, so the time shows only to code that reads the clock.
        env_.Clock.Advance(seconds);
        stage_->SetPaused(false);
    }

    Testing::TestEnvironment env_;
    Testing::TestSettings settings_;
    Platform::Fonts fonts_{env_.Environment.AssetFolder};
    // Declared last and so destroyed first, before the fonts and the environment that it was built
    // on.
    std::optional<Engine::Stage> stage_;

private:
    void AddScene(const char* name, void (*fill)(Engine::Object&)) {
        // The lambda keeps the pointer and not the text of name, so the text must outlive the
        // stage, as the literals passed here do.
        stage_->AddScene(name, [name, fill] {
            auto root = std::make_unique<Engine::Object>(name);
            fill(*root);
            return root;
        });
    }
};

}  // namespace Korvel
