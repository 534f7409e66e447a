// UI written as content: a template of a button read from JSON, laid out, drawn into a mesh and tapped.
#include <gtest/gtest.h>

#include "engine/assets/TemplateKit.h"
#include "engine/device/TouchScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

// Takes a button from JSON to a finished click: the template is registered and instantiated, its
// fields are checked, a frame lays it out, a touch presses it, and its canvas is built into a
// mesh. The component types must be registered before the template is instantiated, and a frame
// must run before the button's rect is read, since the touch is aimed at that rect's centre.
constexpr const char* HudTemplate = R"({
    "Components": [{"Type": "RectTransform"}, {"Type": "CanvasScaler"}, {"Type": "GraphicRaycaster"},
                   {"Type": "Canvas", "SortOrder": 120}],
    "Children": [{"Name": "PlayButton",
                  "Components": [{"Type": "RectTransform", "AnchorMin": [0.5, 0], "AnchorMax": [0.5, 0],
                                  "Pivot": [0.5, 0], "AnchoredPosition": [0, 40], "SizeDelta": [260, 96]},
                                 {"Type": "Image", "Sprite": "rounded:20", "Kind": "Sliced", "Color": [1, 0.55, 0.1, 1]},
                                 {"Type": "Button", "PressedScale": 0.9}],
                  "Children": [{"Name": "Caption",
                                "Components": [{"Type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1],
                                                "SizeDelta": [0, 0]},
                                               {"Type": "Label", "Text": "PLAY", "FontSize": 40}]}]}]
})";

using UiContentTest = template_kit::TemplateTest;

TEST_F(UiContentTest, AButtonTemplateReadsLaysOutAndClicks) {
    RegisterUiComponents(ComponentRegistry::Of(world));
    Add("Templates/Hud", "Template", "templates/Hud.json", HudTemplate);
    UiSystem::Of(world).SetScreenSize({540, 960});
    EventSystem::Of(world);
    Node& hud = Library().Instantiate("Templates/Hud", world.Active());
    Node& play = *hud.Find("PlayButton");
    const UiImage& image = *play.GetComponent<UiImage>();
    ASSERT_TRUE(image.Sprite);
    EXPECT_EQ(image.Sprite->Name(), "rounded:20");
    EXPECT_EQ(image.Kind, ImageKind::Sliced);
    EXPECT_EQ(play.GetComponent<Button>()->PressedScale, 0.9f);
    EXPECT_EQ(hud.GetComponent<Canvas>()->SortOrder, 120);

    int clicks = 0;
    // The handler holds a reference to clicks, which is declared first and so outlives the
    // subscription.
    Subscription subscription = play.GetComponent<Button>()->Clicked().Subscribe([&] { ++clicks; });
    world.RunFrame(1.0 / 60);
    // Worked from the template: the anchor is at 0.5 * 540 = 270, less half the width of 260 gives
    // 140, and the bottom edge sits 40 above the screen's.
    const UiRect rect = hud.GetComponent<Canvas>()->ScreenRect(*play.GetComponent<RectTransform>());
    EXPECT_NEAR(rect.Min.x, 140, 0.01f);
    EXPECT_NEAR(rect.Min.y, 40, 0.01f);
    EXPECT_NEAR(rect.Size.x, 260, 0.01f);
    EXPECT_NEAR(rect.Size.y, 96, 0.01f);
    TouchScreen::Of(world).Press(1, rect.Center());
    world.RunFrame(1.0 / 60);
    // Press and release fall in separate frames, so the button is seen held before it is let go.
    TouchScreen::Of(world).Release(1);
    world.RunFrame(1.0 / 60);
    EXPECT_EQ(clicks, 1);

    // Drawn without a window: one batch holding the nine slices and the caption's glyphs.
    hud.GetComponent<Canvas>()->BuildMesh({540, 960});
    const UiMesh& mesh = hud.GetComponent<Canvas>()->Mesh();
    ASSERT_EQ(mesh.Batches().size(), 1u);
    // A quad takes six indices: nine for the sliced sprite and one for each letter of PLAY make 13
    // quads, or 78 indices.
    EXPECT_EQ(mesh.Batches()[0].IndexCount, 6u * (9 + 4));
}

}  // namespace
