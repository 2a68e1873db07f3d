// The game's typeface: measures a line of text and turns it into pixels.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace Platform {

// Text arrives shaped, so glyphs simply follow one another at their unhinted advances. Measuring and drawing add up
// the same numbers, and joined letters meet exactly at every size.
class Fonts final : public FontMetrics {
public:
    // White letters. The line starts, at the letters' visual middle, at the origin.
    struct Line {
        Bitmap Letters;
        Vec2 Origin;
    };

    // Throws when the font files are missing.
    explicit Fonts(const std::filesystem::path& assetFolder);
    ~Fonts() override;

    float Width(std::string_view line, FontWeight weight) override;
    bool HasGlyphs(std::string_view line) override;
    Line Rasterise(std::string_view line, FontWeight weight, float size);

private:
    class Face;

    Face& FaceOf(FontWeight weight);

    std::array<std::unique_ptr<Face>, 2> faces_;
};

}  // namespace Platform
