// Runs Xvfb and talks to it.
#include "benchmark/display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "benchmark/bare_window.h"

namespace Bench {

// Starts an X server, points the environment at it and keeps one client connection, through which
// the screen is read and windows are unmapped. The server must report its number before DISPLAY
// can be set, and DISPLAY must be set before the connection opens. Programs started later inherit
// these variables.
struct VirtualDisplay::Connection {
    std::unique_ptr<Display, decltype(&XCloseDisplay)> Link{XOpenDisplay(nullptr), &XCloseDisplay};
};

VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-screen", "0",
               fmt::format("{}x{}x24", WindowSize.Width, WindowSize.Height)}) {
    // With -displayfd 1 the server prints its number once it is ready, so this read also waits for
    // it. An answer of 5 gives ":5".
    setenv("DISPLAY", (":" + server_.ReadLine()).c_str(), 1);
    for (const char* other : {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_RENDER_DRIVER"}) unsetenv(other);
    // The music is decoded and mixed, whether or not there is a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    connection_ = std::make_unique<Connection>();
    if (!connection_->Link) throw std::runtime_error("cannot open the virtual display");
}

// Defaulted here because Connection is complete only in this file. Members go in reverse order, so
// the connection closes before the server is ended.
VirtualDisplay::~VirtualDisplay() = default;

bool VirtualDisplay::Shows(const Stripe& stripe) const {
    Display* link = connection_->Link.get();
    XImage* image = XGetImage(link, DefaultRootWindow(link), 0, stripe.Y, WindowSize.Width, 1, AllPlanes, ZPixmap);
    // Renderers round their blends differently.
    const auto isNear = [](int shown, int wanted) { return std::abs(shown - wanted) <= 8; };
    // The first pixel that differs ends the comparison, and a failed capture counts as not shown.
    // Each channel may be off by 8: for a wanted 51, 59 still matches and 60 does not.
    bool isSame = image != nullptr;
    for (int x = 0; isSame && x < WindowSize.Width; ++x) {
        const auto shown = Platform::Color::Hex(XGetPixel(image, x, 0));
        const Platform::Color wanted = stripe.Pixels.at(x);
        isSame = isNear(shown.r, wanted.r) && isNear(shown.g, wanted.g) && isNear(shown.b, wanted.b);
    }
    if (image) XDestroyImage(image);
    return isSame;
}

void VirtualDisplay::Minimise() const {
    Display* link = connection_->Link.get();
    XUnmapSubwindows(link, DefaultRootWindow(link));
    // Waits until the server has handled the request, so that a measurement started next finds the
    // windows gone.
    XSync(link, False);
}

}  // namespace Bench
