// The desktop window: what the game draws on, and where the player's input comes from.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/input.h"

namespace Platform {

class Window {
public:
    // `Damaged`: the picture must be drawn again, perhaps at a new size. `Closed` also stands for SIGTERM and SIGINT.
    enum class Change { Hidden, Shown, Damaged, Closed };
    using Event = std::variant<InputEvent, Change>;

    static constexpr PixelSize SmallestSize{270, 480};

    // Without a size it is an upright window that fits the screen. Throws when there is no display.
    Window(const std::string& title, std::optional<PixelSize> size, Fonts& fonts,
           const std::filesystem::path& assetFolder);
    ~Window();

    // Sleeps until something happens or the time is up, and returns all that has happened.
    std::vector<Event> WaitForEvents(std::chrono::milliseconds longest);

    Platform::Canvas& Canvas();
    void Present();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace Platform
