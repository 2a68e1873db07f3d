// The canvas over an SDL renderer, shared by the window and off-screen pictures.
#include "platform/renderer_canvas.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "platform/failures.h"
#include "platform/pictures.h"

namespace Platform {
namespace {

// Draws shapes, pictures and lines of text through an SDL renderer, with three caches of textures
// behind them. A shape is snapped to whole pixels, then built from plain fills and from corner
// pieces copied out of a cached mask. Pictures and text become sprites on first use and are drawn
// through `DrawSprite`, with the colour put on as a tint, so one texture serves many colours.
// After a change of size `Clear` has to come first: it reads the output size, on which the
// visibility tests and cache budgets rest, and lifts the clip.
constexpr int PictureBorder = 2;
constexpr std::size_t TextureOverhead = 2048;
constexpr std::size_t SmallestBudget = 2 << 20;

int Round(float value) {
    // Halves go up, below zero as well: 2.5 gives 3 and -2.5 gives -2.
    return static_cast<int>(std::floor(value + 0.5f));
}

// Edges are rounded rather than sizes, so that neighbours still touch.
SDL_Rect Snapped(const Rect& rect) {
    // From x 0.4 with width 10.2 the right edge 10.6 becomes 11, so the box runs from 0 to 11, and
    // a neighbour that starts at 10.6 starts at 11 too.
    const int x = Round(rect.x);
    const int y = Round(rect.y);
    return {x, y, std::max(0, Round(rect.Right()) - x), std::max(0, Round(rect.Bottom()) - y)};
}

Vec2 SizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

int FittedRadius(float radius, const SDL_Rect& rect) {
    return Round(std::clamp(radius, 0.0f, static_cast<float>(std::min(rect.w, rect.h) >> 1)));
}

void Tint(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

}  // namespace

RendererCanvas::RendererCanvas(SDL_Renderer& renderer, Fonts& fonts, std::filesystem::path assetFolder)
    : renderer_(&renderer), fonts_(fonts), assetFolder_(std::move(assetFolder)) {
    Clear(Color::Hex(0));
}

Vec2 RendererCanvas::Size() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return SizeOf(width, height);
}

void RendererCanvas::Clear(Color color) {
    const Vec2 size = Size();
    bounds_ = {0, 0, size.x, size.y};
    // Each cache holds what the fullest screen needs, which grows with the number of pixels.
    const std::size_t screen = std::max(SmallestBudget, static_cast<std::size_t>(size.x * size.y) * sizeof(Color));
    // At 1920 by 1080 with four bytes a pixel, one screen is 8,294,400 bytes: masks get that,
    // pictures and lines twice as much each. At 800 by 600 it is 1,920,000, so the floor of
    // 2,097,152 applies.
    masks_.SetBudget(screen);
    pictures_.SetBudget(2 * screen);
    lines_.SetBudget(2 * screen);

    SetClip(std::nullopt);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
    SDL_RenderClear(renderer_);
}

void RendererCanvas::SetClip(std::optional<Rect> clip) {
    ApplyClip(clip ? std::optional(Snapped(*clip)) : std::nullopt);
}

void RendererCanvas::ApplyClip(const std::optional<SDL_Rect>& clip) {
    clip_ = clip;
    SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
}

// SDL takes an empty clip for none at all, so that case has to stop here.
bool RendererCanvas::IsVisible(const Rect& rect) const {
    const SDL_Rect shown = Snapped(rect.Intersection(bounds_));
    return !SDL_RectEmpty(&shown) && (!clip_ || SDL_HasIntersection(&shown, &*clip_));
}

void RendererCanvas::FillRect(const Rect& rect, Corners corners, Color color) {
    if (color.a == 0 || !IsVisible(rect)) return;
    const SDL_Rect box = Snapped(rect);
    // One rounded end may take the whole height when the other is square.
    const bool bothEnds = corners.top > 0 && corners.bottom > 0;
    // With only the top rounded, a 40 by 10 box is treated as 20 high, so the radius may reach 10,
    // the full height. With both ends rounded it stops at 5.
    const SDL_Rect room{0, 0, box.w, bothEnds ? box.h : 2 * box.h};
    const int top = FittedRadius(corners.top, room);
    const int bottom = FittedRadius(corners.bottom, room);
    Fill({box.x + top, box.y, box.w - 2 * top, top}, color);
    Fill({box.x, box.y + top, box.w, box.h - top - bottom}, color);
    Fill({box.x + bottom, box.y + box.h - bottom, box.w - 2 * bottom, bottom}, color);
    DrawCorners(box, Edge::Top, {top, top}, color);
    DrawCorners(box, Edge::Bottom, {bottom, bottom}, color);
}

void RendererCanvas::StrokeRect(const Rect& rect, float radius, float width, Color color) {
    if (color.a == 0 || width <= 0 || !IsVisible(rect)) return;
    const SDL_Rect box = Snapped(rect);
    const int line = std::max(1, Round(width));
    // Once the two lines meet there is no hole left: a box 8 high with a line of 4 is filled
    // whole.
    if (2 * line >= std::min(box.w, box.h)) return FillRect(rect, radius, color);
    const CornerMask mask{FittedRadius(radius, box), line};
    const int side = mask.Side();
    for (const int y : {box.y, box.y + box.h - line}) Fill({box.x + side, y, box.w - 2 * side, line}, color);
    for (const int x : {box.x, box.x + box.w - line}) Fill({x, box.y + side, line, box.h - 2 * side}, color);
    for (const Edge edge : {Edge::Top, Edge::Bottom}) DrawCorners(box, edge, mask, color);
}

void RendererCanvas::FillAround(const Rect& area, const Rect& hole, float radius, Color color) {
    if (color.a == 0 || !IsVisible(area)) return;
    const SDL_Rect outer = Snapped(area);
    const SDL_Rect inner = Snapped(hole);
    if (!SDL_HasIntersection(&outer, &inner)) return Fill(outer, color);

    // The hole may reach out of the area.
    const std::optional<SDL_Rect> previousClip = clip_;
    SDL_Rect shown = outer;
    // The caller's clip still holds, so the temporary one is the overlap. It cannot be empty,
    // since `IsVisible` has found pixels of the area inside the clip.
    if (clip_) SDL_IntersectRect(&outer, &*clip_, &shown);
    ApplyClip(shown);
    const int right = inner.x + inner.w;
    const int bottom = inner.y + inner.h;
    // An area of 100 by 100 with a 40 by 50 hole at 20, 30 leaves strips of 30 above, 20 to the
    // left, 40 to the right and 20 below. Where the hole passes the area's edge, a strip's size is
    // negative and `Fill` drops it.
    Fill({outer.x, outer.y, outer.w, inner.y - outer.y}, color);
    Fill({outer.x, inner.y, inner.x - outer.x, inner.h}, color);
    Fill({right, inner.y, outer.x + outer.w - right, inner.h}, color);
    Fill({outer.x, bottom, outer.w, outer.y + outer.h - bottom}, color);
    const int corner = FittedRadius(radius, inner);
    for (const Edge edge : {Edge::Top, Edge::Bottom}) DrawCorners(inner, edge, {corner, corner, true}, color);
    ApplyClip(previousClip);
}

void RendererCanvas::DrawImage(const std::string& picture, const Rect& rect, const ImageStyle& style) {
    const int width = std::min(Round(rect.w), LargestPictureSide - 2 * PictureBorder);
    const int height = std::min(Round(rect.h), LargestPictureSide - 2 * PictureBorder);
    const Vec2 centre = rect.Centre();
    // Half the diagonal of the scaled picture, which covers it at every rotation.
    const float reach = std::hypot(rect.w * style.Scale.x, rect.h * style.Scale.y) / 2;
    if (picture.empty() || style.Tint.a == 0 || width <= 0 || height <= 0) return;
    if (!IsVisible(Rect{centre.x, centre.y, 0, 0}.Inflated(reach))) return;
    try {
        if (unreadable_.contains(picture)) return;
        // Scale, rotation and tint stay out of the key because they are applied at drawing, so an
        // animation of them reuses one texture.
        const Sprite& sprite = pictures_.Get({width, height, style.Rounding, style.IsGrey, picture},
                                             [&] { return MakePicture(picture, width, height, style); });
        DrawSprite(sprite, centre, style.Scale, style.Rotation, style.Tint);
    } catch (const std::exception& failure) {
        // A picture that failed is remembered by name, so it is reported once and not tried again
        // at later calls.
        unreadable_.insert(picture);
        ReportFailure(failure.what());
    }
}

void RendererCanvas::DrawText(std::string_view line, FontWeight weight, float size, Vec2 left, Color color,
                              Vec2 scale) {
    const float reach = size * std::abs(scale.y);
    // The width is unknown until the line is rasterised, so the test takes a band across the whole
    // canvas, `reach` above and below the line's place.
    if (line.empty() || color.a == 0 || size < 1 || !IsVisible({0, left.y - reach, bounds_.w, 2 * reach})) return;
    const Sprite& sprite = lines_.Get({size, weight, std::string(line)}, [&] {
        const Fonts::Line drawn = fonts_.Rasterise(line, weight, size);
        return Upload(drawn.Letters, drawn.Origin);
    });
    DrawSprite(sprite, left, scale, 0, color);
}

void RendererCanvas::ForgetTextures() {
    masks_.Clear();
    pictures_.Clear();
    lines_.Clear();
}

std::size_t RendererCanvas::Sprite::Bytes() const {
    // The fixed extra makes many tiny textures count for more than their pixels: 100 by 50 comes
    // to 20,000 + 2,048 bytes.
    return static_cast<std::size_t>(Size.x * Size.y) * sizeof(Color) + TextureOverhead;
}

RendererCanvas::Sprite RendererCanvas::Upload(const Bitmap& bitmap, Vec2 origin) {
    auto texture =
        Own(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.Width, bitmap.Height),
            "cannot make a texture");
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.Pixels.data(), bitmap.Width * static_cast<int>(sizeof(Color)));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return {std::move(texture), SizeOf(bitmap.Width, bitmap.Height), origin};
}

RendererCanvas::Sprite RendererCanvas::MakeMask(const CornerMask& mask) {
    Bitmap bitmap(2 * mask.Side(), 2 * mask.Side());
    const Vec2 size = SizeOf(bitmap.Width, bitmap.Height);
    const Rect outer{0, 0, size.x, size.y};
    const auto radius = static_cast<float>(mask.Radius);
    const auto band = static_cast<float>(mask.Band);
    const Rect inner = outer.Inflated(-band);
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            // The ring is the outer shape less the inner one, whose radius shrinks by the band so
            // that both arcs share a centre.
            const float covered = Coverage(outer, radius, x, y) - Coverage(inner, radius - band, x, y);
            bitmap.At(x, y) = Color{}.Faded(mask.IsOutside ? 1 - covered : covered);
        }
    }
    return Upload(bitmap, {});
}

RendererCanvas::Sprite RendererCanvas::MakePicture(const std::string& picture, int width, int height,
                                                   const ImageStyle& style) {
    Bitmap bitmap = LoadPicture(picture, assetFolder_, width, height);
    if (style.IsGrey) MakeGrey(bitmap);
    if (style.Rounding > 0) {
        // The rounding is a share of the shorter side, capped at half: 0.25 of a 200 by 100
        // picture is a radius of 25. It comes before the border, so that the picture's own corners
        // are cut.
        RoundCorners(bitmap,
                     std::min(style.Rounding, 0.5f) * static_cast<float>(std::min(bitmap.Width, bitmap.Height)));
    }
    bitmap = WithSoftBorder(bitmap, PictureBorder);
    return Upload(bitmap, SizeOf(bitmap.Width, bitmap.Height) * 0.5f);
}

void RendererCanvas::Fill(const SDL_Rect& rect, Color color) {
    // Callers rely on this to drop strips whose width or height came out zero or negative.
    if (SDL_RectEmpty(&rect)) return;
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &rect);
}

void RendererCanvas::DrawCorners(const SDL_Rect& rect, Edge edge, const CornerMask& mask, Color color) {
    const int side = mask.Side();
    if (side == 0) return;
    SDL_Texture* texture = masks_.Get(mask, [&] { return MakeMask(mask); }).Texture.get();
    Tint(texture, color);
    const int row = edge == Edge::Top ? 0 : 1;
    for (const int column : {0, 1}) {
        const SDL_Rect from{column * side, row * side, side, side};
        const SDL_Rect to{rect.x + column * (rect.w - side), rect.y + row * (rect.h - side), side, side};
        SDL_RenderCopy(renderer_, texture, &from, &to);
    }
}

void RendererCanvas::DrawSprite(const Sprite& sprite, Vec2 place, Vec2 scale, float rotation, Color color) {
    // A negative scale mirrors the sprite about its origin.
    const Vec2 origin{scale.x < 0 ? sprite.Size.x - sprite.Origin.x : sprite.Origin.x,
                      scale.y < 0 ? sprite.Size.y - sprite.Origin.y : sprite.Origin.y};
    // With width 100, origin 10 and scale -1 the origin becomes 90, so the sprite reaches 90 to
    // the left of the place and 10 to the right.
    const int flip = (scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    scale = {std::abs(scale.x), std::abs(scale.y)};
    const SDL_Rect to{Round(place.x - origin.x * scale.x), Round(place.y - origin.y * scale.y),
                      Round(sprite.Size.x * scale.x), Round(sprite.Size.y * scale.y)};
    if (SDL_RectEmpty(&to)) return;
    Tint(sprite.Texture.get(), color);
    // A null centre turns the sprite about the middle of its target, which is also where a picture
    // has its origin; text is drawn unturned.
    SDL_RenderCopyEx(renderer_, sprite.Texture.get(), nullptr, &to, rotation, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
}

}  // namespace Platform
