// Rects placed by anchors, pivots and offsets on screens of different shapes, as the canvas scaler fits them.
#include <gtest/gtest.h>

#include "engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using RectLayoutTest = testing::UiWorld;

/// x, y, width, height with y from the top, as the test tool reports rects.
glm::vec4 TopLeftRect(const Canvas& canvas, const RectTransform& rect, float screenHeight) {
    const UiRect r = canvas.ScreenRect(rect);
    return {r.Min.x, screenHeight - r.Max().y, r.Size.x, r.Size.y};
}

void ExpectRect(const glm::vec4& actual, const glm::vec4& expected, const std::string& what) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 0.01f) << what << " component " << i;
}

TEST_F(RectLayoutTest, AnchorsAndPivotsPlaceRectsOnEveryScreenShape) {
    Canvas& canvas = MakeCanvas();
    Node& root = canvas.GetNode();
    // A corner badge, a bar stretched along the bottom, and a box hanging left of the centre by its pivot.
    RectTransform& corner = MakeRect(root, "Corner", {0, 1}, {100, 50}, {20, -30});
    corner.Pivot = {0, 1};
    RectTransform& bar = MakeRect(root, "Bar", {0, 0}, {-40, 80}, {0, 10});
    bar.AnchorMax = {1, 0};
    bar.Pivot = {0.5f, 0};
    RectTransform& box = MakeRect(root, "Box", {0.5f, 0.5f}, {60, 40});
    box.Pivot = {1, 0};

    struct Case {
        const char* Screen;
        glm::ivec2 Size;
        glm::vec4 Corner, Bar, Box;
    };
    const Case cases[] = {
        {"9:16 at the reference size", {540, 960}, {20, 30, 100, 50}, {20, 870, 500, 80}, {210, 440, 60, 40}},
        {"9:20 at twice the scale", {1080, 2400}, {40, 60, 200, 100}, {40, 2220, 1000, 160}, {420, 1120, 120, 80}},
        {"wider than 3:4, pillarboxed", {1280, 960}, {300, 30, 100, 50}, {300, 870, 680, 80}, {580, 440, 60, 40}},
    };
    for (const Case& test : cases) {
        SetScreen(test.Size);
        Frame();
        const float height = float(test.Size.y);
        ExpectRect(TopLeftRect(canvas, corner, height), test.Corner, std::string(test.Screen) + ", corner");
        ExpectRect(TopLeftRect(canvas, bar, height), test.Bar, std::string(test.Screen) + ", bar");
        ExpectRect(TopLeftRect(canvas, box, height), test.Box, std::string(test.Screen) + ", box");
    }
}

TEST_F(RectLayoutTest, ThreeByFourKeepsTheWholeReferenceLayoutVisible) {
    Canvas& canvas = MakeCanvas();
    SetScreen({720, 960});
    Frame();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
    EXPECT_EQ(canvas.Size(), glm::vec2(720, 960));
    SetScreen({1080, 1920});
    Frame();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    EXPECT_EQ(canvas.Size(), glm::vec2(540, 960));
}

TEST_F(RectLayoutTest, RotationAndScaleComeFromTheNodeAboutThePivot) {
    Canvas& canvas = MakeCanvas();
    RectTransform& needle = MakeRect(canvas.GetNode(), "Needle", {0.5f, 0.5f}, {100, 20});
    needle.Pivot = {0, 0.5f};
    needle.GetNode().SetLocalEulerAngles({0, 0, 90});
    needle.GetNode().SetLocalScale({2, 1, 1});
    Frame();
    // Turned a quarter about its left end, at the centre: it now points up, twice as long.
    const UiRect r = canvas.ScreenRect(needle);
    EXPECT_NEAR(r.Min.x, 260, 0.01f);
    EXPECT_NEAR(r.Size.x, 20, 0.01f);
    EXPECT_NEAR(r.Min.y, 480, 0.01f);
    EXPECT_NEAR(r.Size.y, 200, 0.01f);
}

TEST_F(RectLayoutTest, MovingTheNodeIsReadBackAsTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas();
    Node& panel = MakeRect(canvas.GetNode(), "Panel", {0, 0}, {200, 200}, {100, 100}).GetNode();
    RectTransform& badge = MakeRect(panel, "Badge", {1, 1}, {20, 20});
    Frame();
    // Lifted to another parent keeping its place on screen, as the tutorial lifts a button above its fade.
    const UiRect before = canvas.ScreenRect(badge);
    badge.GetNode().SetParent(&canvas.GetNode(), true);
    Frame();
    const UiRect after = canvas.ScreenRect(badge);
    EXPECT_NEAR(after.Min.x, before.Min.x, 0.01f);
    EXPECT_NEAR(after.Min.y, before.Min.y, 0.01f);
    // Its anchor is now the canvas's top-right corner, (540, 960); the badge's centre is at (200, 200).
    EXPECT_NEAR(badge.AnchoredPosition.x, -340, 0.01f);
    EXPECT_NEAR(badge.AnchoredPosition.y, -760, 0.01f);
}

}  // namespace
}  // namespace engine
