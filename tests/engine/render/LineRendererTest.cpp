#include <gtest/gtest.h>

#include <stdexcept>

#include "RenderFixture.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

namespace {

void ExpectColor(const glm::vec4& actual, const glm::vec3& expected) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], 3.0f / 255) << "channel " << c;
}

class LineRendererTest : public RenderFixture {
protected:
    // A red line along x through (0, 0, 5), half a unit wide.
    LineRenderer& AddLine() {
        Node& node = _world->Active().CreateNode("Laser");
        node.SetPosition({0, 3, 0});  // The points are in the world: where the node is does not matter.
        auto& line = node.AddComponent<LineRenderer>();
        line.SetPositions({{-5, 0, 5}, {0, 0, 5}, {5, 0, 5}});
        line.Width = 0.5f;
        line.Color = {1, 0, 0, 1};
        line.Fog = false;
        return line;
    }
    Image Draw() {
        _world->RunFrame(1.0 / 60);
        _renderer->RenderFrame();
        return _renderer->ReadPixels();
    }
};

TEST_F(LineRendererTest, DrawsAStripOfItsWidthThroughItsPoints) {
    AddCamera();
    AddLine();
    const Image image = Draw();
    // At 5 units a 60 degree view is 5.77 units high, about 28 pixels a unit.
    ExpectColor(image.ColorAt(45, 80), {1, 0, 0});
    ExpectColor(image.ColorAt(10, 80), {1, 0, 0});
    ExpectColor(image.ColorAt(45, 80 + 14), {0, 0, 0});
    ExpectColor(image.ColorAt(45, 80 - 14), {0, 0, 0});
}

TEST_F(LineRendererTest, FacesACameraThatLooksAlongItsPlane) {
    // From straight above, where a strip lying in the xy plane would be seen edge on.
    Node& node = _world->Active().CreateNode("Camera");
    node.SetPosition({0, 5, 5});
    node.LookAt({0, 0, 5}, {0, 0, 1});
    auto& camera = node.AddComponent<Camera>();
    camera.Clear = CameraClear::Color;
    camera.ClearColor = {0, 0, 0, 1};
    AddLine();
    ExpectColor(Draw().ColorAt(45, 80), {1, 0, 0});
}

TEST_F(LineRendererTest, FollowsItsPointsAndHidesWithFewerThanTwo) {
    AddCamera();
    LineRenderer& line = AddLine();
    ExpectColor(Draw().ColorAt(45, 80), {1, 0, 0});
    line.SetPosition(1, {0, 2, 5});  // The middle point goes up out of the centre.
    line.Color = {0, 1, 0, 1};
    const Image bent = Draw();
    ExpectColor(bent.ColorAt(45, 80), {0, 0, 0});
    ExpectColor(bent.ColorAt(45, 80 - 55), {0, 1, 0});  // Rows count from the top.
    line.SetPositionCount(1);
    ExpectColor(Draw().ColorAt(45, 80 - 55), {0, 0, 0});
    line.SetEnabled(false);
    line.SetPositionCount(3);
    ExpectColor(Draw().ColorAt(10, 80), {0, 0, 0});
}

TEST(LineRendererData, HoldsPointsWithoutARendererAndRefusesIndicesPastTheEnd) {
    World world;
    Node& node = world.Active().CreateNode("Laser");
    auto& line = node.AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(1, {1, 2, 3});
    EXPECT_EQ(line.Positions(), (std::vector<glm::vec3>{{0, 0, 0}, {1, 2, 3}}));
    EXPECT_THROW(line.SetPosition(2, {0, 0, 0}), std::out_of_range);
    EXPECT_THROW((void)line.GetPosition(5), std::out_of_range);
    world.RunFrame(1.0 / 60);
    EXPECT_EQ(world.Active().RootCount(), 1u);
    EXPECT_EQ(line.DrawnMesh(), nullptr);
}

}  // namespace
