// The game's typeface: measures a line of text and turns it into pixels.
#include "platform/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/utf8.h"

namespace Platform {
namespace {

// As shares of the font size: how far any glyph reaches from the baseline and past the line's ends, and where the
// eye puts the middle of Persian letters and digits.
constexpr float Ascent = 1.1f;
constexpr float Descent = 0.6f;
constexpr float Overhang = 0.2f;
constexpr float MiddleAboveBaseline = 0.3f;
constexpr float GapUnderMark = 0.03f;

// Graphics cards refuse longer textures, and no screen shows that much of a line.
constexpr int LongestLine = 8192;

// Control characters, joiners and direction marks.
bool IsInvisible(char32_t code) {
    return code < 0x20 || (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) || code == 0xFEFF;
}

// Tanwin, the short vowels that are written above a letter, and their like.
bool IsUpperMark(char32_t code) {
    return code >= 0x064B && code <= 0x0654 && code != 0x064D && code != 0x0650;
}

int RoundUp(float value) {
    return static_cast<int>(std::ceil(value));
}

}  // namespace

class Fonts::Face {
public:
    struct Glyph {
        // Zero is the box that stands for a missing character.
        FT_UInt Index = 0;
        float Advance = 0;
        bool IsVisible = false;
        // From the pen, with y down.
        Rect Ink;
    };

    explicit Face(const std::filesystem::path& file) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) == 0) library_.reset(library);
        if (!library_ || FT_New_Face(library, file.c_str(), 0, &face_) != 0) {
            throw std::runtime_error("cannot read the font " + file.string());
        }
    }

    const Glyph& Find(char32_t code) {
        const auto [place, isNew] = glyphs_.try_emplace(code);
        Glyph& glyph = place->second;
        if (isNew && !IsInvisible(code)) {
            const FT_UInt index = FT_Get_Char_Index(face_, code);
            if (FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) != 0) return glyph;
            const FT_Glyph_Metrics& box = face_->glyph->metrics;
            const float em = face_->units_per_EM;
            const auto share = [em](FT_Pos units) { return static_cast<float>(units) / em; };
            glyph = {index,
                     share(box.horiAdvance),
                     true,
                     {share(box.horiBearingX), -share(box.horiBearingY), share(box.width), share(box.height)}};
        }
        return glyph;
    }

    // Opacities add up, so two letters that share a pixel at their join fill it between them.
    void Paint(const Glyph& glyph, float size, float pen, int baseline, Bitmap& target) {
        if (!glyph.IsVisible || FT_Load_Glyph(face_, glyph.Index, FT_LOAD_NO_SCALE) != 0) return;
        FT_GlyphSlotRec& slot = *face_->glyph;
        // Outlines count in 64ths of a pixel, and factors in 65,536ths.
        const FT_Fixed scale = std::lround(64.0 * 65536 * size / face_->units_per_EM);
        const FT_Matrix matrix{scale, 0, 0, scale};
        FT_Outline_Transform(&slot.outline, &matrix);
        FT_Outline_Translate(&slot.outline, std::lround(pen * 64), 0);
        if (FT_Render_Glyph(&slot, FT_RENDER_MODE_NORMAL) != 0) return;

        const int top = baseline - slot.bitmap_top;
        const int right = std::min(target.Width, slot.bitmap_left + static_cast<int>(slot.bitmap.width));
        const int bottom = std::min(target.Height, top + static_cast<int>(slot.bitmap.rows));
        for (int y = std::max(0, top); y < bottom; ++y) {
            for (int x = std::max(0, slot.bitmap_left); x < right; ++x) {
                std::uint8_t& opacity = target.At(x, y).a;
                const int added = slot.bitmap.buffer[(y - top) * slot.bitmap.pitch + x - slot.bitmap_left];
                opacity = static_cast<std::uint8_t>(std::min(255, opacity + added));
            }
        }
    }

private:
    // The library owns the face.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, &FT_Done_FreeType};
    FT_Face face_ = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

Fonts::Fonts(const std::filesystem::path& assetFolder)
    : faces_{std::make_unique<Face>(assetFolder / "fonts/Vazirmatn-Medium.ttf"),
             std::make_unique<Face>(assetFolder / "fonts/Vazirmatn-Bold.ttf")} {}

Fonts::~Fonts() = default;

Fonts::Face& Fonts::FaceOf(FontWeight weight) {
    return *faces_[weight == FontWeight::Bold ? 1 : 0];
}

float Fonts::Width(std::string_view line, FontWeight weight) {
    Face& face = FaceOf(weight);
    float width = 0;
    for (const char32_t code : DecodeUtf8(line)) width += face.Find(code).Advance;
    return width;
}

bool Fonts::HasGlyphs(std::string_view line) {
    return std::ranges::all_of(DecodeUtf8(line), [this](char32_t code) {
        const Face::Glyph& glyph = FaceOf(FontWeight::Medium).Find(code);
        return glyph.Index != 0 || !glyph.IsVisible;
    });
}

Fonts::Line Fonts::Rasterise(std::string_view line, FontWeight weight, float size) {
    const int margin = RoundUp(size * Overhang);
    const int baseline = RoundUp(size * Ascent);
    Line result{Bitmap(std::min(LongestLine, RoundUp(Width(line, weight) * size) + 2 * margin),
                       baseline + RoundUp(size * Descent)),
                {static_cast<float>(margin), static_cast<float>(baseline) - size * MiddleAboveBaseline}};
    Face& face = FaceOf(weight);
    float pen = result.Origin.x;
    const std::u32string codes = DecodeUtf8(line);
    for (std::size_t i = 0; i < codes.size() && pen < LongestLine; ++i) {
        const Face::Glyph& glyph = face.Find(codes[i]);
        Vec2 shift;
        // In visual order a mark comes before the letter that it sits on.
        if (IsUpperMark(codes[i]) && i + 1 < codes.size()) {
            const Rect& letter = face.Find(codes[i + 1]).Ink;
            shift = Vec2{letter.Centre().x - glyph.Ink.Centre().x, letter.y - GapUnderMark - glyph.Ink.Bottom()} * size;
        }
        face.Paint(glyph, size, pen + shift.x, baseline - RoundUp(-shift.y), result.Letters);
        pen += glyph.Advance * size;
    }
    return result;
}

}  // namespace Platform
