// Layout, text fitting, the camera and point queries.
#include "engine/stage_fixture.h"
#include "engine/text_mesh.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds small object trees on the fixture's 640 by 1136 stage and checks where layout puts them,
// which touch areas lie under a point, how text breaks into lines and how the camera maps a
// window. Results are read straight after an edit, with no Step in between, so they have to follow
// the tree as it stands. Text is checked through a canvas that records what is drawn, so the
// expected lines are in visual order.
class Space : public StageTest {
protected:
    // Names keep the order of TouchAreasAt, topmost first: an area drawn later comes before one
    // drawn earlier.
    std::vector<std::string> HitsAt(Vec2 point) {
        std::vector<std::string> names;
        for (const auto& area : stage.TouchAreasAt(point)) names.push_back(area->GetObject().Name);
        return names;
    }

    // The lines as they are drawn, from the top.
    std::vector<std::string> DrawnLines() {
        struct Recorder final : Platform::Canvas {
            Vec2 Size() const override { return {}; }
            void Clear(Color) override {}
            void SetClip(std::optional<Rect>) override {}
            void FillRect(const Rect&, Corners, Color) override {}
            void StrokeRect(const Rect&, float, float, Color) override {}
            void FillAround(const Rect&, const Rect&, float, Color) override {}
            void DrawImage(const std::string&, const Rect&, const Platform::ImageStyle&) override {}
            void DrawText(std::string_view line, FontWeight, float, Vec2, Color, Vec2) override {
                // The view is copied, because it need not outlive the call.
                lines.emplace_back(line);
            }
            std::vector<std::string> lines;
        } recorder;
        // Draws the whole stage, so a second text in the scene would land in the same list.
        stage.Draw(recorder);
        return recorder.lines;
    }
};

TEST_F(Space, ARowRunsFromTheRightAndClosesUpOverAHiddenChild) {
    Object& row = Add(Scene(), "row",
                      {.Flow = Flow::Row, .Gap = 10, .Padding = {0, 20, 0, 20}, .Height = 100, .AlignY = Align::Start});
    Object& picture = Add(row, "picture", {.Width = 80, .Height = 60});
    Object& title = Add(row, "title", {.MinHeight = 40, .Grow = 1});
    Object& action = Add(row, "action", {.Width = 100, .Height = 100});
    // With 20 of padding at each side the picture ends at 620 and starts at 540. Its 60 of height
    // is centred in 100, hence y = 20.
    EXPECT_EQ(picture.Bounds(), (Rect{540, 20, 80, 60}));
    // The growing title takes what is left: 640 - 40 of padding - 80 - 100 - two gaps of 10 = 400.
    EXPECT_EQ(title.Bounds(), (Rect{130, 30, 400, 40}));
    EXPECT_EQ(action.Bounds(), (Rect{20, 0, 100, 100}));

    picture.SetActive(false);
    // A hidden child gives up its gap as well as its width, so the title gains 80 + 10.
    EXPECT_EQ(title.Bounds(), (Rect{130, 30, 490, 40}));
    EXPECT_THAT(stage.LayoutFaults(), IsEmpty());
    // 700 exceeds the 600 inside the padding. The fault carries the name of the container, not of
    // the child that is too wide.
    action.EditLayout().Width = 700;
    EXPECT_THAT(stage.LayoutFaults(), ElementsAre("row"));
}

TEST_F(Space, ADialogHugsItsContentUntilTheScreenMakesItsListGiveWay) {
    Object& dialog = Add(Scene(), "dialog", {.Flow = Flow::Column, .AlignY = Align::Centre});
    Add(dialog, "header", {.Height = 100});
    Object& list = Add(dialog, "list", {.Grow = 1});
    Object& rows = Add(list, "rows", {.MinHeight = 300, .IsScrolled = true});
    // The dialog has no height of its own, so it takes 100 from the header and 300 from the rows.
    EXPECT_EQ(dialog.Size().y, 400);
    rows.EditLayout().MinHeight = 5000;
    // The dialog stops at the screen's 1136 and the header keeps its 100, which leaves 1036. The
    // rows keep all 5000 without a fault, because they are marked as scrolled.
    EXPECT_EQ(list.Size().y, 1036);
    EXPECT_EQ(rows.Size().y, 5000);
    EXPECT_THAT(stage.LayoutFaults(), IsEmpty());
}

TEST_F(Space, PointQueriesAgreeWithDrawingOrderAndClipping) {
    Add(Scene(), "under").Add<TouchArea>();
    Object& list = Add(Scene(), "list", {.Height = 100, .AlignY = Align::Start});
    list.Clips = true;
    Object& row = Add(list, "row", {.Height = 80, .AlignY = Align::Start});
    row.Add<TouchArea>();
    // The row now spans 60 to 140 while the list clips at 100, so it can be hit only between 60
    // and 100.
    row.SetOffset({0, 60});
    EXPECT_THAT(HitsAt({300, 30}), ElementsAre("under"));
    EXPECT_THAT(HitsAt({300, 90}), ElementsAre("row", "under"));
    EXPECT_THAT(HitsAt({300, 120}), ElementsAre("under"));
    row.SetVisible(false);
    EXPECT_THAT(HitsAt({300, 90}), ElementsAre("under"));
}

TEST_F(Space, TextWrapsFromTheRightLeavingNoLastWordAloneThenShrinksThenSaysThatItDoesNotFit) {
    struct Case {
        const char* text;
        int maxLines;
        std::vector<std::string> lines;
        bool fits;
    };
    // The right-to-left texts are already in visual order: the last word of the string stands
    // rightmost and is read first, so their first line is taken from the end of the string. Latin
    // text breaks from its start.
    const Case cases[] = {
        {"جججج بببب اااا", 3, {"بببب اااا", "جججج"}, true},
        {"one two three", 3, {"one two", "three"}, true},
        // A last word does not stand alone while the line above keeps two.
        {"aaa bb ccc dd", 3, {"aaa bb", "ccc dd"}, true},
        {"دد ححح بب ججج", 3, {"بب ججج", "دد ححح"}, true},
        // Nor does it take along a word that would not fit beside it.
        {"a b c dddd eeeeeeee", 3, {"a b c dddd", "eeeeeeee"}, true},
        {"ججججج. ببببب", 2, {".ببببب", "ججججج"}, true},
        {" 12ببب", 1, {"12 ببب"}, true},
        {"ببب   ااا", 1, {"ببب ااا"}, true},
        {"0123456789a", 1, {"0123456789a"}, true},
        {"0123456789ab", 1, {"0123456789ab"}, false},
        {"☃", 1, {"☃"}, false},
    };
    // A character is as wide as the text size, so 200 holds 10 characters at size 20 and 11 at the
    // minimum of 17 (187). Twelve would need 204: they are still drawn, but Fits() is false. The
    // snowman is short enough and fails because the font has no glyph for it.
    auto& mesh = Add(Scene(), "text", {.Width = 200}).Add<TextMesh>(TextStyle{.Size = 20, .MinSize = 17});
    for (const Case& given : cases) {
        mesh.EditStyle().MaxLines = given.maxLines;
        mesh.SetText(given.text);
        EXPECT_EQ(DrawnLines(), given.lines);
        EXPECT_EQ(mesh.Fits(), given.fits) << given.text;
    }
}

TEST_F(Space, TheCameraCentresAColumnInAWideWindowAndTakesItsOtherSizeInANarrowOne) {
    stage.FitCamera(0.52f, 6.924f);
    stage.Resize({1280, 568});
    EXPECT_EQ(stage.GetCamera().Column(), (Vec2{640, 1136}));
    // 1136 design units fill 568 pixels, so the column is 320 pixels wide and starts at (1280 -
    // 320) / 2 = 480.
    EXPECT_EQ(stage.GetCamera().ScreenToDesign({480, 284}), (Vec2{0, 568}));
    // One world unit is 100 design units, with the origin in the centre and y upwards: -320 / 100
    // and 568 / 100.
    EXPECT_EQ(stage.GetCamera().DesignToWorld({0, 0}), (Vec2{-3.2f, 5.68f}));
    // 520 / 1000 equals the limit of 0.52 and keeps the usual size. 1080 / 2340 is about 0.46,
    // below the limit, and takes the other one.
    stage.Resize({520, 1000});
    EXPECT_EQ(stage.GetCamera().OrthographicSize(), 5.68f);
    stage.Resize({1080, 2340});
    EXPECT_EQ(stage.GetCamera().OrthographicSize(), 6.924f);
}

}  // namespace
}  // namespace Engine
