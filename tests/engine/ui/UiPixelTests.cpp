// Canvases drawn by the real renderer into a headless frame, read back pixel by pixel.
#include <gtest/gtest.h>

#include "engine/ScratchFolder.h"
#include "engine/render/RenderFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiImage.h"

namespace engine {
namespace {

// Builds small canvases in a headless world, draws one frame and compares single pixels with
// colours worked out from the rects. A test makes a canvas, hangs images and labels under it, and
// calls Draw once the scene is complete. At 540 by 960 a canvas unit is one pixel, so positions
// can be added up by hand from the centre at (270, 480). AnchoredPosition goes up while pixel rows
// go down, so a positive y means a smaller row.
class UiPixelTest : public RenderFixture {
protected:
    void SetUp() override { Open({540, 960}, AntiAliasing::None); }

    Canvas& MakeCanvas() {
        Node& node = _world->Active().CreateNode("Canvas");
        node.AddComponent<RectTransform>();
        node.AddComponent<CanvasScaler>();
        return node.AddComponent<Canvas>();
    }
    // Sets no anchors: the rect keeps its defaults, which put it at its parent's middle with
    // SizeDelta as its whole size. The reference returned lets the caller add a sprite or a fill.
    static UiImage& MakeImage(Node& parent, glm::vec2 size, glm::vec4 color, glm::vec2 position = glm::vec2(0.0f)) {
        RectTransform& rect = parent.CreateChild("Image").AddComponent<RectTransform>();
        rect.SizeDelta = size;
        rect.AnchoredPosition = position;
        UiImage& image = rect.GetNode().AddComponent<UiImage>();
        image.Color = color;
        return image;
    }
    /// Runs a frame (layout) and draws it. Pixels from the top left.
    Image Draw() {
        // The order matters: the frame lays the canvas out, the renderer draws that layout, and
        // the pixels are read last.
        _world->RunFrame(1.0 / 60);
        _renderer->RenderFrame();
        return _renderer->ReadPixels();
    }
    // Allows three steps of 255 on each channel for rounding, and leaves alpha unchecked.
    static void ExpectColor(const Image& image, glm::ivec2 at, glm::vec3 expected, const char* what) {
        const glm::vec4 actual = image.ColorAt(at.x, at.y);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], 3.0f / 255) << what << ", channel " << c;
    }
};

TEST_F(UiPixelTest, ARedImageReadsRedAtItsCentreAndNothingAroundIt) {
    Canvas& canvas = MakeCanvas();
    MakeImage(canvas.GetNode(), {100, 60}, {1, 0, 0, 1});
    const Image image = Draw();
    ExpectColor(image, {270, 480}, {1, 0, 0}, "centre");
    // The image covers columns 220 to 320 and rows 450 to 510, so (319, 509) is just inside, while
    // column 322 and row 448 below are two pixels out.
    ExpectColor(image, {270 + 49, 480 + 29}, {1, 0, 0}, "inside its corner");
    ExpectColor(image, {270 + 52, 480}, {0, 0, 0}, "right of it");
    ExpectColor(image, {270, 480 - 32}, {0, 0, 0}, "above it");
}

TEST_F(UiPixelTest, PanelsPicturesAndTextShareOneDraw) {
    Canvas& canvas = MakeCanvas();
    UiImage& panel = MakeImage(canvas.GetNode(), {400, 300}, {0.2f, 0.3f, 0.8f, 1});
    panel.Sprite = SpriteLibrary::RoundedRect(24);
    panel.Kind = ImageKind::Sliced;
    MakeImage(panel.GetNode(), {60, 60}, {1, 1, 1, 1}).Sprite = SpriteLibrary::Circle(30);
    RectTransform& caption = panel.GetNode().CreateChild("Caption").AddComponent<RectTransform>();
    caption.SizeDelta = {300, 60};
    caption.AnchoredPosition = {0, 100};
    Label& label = caption.GetNode().AddComponent<Label>();
    label.Text = "SETTINGS";
    MakeImage(panel.GetNode(), {100, 30}, {1, 0.8f, 0.1f, 1}, {0, -100});
    const Image image = Draw();
    // A rounded sprite, a circle, glyphs and a plain image are all on this canvas, so a single
    // call shows that none of them broke the batch.
    EXPECT_EQ(_renderer->Stats().DrawCalls, 1);
    // The rounded corner is cut: its very corner shows the black behind.
    ExpectColor(image, {270 - 199, 480 - 149}, {0, 0, 0}, "the panel's cut corner");
    // The panel starts at column 70, so column 90 is inside it, and halfway down the rounded
    // corners are far away.
    ExpectColor(image, {270 - 180, 480}, {0.2f, 0.3f, 0.8f}, "the panel's side");
    EXPECT_TRUE(label.Metrics().Fits);
}

TEST_F(UiPixelTest, MasksClipWhatTheirChildrenDraw) {
    // One row per mask kind, with the colour expected at three probes. The probes stay the same
    // for each case, so a row differs just in what the mask lets through.
    struct Case {
        const char* Name;
        MaskMode Mode;
        bool Inverted;
        glm::vec3 Center;   // In the mask's middle.
        glm::vec3 Corner;   // Inside the mask's rect but outside the circle of its sprite.
        glm::vec3 Outside;  // Beyond the mask's rect, where the child still reaches.
    };
    const glm::vec3 green{0, 1, 0}, black{0, 0, 0};
    const Case cases[] = {
        {"a rect mask", MaskMode::Rect, false, green, green, black},
        {"a stencil mask the shape of its circle", MaskMode::Stencil, false, green, black, black},
        {"an inverted stencil mask", MaskMode::Stencil, true, black, green, green},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Canvas& canvas = MakeCanvas();
        UiImage& window = MakeImage(canvas.GetNode(), {200, 200}, {1, 1, 1, 1});
        // A radius of 100 makes the circle touch the sides of the 200 by 200 rect, leaving the
        // rect's corners outside the circle.
        window.Sprite = SpriteLibrary::Circle(100);
        Mask& mask = window.GetNode().AddComponent<Mask>();
        mask.Mode = test.Mode;
        mask.Inverted = test.Inverted;
        // Keeps the white circle itself out of the picture, so a pixel where the child is masked
        // off reads black.
        mask.ShowGraphic = false;
        // Reaches 100 pixels past the mask on every side, which gives the outside probe something
        // that could leak.
        MakeImage(window.GetNode(), {400, 400}, {0, 1, 0, 1});
        const Image image = Draw();
        ExpectColor(image, {270, 480}, test.Center, "centre");
        // 95 across and 95 up is about 134 from the centre: beyond the circle's 100 but still
        // within the rect. The next probe, 150 to the left, is past the rect yet inside the
        // child's 200.
        ExpectColor(image, {270 - 95, 480 - 95}, test.Corner, "corner");
        ExpectColor(image, {270 - 150, 480}, test.Outside, "outside");
        // The next case builds its own canvas in the same world, so this one must not stay behind
        // and be drawn with it.
        canvas.GetNode().Destroy();
    }
}

TEST_F(UiPixelTest, TextInksOnlyInsideItsRect) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = canvas.GetNode().CreateChild("Title").AddComponent<RectTransform>();
    rect.SizeDelta = {300, 80};
    Label& label = rect.GetNode().AddComponent<Label>();
    label.Text = "MILEPOST";
    label.FontSize = 48;
    label.Color = {1, 1, 0, 1};
    const Image image = Draw();
    int inside = 0, outside = 0;
    for (int y = 380; y < 580; ++y)
        for (int x = 70; x < 470; ++x) {
            // The 300 by 80 rect centred on (270, 480). The scan goes 50 pixels further at the
            // sides and 60 above and below, to catch ink that strays.
            const bool inRect = x >= 120 && x < 420 && y >= 440 && y < 520;
            if (image.ColorAt(x, y).r > 0.5f) ++(inRect ? inside : outside);
        }
    EXPECT_GT(inside, 800);
    EXPECT_EQ(outside, 0);
}

TEST_F(UiPixelTest, ConsoleButtonsDrawAboveEveryCanvas) {
    Canvas& canvas = MakeCanvas();
    // Set high, with a red image filling the screen, so the button shows only if it is drawn over
    // canvases whatever their order.
    canvas.SortOrder = 32767;
    MakeImage(canvas.GetNode(), {540, 960}, {1, 0, 0, 1});
    ImmediateGui& gui = ImmediateGui::Of(*_world);
    // Called before Draw, so that the frame it runs has the button to show. The rect counts from
    // the top left: columns 200 to 350, rows 100 to 160.
    gui.Button({200, 100, 150, 60}, "Console 3");
    const Image image = Draw();
    const glm::vec4 inside = image.ColorAt(210, 130);
    EXPECT_LT(inside.r, 0.5f) << "the button's dark face covers the red";
    ExpectColor(image, {190, 130}, {1, 0, 0}, "beside the button");
}

TEST_F(UiPixelTest, PicturesLoadFromPngAndFromSvgAtTheSizeAsked) {
    testing::ScratchFolder folder;
    Image blue{2, 2, std::vector<std::uint8_t>(16, 255)};
    // Clears red and green in each of the four pixels, leaving blue and alpha at 255.
    for (int i = 0; i < 4; ++i) blue.Pixels[std::size_t(i) * 4] = blue.Pixels[std::size_t(i) * 4 + 1] = 0;
    ASSERT_TRUE(blue.SavePng((folder.Path() / "blue.png").string()));
    folder.Write(
        "dot.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="5" fill="#0f0"/></svg>)");
    // The directory is shared by the whole library, so it is set back to "." at the end. Both
    // files are written before the lookups below.
    SpriteLibrary::SetDirectory(folder.Path().string());
    const std::shared_ptr<Sprite> png = SpriteLibrary::Find("blue.png");
    const std::shared_ptr<Sprite> svg = SpriteLibrary::Find("dot.svg@80");
    ASSERT_TRUE(png && svg);
    EXPECT_EQ(png->Size(), glm::vec2(2, 2));
    EXPECT_EQ(svg->Size(), glm::vec2(80, 80)) << "drawn at twice its units, for sharp pixels";
    // The region counts texels: 80 units at two texels a unit make 160.
    EXPECT_EQ(svg->Region().z, 160);

    Canvas& canvas = MakeCanvas();
    UiImage& left = MakeImage(canvas.GetNode(), {80, 80}, {1, 1, 1, 1}, {-100, 0});
    left.Sprite = png;
    UiImage& right = MakeImage(canvas.GetNode(), {80, 80}, {1, 1, 1, 1}, {100, 0});
    right.Sprite = svg;
    const Image image = Draw();
    ExpectColor(image, {170, 480}, {0, 0, 1}, "the png");
    ExpectColor(image, {370, 480}, {0, 1, 0}, "the svg's middle");
    // 37 across and 37 up is about 52 from the centre, outside the circle's radius of 40 but
    // inside its 80 by 80 box.
    ExpectColor(image, {370 - 37, 480 - 37}, {0, 0, 0}, "outside the svg's circle");
    SpriteLibrary::SetDirectory(".");
}

TEST_F(UiPixelTest, FilledImagesShowTheirShare) {
    Canvas& canvas = MakeCanvas();
    UiImage& dial = MakeImage(canvas.GetNode(), {200, 200}, {1, 1, 1, 1}, {-120, 200});
    dial.Kind = ImageKind::Filled;
    dial.Fill = FillMethod::Radial360;
    dial.FillOrigin = 2;  // From the top, clockwise.
    // 0.3 of a turn is 108 degrees. Clockwise from the top, the probes lie at 45 and about 99
    // degrees, which are lit, and at about 171 and 315, which are not.
    dial.FillAmount = 0.3f;
    UiImage& bar = MakeImage(canvas.GetNode(), {200, 40}, {1, 1, 1, 1}, {120, 200});
    bar.Kind = ImageKind::Filled;
    // A quarter of 200 is 50 pixels, so the lit part ends at column 340, between the probes at 330
    // and 350.
    bar.FillAmount = 0.25f;
    const Image image = Draw();
    // The dial's centre is at (150, 280) from the top left; a little past a quarter turn is lit.
    ExpectColor(image, {150 + 50, 280 - 50}, {1, 1, 1}, "the dial's top-right quarter");
    ExpectColor(image, {150 + 60, 280 + 10}, {1, 1, 1}, "just past a quarter turn");
    ExpectColor(image, {150 + 10, 280 + 60}, {0, 0, 0}, "its bottom right, not reached");
    ExpectColor(image, {150 - 50, 280 - 50}, {0, 0, 0}, "its top left, the last to fill");
    // The bar, from (290, 260) to (490, 300): only its left quarter.
    ExpectColor(image, {290 + 40, 280}, {1, 1, 1}, "the bar's left quarter");
    ExpectColor(image, {290 + 60, 280}, {0, 0, 0}, "past it");
}

}  // namespace
}  // namespace engine
