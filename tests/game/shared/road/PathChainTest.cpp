/*
 * Checks how a chain of road segments maps a distance to a segment and a point, and how a
 * PathMoveController keeps its place while segments are added, crossed or cut. Lay puts straight
 * segments end to end from z = 0, so on an uncut chain a distance equals the world z, which is
 * what the position checks rely on. Changes to the chain reach movers and other listeners through
 * the length-changed events, whose value is the shift to apply to a distance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "game/shared/road/PathHandleService.h"
#include "game/shared/road/PathMoveController.h"
#include "game/shared/road/RoadTestKit.h"

namespace game::shared {
namespace {

using testing::MakeStraight;

/// A chain of straight segments laid end to end along +z.
class PathChainTest : public ::testing::Test {
protected:
    // Starts each segment where the last one ended. _end only grows, so after a cut at the back
    // new segments still join the front, although world z and chain distance then differ.
    engine::Spline& Lay(float length) {
        engine::Spline& spline = MakeStraight(world.Active(), {0, 0, _end}, length);
        _end += length;
        chain.AddRoadSegmentInFront(spline);
        splines.push_back(&spline);
        return spline;
    }

    engine::World world;
    PathHandleService chain;
    std::vector<engine::Spline*> splines;

private:
    float _end = 0;
};

TEST_F(PathChainTest, ADistanceFindsItsSegment) {
    for (const float length : {50.0f, 30.0f, 40.0f}) Lay(length);
    EXPECT_FLOAT_EQ(chain.CurrentPathLenght(), 120);
    EXPECT_FLOAT_EQ(chain.GetContainerEndDistance(*splines[1]), 80);
    engine::Spline& stray = MakeStraight(world.Active(), {}, 10);
    EXPECT_EQ(chain.GetContainerEndDistance(stray), 0);

    // With segments ending at 50, 80 and 120, distance 60 is 10 into the 30-long second one, so
    // its local T is 1/3. Distance 50 is still T 1 of the first, not T 0 of the second.
    struct Case {
        float Distance;
        std::size_t Segment;
        float LocalT;
    };
    // The end of a segment is its own; beyond the chain is the start of the last; below 0 the start of the first.
    for (const Case c : {Case{60, 1, 1.0f / 3}, Case{50, 0, 1}, Case{500, 2, 0}, Case{-5, 0, 0}}) {
        float localT = -1, length = -1;
        const SplineContainerOptimized* found = chain.GetCurrentContainerByDistance(c.Distance, localT, length);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->Computer(), splines[c.Segment]) << c.Distance;
        EXPECT_NEAR(localT, c.LocalT, 1e-5f) << c.Distance;
        EXPECT_FLOAT_EQ(length, found->Lenght());
    }
    glm::vec3 position(0), tangent(0);
    glm::quat rotation;
    chain.EvaluatePathByDistance(60, position, rotation, tangent);
    EXPECT_NEAR(position.z, 60, 1e-3f);
    EXPECT_NEAR(tangent.z, 1, 1e-5f);
}

TEST_F(PathChainTest, ASingleSegmentEndsAtItsEnd) {
    Lay(40);
    float localT = -1, length = -1;
    chain.GetCurrentContainerByDistance(90, localT, length);
    // With one segment an overrun gives T 1, unlike the longer chain above, where 500 gives T 0 of
    // the last segment.
    EXPECT_EQ(localT, 1);
    EXPECT_EQ(length, 40);
}

TEST_F(PathChainTest, CuttingTheBackMovesNoMover) {
    for (const float length : {50.0f, 30.0f, 40.0f}) Lay(length);
    PathMoveController mover;
    mover.Setup(chain, 1);
    glm::vec3 position(0), tangent(0);
    mover.SetDistance(70, position, tangent);
    std::vector<float> told;
    const engine::Subscription listening =
        mover.OnPathLengthChanged.Subscribe([&](float shift) { told.push_back(shift); });

    // Cutting the first 50 moves the chain's zero to world z = 50. The mover's distance has to
    // drop by the same 50, from 70 to 20, or it would jump ahead on the road.
    chain.RemoveRoadSegmentFromBack(*splines[0]);
    chain.UpdatePath();
    EXPECT_EQ(told, std::vector<float>{-50});
    EXPECT_FLOAT_EQ(mover.TotalPassedDistance(), 20);
    EXPECT_FLOAT_EQ(chain.CurrentPathLenght(), 70);
    glm::vec3 after(0);
    // A step of 0 evaluates the position again on the cut chain without driving.
    mover.UpdateT(0, after, tangent);
    EXPECT_NEAR(glm::distance(after, position), 0, 1e-4f) << "the car stays where it was";

    // Nothing changed: nothing is raised. Only the front changed: a shift of 0.
    chain.UpdatePath();
    EXPECT_EQ(told.size(), 1u);
    Lay(10);
    chain.UpdatePath();
    EXPECT_EQ(told, (std::vector<float>{-50, 0}));
}

TEST_F(PathChainTest, AStepPastTheWholeNextSegmentStepsOnce) {
    for (const float length : {50.0f, 30.0f, 40.0f}) Lay(length);
    PathMoveController mover;
    mover.Setup(chain, 1);
    glm::vec3 position(0), tangent(0);
    mover.SetDistance(45, position, tangent);
    mover.UpdateT(40, position, tangent);  // To 85: past the second segment's end at 80.
    // One update crosses at most one joint. The distance counts the full 85, but the position is
    // held at 80 until the next update reaches the third segment, where 86 is 6 units in.
    EXPECT_NEAR(position.z, 80, 1e-3f) << "the end of the segment it stepped onto";
    mover.UpdateT(1, position, tangent);  // Onto the third.
    EXPECT_NEAR(position.z, 86, 1e-3f);
    EXPECT_FLOAT_EQ(mover.TotalPassedDistance(), 86);
}

TEST_F(PathChainTest, BackwardsAMoverLandsNearThePreviousEnd) {
    for (const float length : {50.0f, 30.0f}) Lay(length);
    PathMoveController mover;
    mover.Setup(chain, -1);
    glm::vec3 position(0), tangent(0);
    mover.SetDistance(52, position, tangent);
    // Both the direction given to Setup and the step are negative; 52 - 4 = 48 crosses the joint
    // at 50 into the first segment.
    mover.UpdateT(-4, position, tangent);
    EXPECT_NEAR(position.z, 48, 1e-3f);
}

TEST_F(PathChainTest, AMoverOffTheEndFreezesUntilSetUpAgain) {
    Lay(50);
    Lay(30);
    PathMoveController mover;
    mover.Setup(chain, 1);
    glm::vec3 position(0), tangent(0);
    mover.SetDistance(70, position, tangent);
    mover.UpdateT(5, position, tangent);
    const glm::vec3 last = position;
    engine::Log::SetEchoToStandardError(false);
    mover.UpdateT(10, position, tangent);  // Off the front.
    engine::Log::SetEchoToStandardError(true);
    EXPECT_TRUE(mover.IsReachedEnd());
    mover.UpdateT(3, position, tangent);
    // The car holds its last place on the road, 75, not the road's end at 80. The distance runs on
    // regardless: 75 + 10 + 3 = 88.
    EXPECT_EQ(position, last);
    EXPECT_FLOAT_EQ(mover.TotalPassedDistance(), 88) << "it still counts";
    mover.SetDistance(10, position, tangent);
    EXPECT_TRUE(mover.IsReachedEnd()) << "a placement does not revive it";
    mover.Setup(chain, 1);
    EXPECT_FALSE(mover.IsReachedEnd());
    mover.SetDistance(10, position, tangent);
    mover.UpdateT(1, position, tangent);
    EXPECT_NEAR(position.z, 11, 1e-3f);
}

TEST_F(PathChainTest, RemovingEverySegmentNotifiesOnce) {
    for (const float length : {50.0f, 30.0f, 40.0f}) Lay(length);
    // Settles the changes left pending by Lay before anyone listens, so that the count below
    // covers the removal alone.
    chain.UpdatePath();
    int told = 0;
    const engine::Subscription listening = chain.OnPathLenghtChanged.Subscribe([&](float) { ++told; });
    // Three segments go but listeners hear of it once, and the caller needs no UpdatePath of its
    // own.
    chain.RemoveAllSegments();
    EXPECT_TRUE(chain.IsEmpty());
    EXPECT_NEAR(chain.CurrentPathLenght(), 0, 1e-4f);
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace game::shared
