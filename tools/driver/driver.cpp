// The whole game, run without a window on a clock that the caller moves.
#include "driver/driver.h"

#include <cmath>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "driver/screen.h"
#include "engine/text_entry.h"
#include "platform/files.h"
#include "platform/offscreen.h"
#include "platform/pictures.h"

namespace Korvel::Drive {
namespace {

using Kind = Platform::InputEvent::Kind;
using Platform::Vec2;

// At sixty frames a second, the finger travels for a quarter of a second and then rests for as
// long.
constexpr int DragFrames = 15;
constexpr int RestFrames = 15;

// A frame is no whole number of ticks, but sixty of them must be exactly a second.
std::int64_t TicksAfter(std::int64_t frames) {
    // Multiplies before dividing, so the rounding never adds up. With 10,000,000 ticks to the
    // second, the first three frames last 166,666, 166,667 and 166,667 ticks.
    return frames * Platform::DateTime::TicksPerSecond / Engine::FramesPerSecond;
}

}  // namespace

// Members are initialised in the order of their declaration: the mixer before the recorder that
// wraps it, and the runner last, since it uses the clock, the audio and the launch list. The
// failure listener exists before the runner, so failures during the start are collected as well.
Driver::Driver(const DriverOptions& options)
    : size_(options.Size),
      clock_(options.Utc),
      heard_(options.IsHeard ? std::make_unique<Platform::MixerAudio>() : nullptr),
      cuesFile_(options.CuesFile),
      limitsFile_(options.LimitsFile),
      audio_(heard_ ? Platform::RecordingAudio(*heard_) : Platform::RecordingAudio()),
      frameDue_(std::chrono::steady_clock::now()),
      runner_(options, clock_, audio_, [this](const Platform::Command& command) { launched_.push_back(command); }) {
    if (heard_) heard_->KeepsCues = !cuesFile_.empty();
    // The stage needs its size before the first frame runs.
    runner_.Stage().Resize({static_cast<float>(size_.Width), static_cast<float>(size_.Height)});
    runner_.Step();
}

void Driver::WriteCues() const {
    if (!heard_) return;
    if (!cuesFile_.empty()) {
        std::string lines;
        for (const auto& cue : heard_->Cues()) lines += fmt::format("{} {}\n", cue.Frame, cue.Clip.stem().string());
        Platform::WriteFile(cuesFile_, lines);
    }
    if (!limitsFile_.empty()) {
        std::string lines;
        // A gain of 1 is written as 0.000 and one of 0.5 as -6.021.
        for (const auto& [frame, gain] : limits_) lines += fmt::format("{} {:.3f}\n", frame, 20 * std::log10(gain));
        Platform::WriteFile(limitsFile_, lines);
    }
}

void Driver::Step(std::int64_t frames) {
    for (; frames > 0 && !HasQuit(); --frames) {
        while (WaitsForRequests && runner_.Http().IsBusy()) runner_.Http().Poll(10);
        const std::int64_t frame = runner_.Stage().FrameCount();
        // Adds the length of this frame to the current time and does not compute the time from the
        // frame count, so a jump made by `Away` is kept. The clock and the audio move first, so
        // that the frame already runs at its new time.
        clock_.Set(clock_.UtcNow().AddTicks(TicksAfter(frame + 1) - TicksAfter(frame)));
        audio_.Advance(1.0 / Engine::FramesPerSecond);
        runner_.Step();
        // Without the mixer nothing sleeps, and frames run as fast as they can.
        if (!heard_) continue;
        heard_->Update();
        if (!limitsFile_.empty()) limits_.emplace_back(heard_->PlayedFrames(), heard_->TakeLowestGain());
        // The due time moves on by a fixed step, whatever the frame itself took. After a slow
        // frame sleep_until returns at once, and the following frames catch up.
        frameDue_ += std::chrono::microseconds(1'000'000 / Engine::FramesPerSecond);
        std::this_thread::sleep_until(frameDue_);
    }
}

void Driver::Wait(double seconds) {
    // Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is one and 0.005 s none.
    Step(std::llround(seconds * Engine::FramesPerSecond));
}

void Driver::Away(double seconds) {
    runner_.SetPaused(true);
    clock_.Advance(seconds);
    // While still paused, and after the clock has moved, so the notifications that fell due during
    // the absence are shown.
    runner_.Notifications().ShowDue(clock_.UtcNow());
    runner_.SetPaused(false);
    Step();
}

void Driver::Send(Platform::InputEvent event) {
    // The event is only queued here; the frame that follows handles it. Successive calls thus put
    // each event into a frame of its own.
    runner_.Stage().PushInput(std::move(event));
    Step();
}

void Driver::Tap(std::string_view path) {
    // The target is looked up as the screen stands now, and a failed lookup throws before any
    // input is sent.
    Tap(RequireTarget(path).Bounds.Centre());
}

// Press and lift take a frame each, so a tap, held for 0 s, lasts two frames and a hold of 1 s
// lasts 62.
void Driver::Hold(Vec2 point, double seconds) {
    Send({.Type = Kind::PointerDown, .Position = point});
    Wait(seconds);
    Send({.Type = Kind::PointerUp, .Position = point});
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Send({.Type = Kind::PointerDown, .Position = from});
    for (int frame = 1; frame <= DragFrames; ++frame) {
        // The cast avoids an integer division, which would give 0 up to the last step. From 0 to
        // 300 the finger moves 20 a frame.
        Send({.Type = Kind::PointerMove, .Position = from + (to - from) * (static_cast<float>(frame) / DragFrames)});
    }
    Step(RestFrames);
    Send({.Type = Kind::PointerUp, .Position = to});
}

void Driver::Wheel(Vec2 point, float notches) {
    Send({.Type = Kind::Wheel, .Position = point, .Wheel = notches});
}

void Driver::Type(std::string text) {
    if (!runner_.Stage().Input().Focus.IsAlive()) throw std::runtime_error("no field has the focus");
    Send({.Type = Kind::Text, .Text = std::move(text)});
}

void Driver::Back() {
    Send({.Type = Kind::BackReleased});
}

void Driver::Resize(Platform::PixelSize size) {
    // `Draw` takes its picture size from here, so it has to change together with the stage.
    size_ = size;
    runner_.Stage().Resize({static_cast<float>(size.Width), static_cast<float>(size.Height)});
}

Platform::Bitmap Driver::Draw() {
    // Draws the stage as the last frame left it; neither the clock nor the game moves.
    const auto draw = [this](Platform::Canvas& canvas) { runner_.Stage().Draw(canvas); };
    return Platform::DrawOffscreen(size_.Width, size_.Height, runner_.Fonts(), runner_.AssetFolder(), draw);
}

void Driver::Shot(const std::filesystem::path& pngFile) {
    Platform::SavePng(Draw(), pngFile);
}

}  // namespace Korvel::Drive
