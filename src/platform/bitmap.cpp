// A picture in memory, and the few things that are done to one before it is drawn.
#include "platform/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Platform {
namespace {

// Averages colours by their opacity, so that a clear pixel's colour counts for nothing.
class ColorMix {
public:
    void Add(Color color, float weight) {
        // A clear pixel adds nothing to the colour sums but still adds its weight, so it lowers
        // the opacity. Opaque red and a clear pixel in equal parts give pure red with an opacity
        // of 128.
        const float share = weight * static_cast<float>(color.a);
        red_ += share * static_cast<float>(color.r);
        green_ += share * static_cast<float>(color.g);
        blue_ += share * static_cast<float>(color.b);
        opacity_ += share;
        weight_ += weight;
    }

    Color Result() const {
        // Avoids dividing by zero when all pixels were clear or none was added.
        if (opacity_ <= 0) return {255, 255, 255, 0};
        return {Byte(red_ / opacity_), Byte(green_ / opacity_), Byte(blue_ / opacity_), Byte(opacity_ / weight_)};
    }

private:
    // No clamp is needed, because weighted averages of bytes stay between 0 and 255.
    static std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::lround(value)); }

    float red_ = 0;
    float green_ = 0;
    float blue_ = 0;
    float opacity_ = 0;
    float weight_ = 0;
};

// Gives each row the new length and writes it as a column: doing this twice resizes both ways.
Bitmap RowsAsColumns(const Bitmap& source, int length) {
    Bitmap result(source.Height, length);
    const float step = static_cast<float>(source.Width) / static_cast<float>(length);
    // When shrinking, the reach grows with the step so that no source pixel is skipped. When
    // enlarging, it stays at 1, which blends the two nearest pixels.
    const float reach = std::max(1.0f, step);
    for (int y = 0; y < source.Height; ++y) {
        for (int place = 0; place < length; ++place) {
            // Maps the middle of the new pixel into the source. From 4 pixels to 2 the step is 2,
            // so place 0 has its centre at 0.5 and mixes pixels 0, 1 and 2 with weights 1.5, 1.5
            // and 0.5.
            const float centre = (static_cast<float>(place) + 0.5f) * step - 0.5f;
            // The window is cut off at the picture's edges. This does not darken them, as ColorMix
            // divides by the weights it really received.
            const int first = std::max(0, static_cast<int>(std::ceil(centre - reach)));
            const int last = std::min(source.Width - 1, static_cast<int>(centre + reach));
            ColorMix mix;
            for (int x = first; x <= last; ++x) {
                mix.Add(source.At(x, y), std::max(0.0f, reach - std::abs(static_cast<float>(x) - centre)));
            }
            result.At(y, place) = mix.Result();
        }
    }
    return result;
}

}  // namespace

Bitmap Resized(const Bitmap& source, int width, int height) {
    // The first pass turns 40x30 into 30x20 for a target of 20x10, and the second turns it back
    // while setting the height.
    return RowsAsColumns(RowsAsColumns(source, width), height);
}

Bitmap WithSoftBorder(const Bitmap& source, int border) {
    Bitmap result(source.Width + 2 * border, source.Height + 2 * border);
    for (int y = 0; y < source.Height; ++y) {
        std::copy_n(&source.At(0, y), source.Width, &result.At(border, y + border));
    }
    // Visits only the copied picture. A border of at least 1 keeps the neighbours touched below
    // inside the result.
    for (int y = border; y < result.Height - border; ++y) {
        for (int x = border; x < result.Width - border; ++x) {
            Color* pixel = &result.At(x, y);
            if (pixel->a == 0) continue;
            for (int row = -result.Width; row <= result.Width; row += result.Width) {
                for (Color* near = pixel + row - 1; near <= pixel + row + 1; ++near) {
                    // Only the colour changes and the opacity stays 0, so the test above skips
                    // these pixels later and the colour spreads by just one pixel.
                    if (near->a == 0) *near = {pixel->r, pixel->g, pixel->b, 0};
                }
            }
        }
    }
    return result;
}

void MakeGrey(Bitmap& bitmap) {
    for (Color& pixel : bitmap.Pixels) {
        // The weights add up to 256, so white stays 255, while pure red becomes 76 and pure green
        // 149.
        const auto light = static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) / 256);
        pixel = {light, light, light, pixel.a};
    }
}

void RoundCorners(Bitmap& bitmap, float radius) {
    const Rect whole{0, 0, static_cast<float>(bitmap.Width), static_cast<float>(bitmap.Height)};
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) bitmap.At(x, y) = bitmap.At(x, y).Faded(Coverage(whole, radius, x, y));
    }
}

float Coverage(const Rect& rect, float radius, int x, int y) {
    if (rect.IsEmpty()) return 0;
    const Vec2 centre = rect.Centre();
    // Taking absolute values folds the four corners into one. The results are measured from the
    // rectangle shrunk by the radius on each side.
    const float across = std::abs(static_cast<float>(x) + 0.5f - centre.x) - rect.w / 2 + radius;
    const float down = std::abs(static_cast<float>(y) + 0.5f - centre.y) - rect.h / 2 + radius;
    // Only where both are positive does the pixel lie in a corner, where the distance to the arc's
    // centre counts. Elsewhere the nearer straight edge decides.
    const float distance = across > 0 && down > 0 ? std::sqrt(across * across + down * down) : std::max(across, down);
    // Gives the edge a ramp one pixel wide. In a 10x10 rectangle with radius 2, pixel (0, 0) is
    // about 2.12 from the arc's centre and gets 0.38, while (0, 5) gets 1.
    return std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
}

}  // namespace Platform
