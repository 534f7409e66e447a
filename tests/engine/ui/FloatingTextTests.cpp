// Floating numbers: copied from a template, shown at a UI place or over a world point, and back in the pool after.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/FloatingTextPool.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiTestSupport.h"

namespace engine {
namespace {

class FloatingTextTest : public testing::UiWorld {
protected:
    FloatingTextTest() { RegisterUiComponents(ComponentRegistry::Of(_world)); }

    FloatingTextPool& MakePool(Canvas& canvas) {
        RectTransform& area = canvas.GetNode().CreateChild("Numbers").AddComponent<RectTransform>();
        area.Stretch();
        // The template: an inactive node with a label and the flight.
        Node& number = area.GetNode().CreateChild("Number");
        number.SetActive(false);
        number.AddComponent<RectTransform>().SizeDelta = {200, 60};
        number.AddComponent<CanvasGroup>();
        number.AddComponent<Label>().Color = {1, 0.9f, 0.2f, 1};
        FloatingText& flight = number.AddComponent<FloatingText>();
        flight.Seconds = 0.5f;
        flight.Rise = 100;
        FloatingTextPool& pool = area.GetNode().AddComponent<FloatingTextPool>();
        pool.Template = &number;
        return pool;
    }
};

TEST_F(FloatingTextTest, ANumberRisesFadesAndReturnsToThePool) {
    Canvas& canvas = MakeCanvas();
    FloatingTextPool& pool = MakePool(canvas);
    pool.Prewarm(2);
    EXPECT_EQ(pool.IdleCount(), 2u);
    Frame();

    FloatingText& shown = pool.Show("+25", {0, 40});
    EXPECT_EQ(pool.IdleCount(), 1u);
    EXPECT_EQ(shown.Text()->Text, "+25");
    EXPECT_EQ(shown.Text()->Color, glm::vec4(1, 0.9f, 0.2f, 1)) << "a copy of the template";
    RectTransform& rect = *shown.GetComponent<RectTransform>();
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_GT(rect.AnchoredPosition.y, 40 + 50);
    EXPECT_LT(shown.GetComponent<CanvasGroup>()->Alpha, 1.0f);
    EXPECT_TRUE(shown.GetNode().ActiveSelf());
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_FALSE(shown.GetNode().ActiveSelf());
    EXPECT_EQ(pool.IdleCount(), 2u);
}

TEST_F(FloatingTextTest, ANumberOverAWorldPointAppearsWhereTheCameraSeesIt) {
    Canvas& canvas = MakeCanvas();
    FloatingTextPool& pool = MakePool(canvas);
    Node& eye = _world.Active().CreateNode("Camera");
    Camera& camera = eye.AddComponent<Camera>();
    Frame();
    // Straight ahead it is the centre of the screen; to the right and up it is to the right and up.
    for (const glm::vec3 world : {glm::vec3(0, 0, 10), glm::vec3(2, 3, 10)}) {
        FloatingText& shown = pool.Show("", {0, 0});
        pool.Return(shown);
        FloatingText& placed = pool.ShowAtWorld("+1", world, camera);
        Frame();
        const glm::vec2 expected(camera.WorldToScreenPoint(world));
        const UiRect onScreen = canvas.ScreenRect(*placed.GetComponent<RectTransform>());
        EXPECT_NEAR(onScreen.Center().x, expected.x, 1.0f);
        EXPECT_NEAR(onScreen.Center().y, expected.y, placed.Rise * 0.2f);
        pool.Return(placed);
    }
}

}  // namespace
}  // namespace engine
