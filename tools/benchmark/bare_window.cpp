// The yardstick: a window with SDL's default renderer that only clears and presents, sixty times a second.
#include "benchmark/bare_window.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

// Paints one colour in a paced loop until SDL reports a quit, which a SIGTERM also causes; a
// failed start exits with 1.
int main() {
    using namespace Bench;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
        SDL_CreateWindowAndRenderer(WindowSize.Width, WindowSize.Height, 0, &window, &renderer) != 0) {
        std::fprintf(stderr, "velmora-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    for (auto next = std::chrono::steady_clock::now();; std::this_thread::sleep_until(next)) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) return 0;
        }
        SDL_SetRenderDrawColor(renderer, BareColor.r, BareColor.g, BareColor.b, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        // Each deadline builds on the last one, not on the present time, so a frame's own cost
        // does not stretch the interval. Sixty steps of 16,666,666 ns make just under a second.
        next += std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
    }
}
