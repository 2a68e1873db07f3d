// The desktop window: what the game draws on, and where the player's input comes from.
#include "platform/window.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/pictures.h"
#include "platform/renderer_canvas.h"
#include "platform/sdl.h"
#include "platform/x11_errors.h"

namespace Platform {
namespace {

using Kind = InputEvent::Kind;

constexpr int IconSide = 128;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// A device that cannot be examined counts as absent, since the error code keeps the check from
// throwing.
bool HasGraphicsCard() {
    std::error_code ignored;
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

// Holds SDL's video subsystem open for as long as it lives. It cannot be copied, so one start is
// matched by one stop.
class Video {
public:
    Video() {
        IgnoreLateWakeUps();
        // Left to choose, SDL would fall back on an invisible window.
        if (!IsSet("SDL_VIDEODRIVER")) {
            // Under Wayland, X11 stays as the second choice. A driver named in the environment
            // skips both this choice and the check for a display.
            const bool hasWayland = IsSet("WAYLAND_DISPLAY");
            if (!hasWayland && !IsSet("DISPLAY")) throw std::runtime_error("there is no display to open a window on");
            SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "wayland,x11" : "x11");
        }
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The click that brings the window to the front also counts as a press in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // The first finger arrives as the mouse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("cannot open the display");
        // Emulated OpenGL takes several times the time and memory of SDL's own drawing, which only X11 can show.
        if (!HasGraphicsCard() && std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

// Leaves room for the title bar.
PixelSize SizeForScreen() {
    // These figures stand in when SDL cannot report the screen's bounds.
    SDL_Rect screen{0, 0, 1366, 768};
    SDL_GetDisplayUsableBounds(0, &screen);
    // Takes nine tenths of the screen's height, or less where the width of a 9:16 window would not
    // fit. A usable area of 1366x768 gives a height of 691 and a width of 388. The smallest
    // height, 480, gives exactly the smallest width, 270.
    const int height = std::max(Window::SmallestSize.Height, std::min(screen.h * 9 / 10, screen.w * 16 / 9));
    return {height * 9 / 16, height};
}

// The window starts hidden so that its icon and smallest size are in place before the player sees
// it.
SdlPointer<SDL_Window> OpenHidden(const std::string& title, PixelSize size) {
    return Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width, size.Height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
               "cannot open a window");
}

// The key's place counts too, since it has no V on a Persian layout.
bool IsPaste(const SDL_Keysym& key) {
    // While Ctrl is held only V counts, so Ctrl+Shift+Insert does not paste.
    if ((key.mod & KMOD_CTRL) != 0) return key.sym == SDLK_v || key.scancode == SDL_SCANCODE_V;
    return (key.mod & KMOD_SHIFT) != 0 && key.sym == SDLK_INSERT;
}

// Ordinary characters are left out, as they arrive as SDL_TEXTINPUT; handling them here too would
// type them twice. A paste becomes the same kind of text event as typing.
std::optional<Window::Event> KeyPress(const SDL_Keysym& key) {
    if (key.sym == SDLK_BACKSPACE) return InputEvent{.Type = Kind::Backspace};
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) return InputEvent{.Type = Kind::Enter};
    if (!IsPaste(key)) return std::nullopt;
    // SDL hands over a copy that the caller must free, hence the owning pointer. A null result is
    // sent on as empty text.
    const SdlPointer<char> text(SDL_GetClipboardText());
    return InputEvent{.Type = Kind::Text, .Text = text ? text.get() : ""};
}

std::optional<Window::Event> WindowChange(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            return Window::Change::Hidden;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return Window::Change::Shown;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return Window::Change::Damaged;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button may be released while another window has the focus, so a press in
            // progress is cancelled rather than left waiting for its end.
            return InputEvent{.Type = Kind::PointerCancel};
        default:
            return std::nullopt;
    }
}

}  // namespace

// Owns everything SDL needs for the window and turns its events into the game's own. The order of
// the members matters: the display opens first, then the window, its renderer and the canvas that
// draws through it, and they are torn down in reverse. The screen's size can be asked for in the
// initialiser of the window because the display is already open by then.
struct Window::Parts {
    Parts(const std::string& title, std::optional<PixelSize> size, Fonts& fonts,
          const std::filesystem::path& assetFolder)
        : Frame(OpenHidden(title, size.value_or(SizeForScreen()))),
          Renderer(Own(SDL_CreateRenderer(Frame.get(), -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw in the window")),
          Surface(*Renderer, fonts, assetFolder) {}

    // A dense screen has more pixels than the window system counts.
    InputEvent Pointer(Kind kind, int x, int y) const {
        int width = 0;
        SDL_GetWindowSize(Frame.get(), &width, nullptr);
        // A canvas 1080 pixels wide in a window 540 units wide has a density of 2, so a click at
        // 100 lands on pixel 200. The lower bound of 1 prevents a division by zero. The ratio is
        // worked out for each event, as the window can be resized or moved to another screen.
        const float density = Surface.Size().x / static_cast<float>(std::max(1, width));
        return {.Type = kind, .Position = Vec2{static_cast<float>(x), static_cast<float>(y)} * density};
    }

    std::optional<Event> Translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
                return Pointer(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                               event.button.y);
            case SDL_MOUSEMOTION:
                // Movement counts only as a drag with the left button held; plain hovering is
                // dropped.
                if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return std::nullopt;
                return Pointer(Kind::PointerMove, event.motion.x, event.motion.y);
            case SDL_MOUSEWHEEL: {
                InputEvent wheel = Pointer(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
                wheel.Wheel = event.wheel.preciseY;
                return wheel;
            }
            case SDL_TEXTINPUT:
                return InputEvent{.Type = Kind::Text, .Text = event.text.text};
            case SDL_KEYDOWN:
                return KeyPress(event.key.keysym);
            case SDL_KEYUP:
                // Acting on the release gives one event per press, since a key held down repeats
                // SDL_KEYDOWN but not SDL_KEYUP.
                if (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK) return std::nullopt;
                return InputEvent{.Type = Kind::BackReleased};
            case SDL_WINDOWEVENT:
                return WindowChange(event.window);
            case SDL_RENDER_DEVICE_RESET:
                // A device reset loses the textures, so the canvas must drop its own before the
                // redraw that `Damaged` asks for.
                Surface.ForgetTextures();
                return Change::Damaged;
            case SDL_QUIT:
                return Change::Closed;
            default:
                return std::nullopt;
        }
    }

    Video Display;
    SdlPointer<SDL_Window> Frame;
    SdlPointer<SDL_Renderer> Renderer;
    RendererCanvas Surface;
};

Window::Window(const std::string& title, std::optional<PixelSize> size, Fonts& fonts,
               const std::filesystem::path& assetFolder)
    : parts_(std::make_unique<Parts>(title, size, fonts, assetFolder)) {
    SDL_Window* frame = parts_->Frame.get();
    Bitmap icon = LoadPicture("art/icon", assetFolder, IconSide, IconSide);
    SDL_SetWindowIcon(frame, SurfaceOver(icon).get());
    SDL_SetWindowMinimumSize(frame, SmallestSize.Width, SmallestSize.Height);
    SDL_ShowWindow(frame);
    // Making the renderer may have hidden and shown the window, which is no pause.
    SDL_FlushEvent(SDL_WINDOWEVENT);
}

Window::~Window() = default;

// Sleeps only for the first event, then drains the queue without waiting. The result can be empty
// before the time is up, because an event that has no translation also ends the sleep.
std::vector<Window::Event> Window::WaitForEvents(std::chrono::milliseconds longest) {
    std::vector<Event> events;
    SDL_Event event;
    // A caller that is running late passes a negative wait. It must become 0, since SDL takes -1
    // to mean waiting without end.
    const int timeout = std::max(0, static_cast<int>(longest.count()));
    for (int more = SDL_WaitEventTimeout(&event, timeout); more != 0; more = SDL_PollEvent(&event)) {
        if (auto translated = parts_->Translate(event)) events.push_back(std::move(*translated));
    }
    return events;
}

Canvas& Window::Canvas() {
    return parts_->Surface;
}

// The renderer is made with vertical sync, so this call may block until the screen refreshes.
void Window::Present() {
    SDL_RenderPresent(parts_->Renderer.get());
}

}  // namespace Platform
