// Reads and writes picture files: the packaged SVG drawings and downloaded PNG files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/bitmap.h"

namespace Platform {

// A small file may unpack to a huge picture, so a PNG with a longer side is refused unread.
constexpr int LargestPictureSide = 4096;

// Whether the bytes are a whole PNG picture that the game can draw.
bool IsPicture(std::string_view bytes);

// The picture at the largest size that fits the box in its own proportions. `picture` is a packaged picture's name or
// the absolute path of a PNG file. Throws when it cannot be read.
Bitmap LoadPicture(const std::string& picture, const std::filesystem::path& assetFolder, int width, int height);

void SavePng(Bitmap bitmap, const std::filesystem::path& file);

}  // namespace Platform
