/*
 * Checks a curve drawn through the child nodes of a Spline's node: its length, its clamped ends,
 * its even speed, and how it follows the node and its points. The fixture gives each test a fresh
 * World, whose active scene holds the points. Tests build a straight or a quarter circle, then
 * compare samples with the geometry worked out by hand. Points are moved or added after the
 * component exists, so the spline has to notice such changes.
 */
#include "engine/scene/Spline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// A quarter circle of radius 20 about (20, 0, 0), from the origin heading +z to (20, 0, 20) heading +x, through
/// `points` points, each turned along the circle.
Spline& QuarterCircle(Scene& scene, int points) {
    Node& node = scene.CreateNode("Bend");
    for (int i = 0; i < points; ++i) {
        // Dividing by points - 1 puts the last point at exactly 90 degrees, so at least two points
        // are needed. With 4 points, i = 1 gives 30 degrees and a position of about (2.68, 0, 10).
        const float angle = glm::half_pi<float>() * float(i) / float(points - 1);
        Node& point = node.CreateChild("P");
        point.SetLocalPosition({20 - 20 * std::cos(angle), 0, 20 * std::sin(angle)});
        point.SetLocalEulerAngles({0, glm::degrees(angle), 0});
    }
    return node.AddComponent<Spline>();
}

class SplineTest : public ::testing::Test {
protected:
    World world;
};

TEST_F(SplineTest, AStraightIsMeasuredAndClampedAtItsEnds) {
    Node& node = world.Active().CreateNode("Straight");
    node.CreateChild("A");
    node.CreateChild("B").SetLocalPosition({0, 0, 30});
    Spline& spline = node.AddComponent<Spline>();
    EXPECT_NEAR(spline.Length(), 30, 1e-4f);
    EXPECT_NEAR(spline.Length(0.25, 0.75), 15, 1e-4f);
    EXPECT_NEAR(spline.Evaluate(0.5).Position.z, 15, 1e-4f);
    EXPECT_NEAR(spline.Evaluate(-1).Position.z, 0, 1e-6f);
    EXPECT_NEAR(spline.Evaluate(2).Position.z, 30, 1e-4f);
    const SplineSample sample = spline.Evaluate(0.3);
    EXPECT_NEAR(sample.Forward.z, 1, 1e-6f);
    EXPECT_NEAR(sample.Up.y, 1, 1e-6f);
}

TEST_F(SplineTest, EqualStepsOfTheParameterAreEqualStepsAlongABend) {
    Spline& spline = QuarterCircle(world.Active(), 4);
    const float arc = glm::half_pi<float>() * 20;
    // The arc is about 31.4 long, so the curve may differ from a true circle by about 0.16.
    EXPECT_NEAR(spline.Length(), arc, arc * 0.005f);
    constexpr int Steps = 400;
    float shortest = 1e9f, longest = 0;
    glm::vec3 previous = spline.Evaluate(0).Position;
    for (int i = 1; i <= Steps; ++i) {
        const glm::vec3 position = spline.Evaluate(double(i) / Steps).Position;
        const float step = glm::distance(previous, position);
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
        previous = position;
    }
    // Each step is about 0.079 long. Comparing the spread with the shortest step makes the limit
    // independent of the curve's size.
    EXPECT_LT((longest - shortest) / shortest, 0.01f) << "a car's speed along the bend is even to 1 %";
    const SplineSample end = spline.Evaluate(1);
    EXPECT_NEAR(end.Forward.x, 1, 1e-4f) << "it arrives along the last point's forward";
}

TEST_F(SplineTest, MovingTheNodeMovesTheCurveAndKeepsItsLength) {
    Spline& spline = QuarterCircle(world.Active(), 5);
    const float length = spline.Length();
    const glm::vec3 middle = spline.Evaluate(0.5).Position;
    Node& node = spline.GetNode();
    node.SetPosition({2500, 0, -3000});
    EXPECT_EQ(spline.Length(), length) << "to the last bit: samples are taken in the node's space";
    // Looser than the other limits because neighbouring floats near 2500 already lie about 0.00024
    // apart.
    EXPECT_NEAR(glm::distance(spline.Evaluate(0.5).Position, middle + glm::vec3(2500, 0, -3000)), 0, 1e-3f);
    node.SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(spline.Evaluate(0).Forward.x, 1, 1e-5f) << "turned with its node";

    // Moving one point reshapes it.
    node.Child(4).SetLocalPosition({20, 0, 40});
    // Child 4 is the last of five points. The straight line to it from point 3, near (12.3, 0,
    // 18.5), is now about 22.8 where the arc between them was about 7.9, so that piece alone gains
    // nearly 15.
    EXPECT_GT(spline.Length(), length + 10);
}

TEST_F(SplineTest, FewPointsGiveTheNodeOrThePoint) {
    Node& node = world.Active().CreateNode("Empty");
    node.SetPosition({1, 2, 3});
    Spline& spline = node.AddComponent<Spline>();
    EXPECT_EQ(spline.Evaluate(0.5).Position, glm::vec3(1, 2, 3));
    EXPECT_EQ(spline.Length(), 0);
    node.CreateChild("Only").SetLocalPosition({0, 0, 5});
    // With a single point the parameter makes no difference: the node's z of 3 plus the child's
    // local 5 gives 8.
    EXPECT_NEAR(spline.Evaluate(0.7).Position.z, 8, 1e-5f);
    EXPECT_EQ(spline.PointCount(), 1u);
}

}  // namespace
}  // namespace engine
