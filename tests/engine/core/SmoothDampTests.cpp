/*
 * Checks that SmoothDamp moves a number or a point towards a target without overshooting, within a
 * speed cap and without NaN. The tests feed each result back in as the next current value,
 * together with the velocity that the call updates, so both must be carried from frame to frame.
 */
#include "engine/core/SmoothDamp.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {

TEST(SmoothDampTest, ApproachesWithoutPassingTheTarget) {
    float value = 0;
    float velocity = 0;
    float previous = value;
    for (int frame = 0; frame < 120; ++frame) {
        value = SmoothDamp(value, 10, velocity, 0.3f, 1.0f / 60);
        ASSERT_GE(value, previous);
        ASSERT_LE(value, 10);
        previous = value;
    }
    EXPECT_NEAR(value, 10, 0.01f);
    // About smoothTime in, a critically damped spring has covered most of the way, not all of it.
    float early = 0;
    // A new motion must start from zero velocity, not from what the first run left. The 18 frames
    // of 1/60 second make up the 0.3 second smoothing time.
    velocity = 0;
    for (int frame = 0; frame < 18; ++frame) early = SmoothDamp(early, 10, velocity, 0.3f, 1.0f / 60);
    EXPECT_GT(early, 5);
    EXPECT_LT(early, 9.5f);
}

TEST(SmoothDampTest, SpeedCapLimitsEachStep) {
    float value = 0;
    float velocity = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const float next = SmoothDamp(value, 100, velocity, 0.1f, 0.1f, 5);
        // Speed 5 over 0.1 seconds allows 0.5 per step, plus a little for float rounding.
        ASSERT_LE(next - value, 5 * 0.1f + 1e-4f);
        value = next;
    }
    glm::vec3 point(0);
    glm::vec3 pointVelocity(0);
    // The cap applies to the length of the step. Capping each axis at 0.5 would allow a diagonal
    // step of about 0.707.
    const glm::vec3 next = SmoothDamp(point, glm::vec3(100, 100, 0), pointVelocity, 0.1f, 0.1f, 5);
    EXPECT_LE(glm::length(next - point), 5 * 0.1f + 1e-4f);
}

TEST(SmoothDampTest, ZeroTimesGiveNoNan) {
    float velocity = 3;
    // With no time passed, both the value and the velocity stay as they were.
    EXPECT_EQ(SmoothDamp(1.0f, 5.0f, velocity, 0.2f, 0), 1.0f);
    EXPECT_EQ(velocity, 3);
    velocity = 0;
    const float snapped = SmoothDamp(1.0f, 5.0f, velocity, 0, 1.0f / 60);
    EXPECT_NEAR(snapped, 5, 1e-3f);
    EXPECT_FALSE(std::isnan(velocity));

    glm::vec3 pointVelocity(0);
    // Already on the target with both times zero, so a division by time or distance would give
    // NaN.
    const glm::vec3 point = SmoothDamp(glm::vec3(1), glm::vec3(1), pointVelocity, 0, 0);
    EXPECT_EQ(point, glm::vec3(1));
    const glm::vec3 reached = SmoothDamp(glm::vec3(0), glm::vec3(2, 0, 0), pointVelocity, 0, 1.0f / 60);
    EXPECT_NEAR(reached.x, 2, 1e-3f);
    EXPECT_FALSE(std::isnan(pointVelocity.x));
}

TEST(SmoothDampTest, PointSettlesOnTarget) {
    glm::vec3 point(0);
    glm::vec3 velocity(0);
    const glm::vec3 target(3, -4, 12);
    for (int frame = 0; frame < 240; ++frame) {
        point = SmoothDamp(point, target, velocity, 0.25f, 1.0f / 60);
        // The start is the origin and the target lies 13 away, so a greater length would mean an
        // overshoot.
        ASSERT_LE(glm::length(point), glm::length(target) + 1e-4f);
    }
    EXPECT_NEAR(glm::length(point - target), 0, 1e-3f);
}

}  // namespace
}  // namespace engine
