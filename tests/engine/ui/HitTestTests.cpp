// Which graphic a touch lands on: draw order, canvas order, groups, raycast targets, masks and switched-off input.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using HitTest = testing::UiWorld;

// The middle of a 540 by 960 screen, where images anchored at (0.5, 0.5) are centred.
const glm::vec2 Center{270, 480};

// Turns a miss into a word, so a failed expectation prints readable text on both sides.
std::string HitName(EventSystem& events, glm::vec2 at) {
    const auto hit = events.Raycast(at);
    return hit ? hit->Target->Name() : "nothing";
}

TEST_F(HitTest, TheTopmostTargetTakesTheTouch) {
    Canvas& canvas = MakeCanvas();
    MakeImage(canvas.GetNode(), "Back", {0.5f, 0.5f}, {300, 300});
    UiImage& overlay = MakeImage(canvas.GetNode(), "Overlay", {0.5f, 0.5f}, {200, 200});
    CanvasGroup& group = overlay.GetNode().AddComponent<CanvasGroup>();
    Frame();
    EventSystem& events = EventSystem::Of(_world);

    struct Case {
        const char* Name;
        bool RaycastTarget;
        bool Blocks;
        float Alpha;
        const char* Hit;
    };
    const Case cases[] = {
        {"the later sibling is on top", true, true, 1, "Overlay"},
        {"faded out, it still blocks", true, true, 0, "Overlay"},
        {"a group that does not block lets it through", true, false, 1, "Back"},
        {"a graphic that is no raycast target lets it through", false, true, 1, "Back"},
    };
    // Each case sets all three switches, so nothing carries over from the case before. The frame
    // lets the changes take effect before the touch is tried.
    for (const Case& test : cases) {
        overlay.RaycastTarget = test.RaycastTarget;
        group.BlocksRaycasts = test.Blocks;
        group.Alpha = test.Alpha;
        Frame();
        EXPECT_EQ(HitName(events, Center), test.Hit) << test.Name;
    }
    // This is 320 pixels from the centre, while Back reaches only 150 at a scale of 1.
    EXPECT_EQ(HitName(events, {270, 800}), "nothing");
    EXPECT_FALSE(events.IsPointerOverUI({270, 800}));
    EXPECT_TRUE(events.IsPointerOverUI(Center));
}

TEST_F(HitTest, CanvasesAreTriedByOrderAndOnlyWithTheirInputOn) {
    Canvas& front = MakeCanvas(200, "Front");
    Canvas& back = MakeCanvas(100, "Back");  // Made later, but drawn first.
    MakeImage(front.GetNode(), "FrontImage", {0.5f, 0.5f}, {100, 100});
    MakeImage(back.GetNode(), "BackImage", {0.5f, 0.5f}, {100, 100});
    Frame();
    EventSystem& events = EventSystem::Of(_world);
    EXPECT_EQ(HitName(events, Center), "FrontImage");

    // No frame runs after this, so switching the raycaster off has to count from the very next
    // raycast.
    front.GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(HitName(events, Center), "BackImage");
    front.SortOrder = 50;
    // Input is on again, so BackImage now wins by order alone: 100 against the front canvas's new
    // 50.
    front.GetComponent<GraphicRaycaster>()->SetEnabled(true);
    EXPECT_EQ(HitName(events, Center), "BackImage");

    std::vector<UiHit> hits;
    events.RaycastAll(Center, hits);
    // Both images are reported, topmost first. The size is asserted because hits[1] is read next.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].Target->Name(), "FrontImage");
}

TEST_F(HitTest, MasksHideTheirChildrenFromTouchesToo) {
    Canvas& canvas = MakeCanvas();
    UiImage& window = MakeImage(canvas.GetNode(), "Window", {0.5f, 0.5f}, {100, 100});
    Mask& mask = window.GetNode().AddComponent<Mask>();
    // The window itself takes no touches, so a hit here can only be Content.
    window.RaycastTarget = false;
    // A child twice as wide as its mask.
    MakeImage(window.GetNode(), "Content", {0.5f, 0.5f}, {200, 100});
    Frame();
    EventSystem& events = EventSystem::Of(_world);
    EXPECT_EQ(HitName(events, Center), "Content");
    // Content reaches 100 to each side and the mask 50, so an offset of 80 is on the child but
    // outside the mask.
    EXPECT_EQ(HitName(events, Center + glm::vec2(80, 0)), "nothing") << "the part the mask hides";

    // Inverted, the shape is a hole: touches inside it pass, those outside reach the child.
    mask.Mode = MaskMode::Stencil;
    mask.Inverted = true;
    Frame();
    EXPECT_EQ(HitName(events, Center), "nothing");
    EXPECT_EQ(HitName(events, Center + glm::vec2(80, 0)), "Content");
}

TEST_F(HitTest, CanvasesInACamerasViewOrInTheWorldAreTouchedThroughTheirCamera) {
    Camera& camera = _world.Active().CreateNode("Camera").AddComponent<Camera>();
    camera.Viewport = {0.5f, 0, 0.5f, 1};  // The right half of the screen.
    Canvas& side = MakeCanvas(100, "Side");
    side.Mode = CanvasMode::ScreenCamera;
    side.WorldCamera = &camera;
    side.GetComponent<CanvasScaler>()->MaxAspect = 0;
    MakeImage(side.GetNode(), "SideImage", {0.5f, 0.5f}, {60, 60});
    Frame();
    EventSystem& events = EventSystem::Of(_world);
    // The right half spans x from 270 to 540, so its middle is 405. The other touch, at 135, is
    // the middle of the left half, which this camera does not draw.
    EXPECT_EQ(HitName(events, {405, 480}), "SideImage");
    EXPECT_EQ(HitName(events, {135, 480}), "nothing");

    // A panel two units wide, ten ahead of a camera that sees the whole screen.
    camera.Viewport = {0, 0, 1, 1};
    // Switched off so that only the panel can answer the touches below.
    side.GetNode().SetActive(false);
    Canvas& panel = MakeCanvas(100, "Panel");
    panel.Mode = CanvasMode::World;
    panel.WorldCamera = &camera;
    panel.GetNode().SetPosition({0, 0, 10});
    // At this scale the 200 by 100 panel measures 2 by 1 world units, so its right edge is 1 unit
    // from the centre.
    panel.GetNode().SetLocalScale(glm::vec3(0.01f));
    panel.GetComponent<RectTransform>()->SizeDelta = {200, 100};
    UiImage& face = MakeImage(panel.GetNode(), "Face", {0.5f, 0.5f}, {200, 100});
    Frame();
    // At distance 10 the upper half of a 60-degree view is 10 * tan(30), about 5.77 units, over
    // 480 pixels. That is about 83 pixels per unit, so the touches at 0.9 and 1.1 units fall about
    // 75 and 91 pixels out, on either side of the panel's edge.
    const float pixelsPerUnit = 480 / (10 * std::tan(glm::radians(30.0f)));
    EXPECT_EQ(HitName(events, Center + glm::vec2(0.9f * pixelsPerUnit, 0)), "Face");
    EXPECT_EQ(HitName(events, Center + glm::vec2(1.1f * pixelsPerUnit, 0)), "nothing");
    glm::vec2 local;
    // Half a world unit is 50 of the panel's own units at a scale of 0.01. The assertion stops the
    // test before local, which has no initial value, could be read after a failed conversion.
    ASSERT_TRUE(panel.ScreenToLocal(face.GetNode(), Center + glm::vec2(0.5f * pixelsPerUnit, 0), local));
    EXPECT_NEAR(local.x, 50, 0.5f);
}

}  // namespace
}  // namespace engine
