// What the canvas puts in the pixels: shapes, pictures and text.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <numbers>
#include <string>

#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/lru_cache.h"
#include "platform/offscreen.h"
#include "platform/pictures.h"
#include "support/test_environment.h"

namespace Platform {
namespace {

constexpr Color Black = Color::Hex(0);
constexpr Color White = Color::Hex(0xFFFFFF);
// On black this gives a green of 128. Where a shape painted a pixel twice it would reach about
// 192, which is how the tests notice overlap.
constexpr Color HalfWhite = Color::Hex(0xFFFFFF, 128);

class CanvasTest : public testing::Test, public Testing::TestEnvironment {
protected:
    Bitmap Draw(const std::function<void(Canvas&)>& draw, Color background = Black) {
        return DrawOffscreen(200, 100, fonts_, Environment.AssetFolder, [&](Canvas& canvas) {
            canvas.Clear(background);
            draw(canvas);
        });
    }

    // Each call writes the same file, so a picture has to be drawn or read before the next one is
    // written.
    std::string WritePng(const Bitmap& bitmap) {
        SavePng(bitmap, DataFolder / "picture.png");
        return DataFolder / "picture.png";
    }

    Fonts fonts_{Environment.AssetFolder};
};

// How many pixels' worth of white a picture on black holds.
double Light(const Bitmap& bitmap) {
    // Reads the green channel alone, which is enough for white and grey. A pixel half covered adds
    // a half, so the sum is an area.
    double sum = 0;
    for (const Color pixel : bitmap.Pixels) sum += pixel.g / 255.0;
    return sum;
}

// Each corner loses a square of side radius and keeps a quarter circle. For 120 by 60 with radius
// 20 that is 7200 - 0.858 * 400, or about 6857.
double RoundedArea(double width, double height, double radius) {
    return width * height - (4 - std::numbers::pi) * radius * radius;
}

TEST_F(CanvasTest, TranslucentShapesCoverTheirAreaExactlyOnce) {
    // The fractions put the edges between pixels, so smooth edges must leave partly covered
    // pixels.
    const Rect box{20.3f, 10.3f, 120, 60};
    // The expected areas follow from the box. A radius of 999 is held at 30, half the height. The
    // 4 wide frame leaves a hole of 112 by 52 with radius 16, while a 10 wide one uses up its
    // radius of 4 and leaves a square-cornered 100 by 40.
    const struct {
        const char* Name;
        std::function<void(Canvas&)> Draw;
        double Area;
    } cases[] = {
        {"panel", [&](Canvas& c) { c.FillRect(box, 20, HalfWhite); }, RoundedArea(120, 60, 20)},
        {"pill", [&](Canvas& c) { c.FillRect(box, 999, HalfWhite); }, RoundedArea(120, 60, 30)},
        {"tab",
         [&](Canvas& c) {
             // Only one pair of corners is round, so the area is the mean of the box with four
             // round corners and the plain 7200.
             c.FillRect(box, {40, 0}, HalfWhite);
         },
         (RoundedArea(120, 60, 40) + 7200) / 2},
        {"frame", [&](Canvas& c) { c.StrokeRect(box, 20, 4, HalfWhite); },
         RoundedArea(120, 60, 20) - RoundedArea(112, 52, 16)},
        {"thick frame", [&](Canvas& c) { c.StrokeRect(box, 4, 10, HalfWhite); }, RoundedArea(120, 60, 4) - 4000},
        {"hole",
         [&](Canvas& c) {
             c.FillAround({0, 0, 200, 100}, box, 20, HalfWhite);
         },
         20000 - RoundedArea(120, 60, 20)},
        {"hole over the edge",
         [&](Canvas& c) {
             // The filled part ends at x = 80 and the middle of the box is at 80.3, so about half
             // of the hole is cut out of the 8000.
             c.FillAround({0, 0, 80, 100}, box, 20, HalfWhite);
         },
         8000 - RoundedArea(120, 60, 20) / 2},
    };
    for (const auto& shape : cases) {
        const Bitmap drawn = Draw(shape.Draw);
        // Multiplying by 255 / 128 takes out the half opacity and leaves the covered area.
        EXPECT_NEAR(Light(drawn) * 255 / 128, shape.Area, shape.Area * 0.01) << shape.Name;
        EXPECT_LE(std::ranges::max(drawn.Pixels, {}, &Color::g).g, 128) << shape.Name;
        const auto isPartial = [](Color pixel) { return pixel.g > 10 && pixel.g < 118; };
        EXPECT_TRUE(std::ranges::any_of(drawn.Pixels, isPartial)) << shape.Name << " has hard edges";
    }
}

TEST_F(CanvasTest, ClipsAndAnEmptyClipHidesEverything) {
    // A clip of width 0 must hide everything and not count as no clip at all. The hole lies
    // outside the clip, so 30 by 10 gives the full 300 pixels.
    for (const float width : {30.0f, 0.0f}) {
        const Bitmap drawn = Draw([&](Canvas& canvas) {
            canvas.SetClip(Rect{50, 20, width, 10});
            canvas.FillAround({0, 0, 200, 100}, {150, 50, 20, 20}, 5, White);
            canvas.FillRect({0, 0, 200, 100}, 0, White);
        });
        EXPECT_EQ(Light(drawn), width * 10);
    }
}

TEST_F(CanvasTest, PictureKeepsItsProportionsAndIsRoundedOrGrey) {
    const std::string tall = WritePng(Bitmap(300, 600, White));
    const Bitmap fitted = Draw([&](Canvas& canvas) { canvas.DrawImage(tall, {0, 0, 200, 100}, {}); });
    // 300 by 600 in a box 100 high becomes 50 by 100, centred, so the middle of the canvas is
    // white.
    EXPECT_NEAR(Light(fitted), 50 * 100, 50);
    EXPECT_EQ(fitted.At(100, 50), White);

    const Bitmap flags = Draw([](Canvas& canvas) {
        canvas.DrawImage("flag/ir", {0, 0, 100, 100}, {.Rounding = 0.5f});
        canvas.DrawImage("flag/ir", {100, 0, 100, 100}, {.IsGrey = true});
    });
    // The corner at (5, 5) is cut off by the rounding. The grey flag, at the same place within its
    // own box, is not rounded and so is painted there.
    EXPECT_EQ(flags.At(5, 5), Black);
    EXPECT_GT(flags.At(50, 5).g, flags.At(50, 5).r + 30);
    EXPECT_NE(flags.At(105, 5), Black);
    EXPECT_EQ(flags.At(105, 5).g, flags.At(105, 5).r);
}

TEST_F(CanvasTest, TurnedPictureHasNoDarkFringe) {
    // The clear border is black with no opacity. Scaling that mixed colours without regard to
    // opacity would draw this black into the white edge, and the check on a white background would
    // find it.
    Bitmap bitmap(60, 60, Color::Hex(0, 0));
    for (int y = 15; y < 60; ++y) std::fill_n(&bitmap.At(15, y), 45, White);
    const std::string file = WritePng(bitmap);
    const ImageStyle style{.Rotation = 30, .Scale = {1.2f, 1.2f}};
    const auto draw = [&](Canvas& canvas) { canvas.DrawImage(file, {80, 30, 40, 40}, style); };
    // The white square is 45 of 60 pixels wide, so 30 in a box of 40 and 36 after the scale of
    // 1.2. Turning does not change its area.
    EXPECT_NEAR(Light(Draw(draw)), 36 * 36, 80);
    EXPECT_GE(std::ranges::min(Draw(draw, White).Pixels, {}, &Color::g).g, 248);
}

TEST_F(CanvasTest, UnreadablePictureIsReportedOnce) {
    Draw([](Canvas& canvas) {
        for (const float side : {10.0f, 20.0f}) canvas.DrawImage("art/absent", {0, 0, side, side}, {});
    });
    EXPECT_THAT(Failures, testing::ElementsAre(testing::HasSubstr("art/absent")));
}

TEST_F(CanvasTest, OnlyWholePngsOfASaneSizeArePictures) {
    const std::string png = ReadFile(WritePng(Bitmap(40, 40, White)));
    EXPECT_TRUE(IsPicture(png));
    EXPECT_FALSE(IsPicture(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(IsPicture(""));
    EXPECT_FALSE(IsPicture("<html>Not found</html>"));
    // A valid PNG, refused only because one side is a pixel over the limit.
    EXPECT_FALSE(IsPicture(ReadFile(WritePng(Bitmap(LargestPictureSide + 1, 1)))));
}

TEST_F(CanvasTest, JoinedLettersFillTheMeasuredWidthWithoutAGap) {
    const std::string joined = "\uFE90\uFEB4\uFEE0\uFEF4\uFEB3";
    for (const float size : {16.9f, 23.6f, 41.3f}) {
        const Bitmap drawn = Draw([&](Canvas& canvas) {
            canvas.DrawText(joined, FontWeight::Bold, size, {10, 50}, White, {1, 1});
        });
        // One mark for each column of pixels: '#' where something nearly white is in it. A gap
        // between two letters would split the run of marks and fail the pattern.
        std::string columns;
        for (int x = 0; x < drawn.Width; ++x) {
            int brightest = 0;
            for (int y = 0; y < drawn.Height; ++y) brightest = std::max<int>(brightest, drawn.At(x, y).g);
            columns += brightest > 230 ? '#' : ' ';
        }
        EXPECT_THAT(columns, testing::MatchesRegex(" +#+ +")) << size;
        // Width is given for a size of 1, so it is multiplied by the size and added to the start
        // at x = 10.
        EXPECT_NEAR(columns.rfind('#'), 10 + fonts_.Width(joined, FontWeight::Bold) * size, 1 + size / 8) << size;
    }
}

TEST_F(CanvasTest, NonJoinerIsInvisibleAndAMissingGlyphIsNoticed) {
    const auto pixels = [&](const char* line) {
        return Draw([&](Canvas& canvas) {
                   canvas.DrawText(line, FontWeight::Medium, 30, {10, 50}, White, {1, 1});
               })
            .Pixels;
    };
    EXPECT_TRUE(pixels("a\u200Cb") == pixels("ab"));
    EXPECT_TRUE(fonts_.HasGlyphs("a\u200C\uFB58"));
    EXPECT_FALSE(fonts_.HasGlyphs("a\u4E2D"));
}

TEST(LruCacheTest, DropsWhatWasUsedLongestAgo) {
    struct Item {
        std::size_t Bytes() const { return 10; }
    };
    LruCache<char, Item> cache;
    // Room for two items of 10 bytes. a and b are made, a is used again, so c pushes out b and not
    // a. The next a is found, and b has to be made a second time: abcb.
    cache.SetBudget(25);
    std::string made;
    for (const char key : std::string("abacab")) {
        cache.Get(key, [&] {
            made += key;
            return Item{};
        });
    }
    EXPECT_EQ(made, "abcb");
}

}  // namespace
}  // namespace Platform
