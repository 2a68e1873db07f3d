// The fixture of tests that play the game through the driver.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "driver/driver.h"
#include "driver/game_state.h"
#include "driver/screen.h"
#include "engine/stage.h"
#include "kit/fa.h"
#include "platform/files.h"

namespace Testing {

// The object at this path, shown or not.
inline Engine::Object& ObjectAt(std::string_view path) {
    Engine::Object* object = Engine::Stage::Current().Root().Find(path);
    if (!object) throw std::runtime_error("there is no object at " + std::string(path));
    return *object;
}

// The scene's first script of this class.
template <class Script>
Script& SceneScript() {
    Script* script = Engine::Stage::Current().Root().GetInChildren<Script>();
    if (!script) throw std::runtime_error("the scene has no such script");
    return *script;
}

// The game starts, in a data folder of its own, when it is first needed; set `Options` before that. A step that cannot
// be done throws, which ends the test. A caught failure that the test does not take fails it.
// Wherever a path is asked for, its last names will do.
class PlayTest : public testing::Test {
    Platform::TemporaryFolder folder_;

public:
    // Long enough for a button to act and a dialog to ease in.
    static constexpr double SettleSeconds = 0.4;

    PlayTest() { Options.DataFolder = folder_.Path(); }
    ~PlayTest() override {
        Close();
        EXPECT_THAT(errors_, testing::IsEmpty()) << "failures were caught during play";
    }

    Korvel::Drive::DriverOptions Options;

    Korvel::Drive::Driver& Driver() { return driver_ ? *driver_ : driver_.emplace(Options); }
    void Start() { Driver(); }

    // Quits, and starts again on the same data that much later.
    void Restart(double secondsAway = 0) {
        Close();
        Options.Utc = Options.Utc.AddSeconds(secondsAway);
        Start();
    }
    void Close() {
        if (driver_) driver_->Quit();
        Kill();
    }
    // Ends the game without a quit, as a crash would.
    void Kill() {
        if (!driver_) return;
        errors_ = TakeErrors();
        Options.Utc = driver_->UtcNow();
        driver_.reset();
    }

    void Step(int frames = 1) { Driver().Step(frames); }
    void Wait(double seconds) { Driver().Wait(seconds); }
    void Away(double seconds) { Driver().Away(seconds); }
    void Settle() { Wait(SettleSeconds); }

    // Plays until the condition holds, for that long at most. Returns whether it does.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& holds, double seconds = 10) {
        constexpr double interval = 0.1;
        for (Start(); !holds(); seconds -= interval) {
            if (seconds <= 0 || Driver().HasQuit()) return false;
            Wait(interval);
        }
        return true;
    }

    // Gives the target a few seconds to appear, taps it and lets the screen settle.
    void Tap(std::string_view path) {
        if (!CanTap(path) && WaitUntil([&] { return CanTap(path); }, 3)) Settle();
        Driver().Tap(path);
        Settle();
    }
    void Type(std::string text) { Driver().Type(std::move(text)); }
    void Back() {
        Driver().Back();
        Settle();
    }

    // Turns the wheel until the target can be tapped: down the list, then up. The list is the one at `over`, by
    // default in the middle of the screen.
    void ScrollTo(std::string_view path, std::optional<Platform::Vec2> over = {}) {
        const Platform::Vec2 screen{static_cast<float>(Options.Size.Width), static_cast<float>(Options.Size.Height)};
        for (const float notches : {-2.0f, 2.0f}) {
            for (int turn = 0; turn < 500 && !CanTap(path); ++turn) {
                const auto before = TextPlaces();
                Driver().Wheel(over.value_or(screen * 0.5f), notches);
                Settle();
                if (TextPlaces() == before) break;
            }
        }
        Korvel::Drive::RequireTarget(path);
    }

    bool CanTap(std::string_view path) {
        Start();
        return Korvel::Drive::FindTarget(path).has_value();
    }
    Korvel::Drive::GameState State() {
        Start();
        return Korvel::Drive::ReadState();
    }
    std::vector<Korvel::Drive::ShownText> Texts() {
        Start();
        return Korvel::Drive::Texts();
    }

    // Whether a visible text contains this one, written as one types it. Blanks do not count.
    testing::AssertionResult HasText(std::string_view logical) {
        return HasShapedText(Korvel::Fa::ToFaString(logical));
    }
    // Likewise for what `Fa` has already shaped, such as a price.
    testing::AssertionResult HasShapedText(const std::string& shaped) {
        std::string shown;
        for (const auto& text : Texts()) {
            if (WithoutBlanks(text.Text).find(WithoutBlanks(shaped)) != std::string::npos) {
                return testing::AssertionSuccess() << text.Path << " shows " << text.Text;
            }
            shown += "\n  " + text.Path + ": " + text.Text;
        }
        return testing::AssertionFailure() << "no text contains " << shaped << "; the texts are:" << shown;
    }
    // The topmost visible text with this path, as drawn.
    std::string TextAt(std::string_view path) {
        const auto texts = Texts();
        for (auto text = texts.rbegin(); text != texts.rend(); ++text) {
            if (Korvel::Drive::PathEndsWith(text->Path, path)) return text->Text;
        }
        throw std::runtime_error("no text is shown at " + std::string(path));
    }

    // How often that sound effect has been started.
    auto TimesPlayed(std::string_view effect) {
        return std::ranges::count_if(Driver().Audio().Played(),
                                     [&](const auto& sound) { return sound.Clip.stem() == effect; });
    }

    // The paths of texts that do not fit and of objects whose children have no room.
    std::vector<std::string> LayoutFaults() {
        std::vector<std::string> faults = Driver().Runner().Stage().LayoutFaults();
        for (const auto& text : Texts()) {
            if (!text.Fits) faults.push_back(text.Path + ": " + text.Text);
        }
        return faults;
    }

    // Draws the frame into <name>.png in the folder that VELMORA_SHOTS names, or else in shots/ beside the programs.
    std::filesystem::path Shot(const std::string& name) {
        const char* chosen = std::getenv("VELMORA_SHOTS");
        const auto file = (chosen ? chosen : Platform::ExecutableFolder() / "shots") / (name + ".png");
        Platform::CreateFolder(file.parent_path());
        Driver().Shot(file);
        return file;
    }

    // The failures caught so far, which are thereby expected.
    std::vector<std::string> TakeErrors() {
        if (driver_) std::ranges::move(driver_->TakeErrors(), std::back_inserter(errors_));
        return std::exchange(errors_, {});
    }

private:
    static std::string WithoutBlanks(std::string text) {
        std::erase(text, ' ');
        return text;
    }

    // Changes when a list has moved.
    std::vector<std::pair<std::string, float>> TextPlaces() {
        std::vector<std::pair<std::string, float>> places;
        for (const auto& text : Texts()) places.emplace_back(text.Path, text.Bounds.y);
        return places;
    }

    std::optional<Korvel::Drive::Driver> driver_;
    std::vector<std::string> errors_;
};

}  // namespace Testing
