// Ownership and error handling for SDL, for the sources of this layer alone.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/bitmap.h"

namespace Platform {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] inline void ThrowSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Takes over what SDL has made, or throws with its reason for making nothing.
template <class T>
SdlPointer<T> Own(T* made, const char* failure) {
    if (!made) ThrowSdlError(failure);
    return SdlPointer<T>(made);
}

// A surface that shares the bitmap's pixels.
inline SdlPointer<SDL_Surface> SurfaceOver(Bitmap& bitmap) {
    return Own(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Pixels.data(), bitmap.Width, bitmap.Height, 32,
                                           bitmap.Width * static_cast<int>(sizeof(Color)), SDL_PIXELFORMAT_RGBA32),
        "cannot make a picture");
}

inline Bitmap ToBitmap(SDL_Surface& surface) {
    const auto plain = Own(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), "cannot convert a picture");
    Bitmap bitmap(plain->w, plain->h);
    SDL_ConvertPixels(plain->w, plain->h, SDL_PIXELFORMAT_RGBA32, plain->pixels, plain->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.Pixels.data(), bitmap.Width * static_cast<int>(sizeof(Color)));
    return bitmap;
}

}  // namespace Platform
