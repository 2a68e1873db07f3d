// Plays the game in a window, in real time.
#include "runner/desktop.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <variant>

#include "platform/mixer_audio.h"
#include "platform/window.h"

namespace Korvel {
namespace {

using Platform::Window;
using Steady = std::chrono::steady_clock;

constexpr auto FrameLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / Engine::FramesPerSecond;
// A shorter delay is made up for with extra frames. A longer one means that the system has been asleep.
constexpr std::chrono::seconds LongestDelay{3};
// How late a notification may be while the game is minimised.
constexpr std::chrono::seconds HiddenWait{1};
// Waking up costs more than an idle frame does. So a game that is left alone, with nothing moving, runs its frames in
// batches. They end on the whole seconds, when the timers change.
constexpr std::chrono::seconds RestAfter{5};
constexpr int RestingBatch = Engine::FramesPerSecond / 10;
constexpr int LargestWindowSide = 8192;

class Desktop {
public:
    Desktop(const RunnerOptions& options, std::optional<Platform::PixelSize> windowSize)
        : runner_(options, clock_, audio_, Platform::Launch),
          window_("Velmora", windowSize, runner_.Fonts(), runner_.AssetFolder()) {
        runner_.Stage().Resize(window_.Canvas().Size());
    }

    void Run() {
        nextFrame_ = Steady::now();
        while (!runner_.HasQuit()) {
            const bool isResting = IsResting();
            const auto wait = isHidden_ ? HiddenWait : (isResting ? EndOfBatch() : nextFrame_) - Steady::now();
            auto events = window_.WaitForEvents(std::chrono::ceil<std::chrono::milliseconds>(wait));
            ReadClock();
            // What has woken the game came after the frames that it put off.
            if (isResting) RunDueFrames();
            for (Window::Event& event : events) std::visit([this](auto& what) { Handle(std::move(what)); }, event);
            if (isHidden_) {
                runner_.Notifications().ShowDue(clock_.UtcNow());
            } else {
                RunDueFrames();
            }
        }
    }

private:
    bool IsResting() { return !isHidden_ && !hasDrawn_ && nextFrame_ > awakeUntil_ && !runner_.Http().IsBusy(); }

    Steady::time_point EndOfBatch() {
        return nextFrame_ + FrameLength * (RestingBatch - 1 - runner_.Stage().FrameCount() % RestingBatch);
    }

    // The game's clock moves only here. So a sleep, which shows only afterwards, still begins at its true time.
    void ReadClock() {
        const Platform::DateTime now = systemClock_.UtcNow();
        const bool hasSlept = !isHidden_ && std::abs(now.SecondsSince(clock_.UtcNow())) > LongestDelay.count();
        if (hasSlept) SetHidden(true);
        clock_.Set(now);
        if (hasSlept) SetHidden(false);
    }

    void SetHidden(bool isHidden) {
        if (std::exchange(isHidden_, isHidden) == isHidden) return;
        runner_.SetPaused(isHidden);
        nextFrame_ = Steady::now();
    }

    void Handle(Platform::InputEvent event) {
        awakeUntil_ = Steady::now() + RestAfter;
        runner_.Stage().PushInput(std::move(event));
    }

    void Handle(Window::Change change) {
        switch (change) {
            case Window::Change::Hidden:
                return SetHidden(true);
            case Window::Change::Shown:
                return SetHidden(false);
            case Window::Change::Damaged:
                return runner_.Stage().Resize(window_.Canvas().Size());
            case Window::Change::Closed:
                return runner_.Quit();
        }
    }

    void RunDueFrames() {
        const auto now = Steady::now();
        if (now < nextFrame_) return;
        for (; nextFrame_ <= now; nextFrame_ += FrameLength) runner_.Step();
        if (runner_.HasQuit()) return;
        hasDrawn_ = runner_.Stage().NeedsDraw();
        if (hasDrawn_) {
            runner_.Stage().Draw(window_.Canvas());
            window_.Present();
        }
        audio_.Update();
    }

    Platform::SystemClock systemClock_;
    Platform::ManualClock clock_{systemClock_.UtcNow()};
    Platform::MixerAudio audio_;
    Runner runner_;
    Window window_;
    Steady::time_point nextFrame_;
    Steady::time_point awakeUntil_;
    bool hasDrawn_ = true;
    bool isHidden_ = false;
};

// Zero for anything but a number.
int ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, side).ptr == end ? side : 0;
}

}  // namespace

void PlayOnDesktop(const RunnerOptions& options, std::optional<Platform::PixelSize> windowSize) {
    Desktop(options, windowSize).Run();
}

void NotifyOfFailedStart(const std::string& cause) {
    Platform::DesktopNotifications notifications(Platform::Launch);
    notifications.RegisterChannel({.Id = "Failure"});
    notifications.Send({.Title = "بازی باز نشد", .Text = cause, .ChannelId = "Failure"});
    notifications.ShowDue(Platform::SystemClock().UtcNow());
}

Platform::PixelSize ParseWindowSize(std::string_view text) {
    const auto cross = text.find('x');
    const Platform::PixelSize size{ParseSide(text.substr(0, cross)),
                                   cross == text.npos ? 0 : ParseSide(text.substr(cross + 1))};
    const auto [width, height] = Window::SmallestSize;
    if (size.Width < width || size.Height < height || std::max(size.Width, size.Height) > LargestWindowSide) {
        throw std::invalid_argument(fmt::format("--size takes WIDTHxHEIGHT from {0}x{1} to {2}x{2}, not \"{3}\"", width,
                                                height, LargestWindowSide, text));
    }
    return size;
}

}  // namespace Korvel
