// The backdrop of the start-up scenes.
#include "scenes/startup/startup.h"

namespace Korvel::Scenes {
namespace {

// Builds a backdrop on one floating node. Every entry of a fixed table becomes a round node placed
// from the top edge, and a moon and a skyline are added after the stars.
struct Star {
    // From the middle of the top edge.
    Engine::Vec2 Place;
    // Stays second, as the loop unpacks by position: {{-268, 64}, 5} gives a size of 5.
    float Size;
};

constexpr Star Stars[] = {
    {{-268, 64}, 5}, {{-150, 38}, 3}, {{-70, 132}, 6},  {{28, 56}, 4},    {{132, 110}, 3},  {{232, 52}, 6},
    {{282, 168}, 4}, {{196, 236}, 5}, {{64, 204}, 3},   {{-286, 262}, 3}, {{-132, 268}, 4}, {{-240, 388}, 6},
    {{268, 366}, 3}, {{226, 492}, 5}, {{-282, 540}, 4}, {{290, 640}, 4},  {{-252, 700}, 3},
};

}  // namespace

Node NightSky() {
    const Node sky = Node().Floating();
    for (const auto& [place, size] : Stars) {
        sky.Holds({Node().Size(size).Fill(Colors::NightMuted, Metrics::Round).AtTop().Offset(place.x, place.y)});
    }
    return sky.Holds({
        Picture("emoji/crescent-moon", 76).AtTop().Offset(-206, 124),
        Picture("art/skyline", 640).Height(280).Floating().AtBottom(),
    });
}

}  // namespace Korvel::Scenes
