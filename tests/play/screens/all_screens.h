// The table of everything that the game can show. Each family lists its screens in a file beside this one.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "support/game_test.h"

namespace Testing {

// The sizes that screens are looked at in. The last shows the narrowest column that the camera allows.
inline constexpr Platform::PixelSize ScreenSizes[] = {{540, 960}, {1080, 2340}, {1280, 720}, {521, 1000}};

struct Screen {
    std::string Name;
    // Brings the screen up, starting from a registered player on the home view.
    std::function<void(GameTest&)> Open;
    // False for a screen that starts the game in its own way.
    bool StartsAsPlayer = true;

    friend void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.Name; }
};

// Scrolls through each screen at several sizes, and fails on a text that does not fit, a price broken over lines, a
// cost in green, a text under the guide's frame, a control that cannot be reached or a view without the shared title
// bar. With VELMORA_SHOTS set to a folder, it also writes their pictures there.
class AllScreens : public GameTest, public testing::WithParamInterface<Screen> {};

}  // namespace Testing

#define LIST_SCREENS(Family, ...)                                                                     \
    INSTANTIATE_TEST_SUITE_P(Family, AllScreens, testing::ValuesIn(std::vector<Screen>(__VA_ARGS__)), \
                             testing::PrintToStringParamName())
