// What a player can see and tap on the current stage. Places and sizes are in real pixels.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace Korvel::Drive {

struct Target {
    std::string Path;
    Platform::Rect Bounds;
    // The texts shown inside it, as drawn.
    std::string Text;
};

struct ShownText {
    std::string Path;
    Platform::Rect Bounds;
    // As drawn: shaped, and from left to right.
    std::string Text;
    bool Fits = true;
};

// Each touch area that is on screen, enabled, and reached by a tap at its centre now.
std::vector<Target> Targets();
std::vector<ShownText> Texts();

// Whether `ending` is the path, or its last names.
bool PathEndsWith(std::string_view path, std::string_view ending);
// The target with this path, or else the one whose path ends so. Throws when several do.
std::optional<Target> FindTarget(std::string_view path);
// Likewise, but throws when there is none, and lists those that there are.
Target RequireTarget(std::string_view path);

}  // namespace Korvel::Drive
