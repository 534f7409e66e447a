/*
 * Places a turned, scaled box and a circle in a world and checks which points and rays find them.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;

TEST(Physics2D, PointAndRayQueriesFindTurnedScaledShapes) {
    World world;
    Node& panel = world.Persistent().CreateNode("panel");
    panel.SetLocalPosition({10, 0, 0});
    panel.SetLocalEulerAngles({0, 0, 90});  // A 4 x 1 box stood upright.
    panel.SetLocalScale({2, 1, 1});
    panel.AddComponent<BoxCollider2D>().Size = {2, 1};
    Node& coin = world.Persistent().CreateNode("coin");
    coin.SetLocalPosition({0, 5, 0});
    coin.AddComponent<CircleCollider2D>().Radius = 1;
    Physics2D& physics = Physics2D::Of(world);

    struct Case {
        glm::vec2 Point;
        std::size_t Hits;
    };
    // The panel covers x 9.5 to 10.5 and y -2 to 2, so the first two points would swap results if
    // its turn were ignored. The third lies 0.99 from the coin's centre, just inside.
    for (const Case& c : {Case{{10, 1.9f}, 1}, Case{{10.6f, 0}, 0}, Case{{0.7f, 5.7f}, 1}, Case{{0, 6.1f}, 0}})
        EXPECT_EQ(physics.OverlapPoint(c.Point).size(), c.Hits) << c.Point.x << "," << c.Point.y;

    const auto hits = physics.RaycastAll({0, 0}, {1, 0}, 20);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].Distance, 9.5f, 0.11f);
    // A ray with no direction and no length still finds the shape it starts in.
    EXPECT_EQ(physics.RaycastAll({0, 5}, {0, 0}, 0).size(), 1u);

    coin.SetActive(false);
    EXPECT_TRUE(physics.OverlapPoint({0, 5}).empty());
}
