// Reads and writes picture files: the packaged SVG drawings and downloaded PNG files.
#include "platform/pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/sdl.h"

namespace Platform {
namespace {

struct StreamCloser {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using Stream = std::unique_ptr<SDL_RWops, StreamCloser>;

// Empty, with SDL's error set, for anything but a PNG of an acceptable size.
SdlPointer<SDL_Surface> DecodePng(const Stream& stream) {
    // A PNG opens with an 8-byte signature, then the 4-byte length and 4-byte type of its header
    // chunk, so the width stands at 8 + 4 + 4 = 16 and the height right after it, both big-endian.
    constexpr Sint64 SizeOffset = 16;
    if (!stream) return nullptr;
    if (!IMG_isPNG(stream.get())) {
        SDL_SetError("it is not a PNG file");
        return nullptr;
    }
    SDL_RWseek(stream.get(), SizeOffset, RW_SEEK_SET);
    const Uint32 width = SDL_ReadBE32(stream.get());
    const Uint32 height = SDL_ReadBE32(stream.get());
    if (std::max(width, height) > LargestPictureSide) {
        SDL_SetError("it is too large");
        return nullptr;
    }
    // The decoder expects the signature, so the stream goes back to its start after the look at
    // the size.
    SDL_RWseek(stream.get(), 0, RW_SEEK_SET);
    return SdlPointer<SDL_Surface>(IMG_LoadPNG_RW(stream.get()));
}

Bitmap Fitted(const Bitmap& bitmap, int width, int height) {
    // The smaller ratio keeps both sides inside the box: 400 x 100 in a box of 200 x 200 gives
    // min(0.5, 2) = 0.5, and so 200 x 50. A picture smaller than the box is enlarged.
    const double scale = std::min(1.0 * width / bitmap.Width, 1.0 * height / bitmap.Height);
    // A very thin picture keeps at least one pixel: a side of 1 at scale 0.1 would round to 0.
    const auto scaled = [scale](int side) { return std::max(1, static_cast<int>(std::lround(side * scale))); };
    return Resized(bitmap, scaled(bitmap.Width), scaled(bitmap.Height));
}

}  // namespace

bool IsPicture(std::string_view bytes) {
    // The bytes are read in place, without a copy, and the stream closes before this returns.
    // Empty input yields no stream, and so false.
    return DecodePng(Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())))) != nullptr;
}

Bitmap LoadPicture(const std::string& picture, const std::filesystem::path& assetFolder, int width, int height) {
    if (std::filesystem::path(picture).is_absolute()) {
        if (const auto surface = DecodePng(Stream(SDL_RWFromFile(picture.c_str(), "rb")))) {
            return Fitted(ToBitmap(*surface), width, height);
        }
    } else if (const Stream stream{SDL_RWFromFile((assetFolder / (picture + ".svg")).c_str(), "rb")}) {
        // A drawing is rasterised at the wanted size, so it needs no `Fitted` and loses no
        // sharpness to scaling.
        if (const SdlPointer<SDL_Surface> surface{IMG_LoadSizedSVG_RW(stream.get(), width, height)}) {
            return ToBitmap(*surface);
        }
    }
    // A failure to open or to decode, in either branch, ends up here.
    ThrowSdlError("cannot read the picture " + picture);
}

void SavePng(Bitmap bitmap, const std::filesystem::path& file) {
    if (IMG_SavePNG(SurfaceOver(bitmap).get(), file.c_str()) != 0) ThrowSdlError("cannot write " + file.string());
}

}  // namespace Platform
