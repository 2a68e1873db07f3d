// The launch scene: an aeroplane flies to the destination's flag.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "online/web/server_controller.h"
#include "scenes/startup/startup.h"
#include "startup/launch_country_controller.h"

namespace Korvel::Scenes {
namespace {

using Engine::Vec2;

// The route is an arch from right to left, about the middle of its box.
constexpr float RouteWidth = 420;
constexpr float RouteHeight = 170;
// The number of steps, not of dots. Route draws dots 1 to 19, which are 420 / 20 = 21 apart
// across, and leaves both ends to the globe and the flag.
constexpr int RouteDots = 20;

// Gives an offset from the middle of the box, with y growing downwards. Share 0 gives (210, 85),
// the right foot; 0.5 gives (0, -85), the top; and 1 gives (-210, 85), the left foot.
Vec2 RoutePoint(float share) {
    return {RouteWidth * (0.5f - share), RouteHeight * (0.5f - 4 * share * (1 - share))};
}

// Keeps its object as far along the route as the bar is filled.
class Flight final : public Engine::Component {
public:
    Handle<Engine::Panel> Progress;

    void Fly() {
        const float share = Progress->Share();
        // Takes the direction from a point slightly further on. This also works at share 1,
        // because RoutePoint carries on past the end of the arch: the step there is about (-4.2,
        // 6.9), still down and to the left.
        const Vec2 heading = RoutePoint(share + 0.01f) - RoutePoint(share);
        // The picture's nose points up and to the right.
        constexpr float drawnHeading = -45;
        GetObject().SetOffset(RoutePoint(share));
        // At the top the heading is about 179 degrees, nearly due left, and taking away -45 gives
        // a turn of 224. Just before the top atan2 jumps from -180 to 180, which does not show, as
        // the two are the same direction.
        GetObject().SetRotation(std::atan2(heading.y, heading.x) * 180 / std::numbers::pi_v<float> - drawnHeading);
    }

private:
    // The aeroplane is built without an offset, so it needs placing at the first frame too.
    void FirstFrame() override { Fly(); }
    void Frame() override { Fly(); }
};

Node OnRoute(const Node& node, float share) {
    return node.Offset(RoutePoint(share).x, RoutePoint(share).y);
}

Node Route(const Node& aeroplane, const Node& flag) {
    // The height of 340 leaves 170 on either side of the middle. The flag's disc of 136, centred
    // 85 below it, reaches down to 153 and so stays inside.
    const Node route = Node("Route").Height(RouteHeight + 170);
    for (int dot = 1; dot < RouteDots; ++dot) {
        route.Holds(
            {OnRoute(Node().Size(8).Fill(Colors::NightMuted, Metrics::Round), static_cast<float>(dot) / RouteDots)});
    }
    return route.Holds({
        OnRoute(Picture("emoji/globe-showing-asia-australia", 104), 0),
        aeroplane,
        OnRoute(Stack({flag}).Size(136).Fill(Colors::White, Metrics::Round), 1),
    });
}

// The aeroplane flies the rest of its way, and then the whole scene lifts like a curtain.
Engine::Animator::Clip Arrival(const Handle<Engine::Panel>& progress) {
    // The clip lasts 0.9, and t is the share of it that has passed. Up to 0.72 the bar fills, and
    // Flight moves the aeroplane along with it; the rest is the lift. At t = 0.36 the flight is
    // halfway through its time, and at t = 0.86 the lift is.
    return {0.9f, [progress, start = 0.0f](Engine::Animator& animator, float t) mutable {
                constexpr float landing = 0.72f;
                // The bar may stand anywhere when the clip starts, so its share is taken at t = 0
                // and kept in the lambda. Reading it again later would ease from a moving start.
                if (t == 0) start = progress->Share();
                progress->SetShare(std::lerp(start, 1.0f, Engine::EaseInOut(std::min(t / landing, 1.0f))));
                const float lift = Engine::EaseInOut(std::max(0.0f, (t - landing) / (1 - landing)));
                // Moves the animator's object up by its own height. That object must be the
                // scene's root, or part of the scene would stay behind.
                animator.GetObject().SetOffset({0, -lift * animator.GetObject().Size().y});
            }};
}

}  // namespace

Node LaunchScene() {
    const Node root = SceneRoot(Colors::Night);
    root.Add<Server::ServerController>();
    auto& launch = root.Add<Loading::LaunchCountryController>();
    const Node bar = Bar(launch.ProgressFillObject, Colors::Gold, Colors::NightTrack).Width(280);
    const Node aeroplane = Picture("emoji/airplane", 100);
    // The bar has to be built first, as that is what fills ProgressFillObject. Here and in Arrival
    // the handle is copied, so a copy taken earlier would not point to the bar.
    aeroplane.Add<Flight>().Progress = launch.ProgressFillObject;
    launch.ArrivalAnimator = root.Add<Engine::Animator>();
    launch.ArrivalAnimator->Clips["Play"] = Arrival(launch.ProgressFillObject);

    return root.Holds({
        NightSky(),
        Column({
                   Route(aeroplane, Picture("emoji/compass", 124).Bind(launch.FlagSpriteRenderer)),
                   Text(launch.LoadingTextTextMesh, Styles::Heading).Named("Text").Colored(Colors::White).TextCentred(),
                   bar,
               })
            .Named("Launch")
            .Gap(32)
            .Pad({.Bottom = 60})
            .AlignY(Align::Centre),
        MessageFrame(
            Node("LaunchError"), "emoji/cloud-with-lightning-and-rain", "پرواز انجام نشد",
            {MessageText(
                "فایل‌های رویداد دریافت نشد.\nاینترنت و جای خالی دستگاهت را بررسی کن و دوباره سر بزن.")},
            {Button("Return", launch.ErrorReturnButtonObject, Looks::Blue, "بازگشت به ایران")})
            .Bind(launch.ErrorPanelObject),
    });
}

}  // namespace Korvel::Scenes
