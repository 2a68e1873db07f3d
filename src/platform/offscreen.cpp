// Drawing without a window, for screenshots and tests.
#include "platform/offscreen.h"

#include "platform/renderer_canvas.h"
#include "platform/sdl.h"

namespace Platform {

Bitmap DrawOffscreen(int width, int height, Fonts& fonts, const std::filesystem::path& assetFolder,
                     const std::function<void(Canvas&)>& draw) {
    const auto surface =
        Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), "cannot make a picture");
    // The renderer draws straight into the surface's memory, so the surface is declared first and
    // is destroyed last.
    const auto renderer = Own(SDL_CreateSoftwareRenderer(surface.get()), "cannot draw off screen");
    RendererCanvas canvas(*renderer, fonts, assetFolder);
    draw(canvas);
    // SDL queues drawing commands, so they must be carried out before the surface's pixels are
    // read directly.
    SDL_RenderFlush(renderer.get());
    return ToBitmap(*surface);
}

}  // namespace Platform
