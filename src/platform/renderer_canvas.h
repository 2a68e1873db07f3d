// The canvas over an SDL renderer, shared by the window and off-screen pictures.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/lru_cache.h"
#include "platform/sdl.h"

namespace Platform {

// Shapes are snapped to whole pixels and put together from plain rectangles and small masks for their corners. The
// pieces never overlap, so a translucent colour comes out even.
class RendererCanvas final : public Canvas {
public:
    RendererCanvas(SDL_Renderer& renderer, Fonts& fonts, std::filesystem::path assetFolder);

    Vec2 Size() const override;
    void Clear(Color color) override;
    void SetClip(std::optional<Rect> clip) override;
    void FillRect(const Rect& rect, Corners corners, Color color) override;
    void StrokeRect(const Rect& rect, float radius, float width, Color color) override;
    void FillAround(const Rect& area, const Rect& hole, float radius, Color color) override;
    void DrawImage(const std::string& picture, const Rect& rect, const ImageStyle& style) override;
    void DrawText(std::string_view line, FontWeight weight, float size, Vec2 left, Color color, Vec2 scale) override;

    // For when the graphics device has lost them.
    void ForgetTextures();

private:
    struct Sprite {
        SdlPointer<SDL_Texture> Texture;
        Vec2 Size;
        // The point that is put at the place where the sprite is drawn.
        Vec2 Origin;

        std::size_t Bytes() const;
    };

    // A circle's outer band, all of it when the band is as wide as the radius, or what lies outside the circle.
    struct CornerMask {
        int Radius = 0;
        int Band = 0;
        bool IsOutside = false;

        auto operator<=>(const CornerMask&) const = default;
        int Side() const { return std::max(Radius, Band); }
    };
    enum class Edge { Top, Bottom };

    Sprite Upload(const Bitmap& bitmap, Vec2 origin);
    Sprite MakeMask(const CornerMask& mask);
    Sprite MakePicture(const std::string& picture, int width, int height, const ImageStyle& style);
    void ApplyClip(const std::optional<SDL_Rect>& clip);
    bool IsVisible(const Rect& rect) const;
    void Fill(const SDL_Rect& rect, Color color);
    void DrawCorners(const SDL_Rect& rect, Edge edge, const CornerMask& mask, Color color);
    void DrawSprite(const Sprite& sprite, Vec2 place, Vec2 scale, float rotation, Color color);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::filesystem::path assetFolder_;
    std::optional<SDL_Rect> clip_;
    Rect bounds_;
    LruCache<CornerMask, Sprite> masks_;
    LruCache<std::tuple<int, int, float, bool, std::string>, Sprite> pictures_;
    LruCache<std::tuple<float, FontWeight, std::string>, Sprite> lines_;
    std::set<std::string> unreadable_;
};

}  // namespace Platform
