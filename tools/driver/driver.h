// The whole game, run without a window on a clock that the caller moves.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/bitmap.h"
#include "platform/clock.h"
#include "platform/failures.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/mixer_audio.h"
#include "platform/process.h"
#include "platform/recording_audio.h"
#include "runner/runner.h"

namespace Korvel::Drive {

struct DriverOptions : RunnerOptions {
    Platform::PixelSize Size{540, 960};
    // The first moment of 2025.
    Platform::DateTime Utc = Platform::DateTime::FromUnixSeconds(1'735'689'600);
    // Plays the sounds on the real mixer as well, and runs the frames in real time, so that they can be heard or
    // recorded (with SDL_AUDIODRIVER=disk).
    bool IsHeard = false;
    // With `IsHeard`, where `WriteCues` writes in which frame of the recording each effect starts, and how far the
    // mixer's limiter lowered the mix in each frame of the game.
    std::filesystem::path CuesFile;
    std::filesystem::path LimitsFile;
};

// There is one at a time. What it shows is read with screen.h and game_state.h. Positions are in real pixels.
class Driver {
public:
    // Runs the first frame. Throws when the game cannot start.
    explicit Driver(const DriverOptions& options);

    // A line "FRAME CLIP" for each effect that the mixer started, and a line "FRAME GAIN" for each frame of the game:
    // the lowest gain of the limiter, in dB, over the frames of the recording up to that one. Each when the options
    // name a file for it.
    void WriteCues() const;

    // Whether a frame first gives the requests under way real time to finish. Without that, runs are not repeatable.
    bool WaitsForRequests = true;

    // Frames last 1/60 s, and UTC moves with them. None runs once the game has quit.
    void Step(std::int64_t frames = 1);
    void Wait(double seconds);
    // Pauses the game and its sound as a hidden window does, moves UTC (also backwards), resumes and runs one frame.
    void Away(double seconds);

    // Each runs the frames that the gesture takes, and no more.
    void Tap(Platform::Vec2 point) { Hold(point, 0); }
    // Taps the target with this path or unique ending of one. Throws when there is none.
    void Tap(std::string_view path);
    void Hold(Platform::Vec2 point, double seconds);
    // The finger comes to rest before it lifts, so nothing is flung.
    void Drag(Platform::Vec2 from, Platform::Vec2 to);
    // Positive notches scroll towards the top.
    void Wheel(Platform::Vec2 point, float notches);
    // Throws when no field has the focus.
    void Type(std::string text);
    void Back();
    // Hands over any one event and runs a frame.
    void Send(Platform::InputEvent event);

    void Resize(Platform::PixelSize size);
    Platform::Bitmap Draw();
    void Shot(const std::filesystem::path& pngFile);

    // As closing the window does. A driver that is destroyed without it is like a game that was killed.
    void Quit() { runner_.Quit(); }
    bool HasQuit() const { return runner_.HasQuit(); }

    // The failures caught since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

    Platform::DateTime UtcNow() const { return clock_.UtcNow(); }
    Korvel::Runner& Runner() { return runner_; }
    Platform::RecordingAudio& Audio() { return audio_; }
    // The desktop programs that the game would have started, such as the browser for a link.
    const std::vector<Platform::Command>& Launched() const { return launched_; }

private:
    std::vector<std::string> errors_;
    Platform::FailureListener listener_{[this](std::string_view message) { errors_.emplace_back(message); }};
    std::vector<Platform::Command> launched_;
    Platform::PixelSize size_;
    Platform::ManualClock clock_;
    std::unique_ptr<Platform::MixerAudio> heard_;
    std::filesystem::path cuesFile_;
    std::filesystem::path limitsFile_;
    std::vector<std::pair<long long, float>> limits_;
    Platform::RecordingAudio audio_;
    // When the frame that is running now is due, in real time, for a driver that is heard.
    std::chrono::steady_clock::time_point frameDue_;
    Korvel::Runner runner_;
};

}  // namespace Korvel::Drive
