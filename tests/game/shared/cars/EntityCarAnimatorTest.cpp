/*
 * Drives the animator of a real hatchback step by step with chosen speeds and turns, and reads the
 * poses it leaves on the body, wheels and stabilizers. The gains are set by the fixture, so
 * expected numbers follow from the tests and not from the game's config. Distance to the camera
 * decides whether a step counts at all, which is why cars are placed near the origin, where the
 * main camera stands. Smoothing carries over from step to step, so tests run many steps to settle
 * or compare two cars fed the same input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/shared/cars/CarTestKit.h"
#include "game/shared/cars/EntityCar.h"
#include "game/shared/cars/EntityCarAnimator.h"
#include "game/shared/cars/SimpleCarAnimationDataProvider.h"
#include "game/shared/cars/SizeDeterminer.h"

namespace game::shared {
namespace {

// Seconds per step: 50 steps make one second.
constexpr float Step = 0.02f;

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// A hatchback from the game's content, animated with gains of the test's own.
class AnimatorTest : public ::testing::Test {
protected:
    // The default position is 10 units from the camera, well inside the range in which the
    // animator works.
    EntityCarAnimator& Car(const common::CarAnimationStats& stats, glm::vec3 position = {0, 0, 10}) {
        engine::Node& node = cars.Make("Traffic/Hatchback");
        node.SetPosition(position);
        EntityCarAnimator& animator = *node.GetComponent<EntityCar>()->Animator();
        animator.Setup(std::make_shared<SimpleCarAnimationDataProvider>(stats));
        return animator;
    }
    static common::CarAnimationStats Stats() {
        common::CarAnimationStats stats;
        stats.Mass = 4;
        stats.WheelsRotateMaxXSpeed = 720;
        stats.WheelsRotateMaxYAngle = 30;
        stats.SuspensionX = 1;
        stats.SuspensionY = 4;
        stats.SuspensionZ = 1;
        return stats;
    }
    static engine::Node& Body(EntityCarAnimator& animator) { return *animator.GetNode().Find("Model/Body"); }
    static engine::Node& FrontWheel(EntityCarAnimator& animator) { return *animator.GetNode().Find("Model/Wheel_FL"); }

    testing::CarWorld cars;
};

TEST_F(AnimatorTest, ACarBeyondEightyUnitsFromTheCameraKeepsItsState) {
    // Exactly 80 still counts as in range and 80.01 does not. `twin` gets the same input as `near`
    // and serves as its control.
    EntityCarAnimator& near = Car(Stats(), {0, 0, 80});
    EntityCarAnimator& far = Car(Stats(), {0, 0, 80.01f});
    EntityCarAnimator& twin = Car(Stats(), {0, 0, 80});
    const glm::vec3 wheels = far.BackWheelRotation();
    const glm::vec3 body = Body(far).LocalEulerAngles();
    for (int i = 0; i < 5; ++i)
        for (EntityCarAnimator* animator : {&near, &far, &twin}) animator->UpdateAnimation(Step, 10, 0.5f);
    EXPECT_GT(near.WheelsAngle(), 0);
    EXPECT_EQ(far.WheelsAngle(), 0);
    EXPECT_EQ(far.BackWheelRotation(), wheels);
    EXPECT_EQ(Body(far).LocalEulerAngles(), body);

    // Out of range and back: the smoothing goes on from where it stopped.
    near.GetNode().SetPosition({0, 0, 90});
    // A turn of 1 instead of 0.5, so that any of these ten steps taking effect would show in the
    // comparison with `twin`.
    for (int i = 0; i < 10; ++i) near.UpdateAnimation(Step, 10, 1);
    near.GetNode().SetPosition({0, 0, 80});
    near.UpdateAnimation(Step, 10, 0.5f);
    twin.UpdateAnimation(Step, 10, 0.5f);
    // Exact equality is right: both cars have taken the same six effective steps, so their floats
    // agree to the last bit.
    EXPECT_EQ(near.WheelsAngle(), twin.WheelsAngle());
    EXPECT_EQ(near.FrontWheelRotation(), twin.FrontWheelRotation());
}

TEST_F(AnimatorTest, TheTurnOfAStepSteersTheFrontWheels) {
    struct Case {
        float Angle, Steer;
    };
    // The turn is held to -1..1 and scaled by the 30° of WheelsRotateMaxYAngle: 3 becomes 1 and
    // gives 30°, -0.5 gives -15°.
    for (const Case c : {Case{0.5f, 0.5f}, Case{1, 1}, Case{3, 1}, Case{-0.5f, -0.5f}, Case{-2, -1}}) {
        EntityCarAnimator& animator = Car(Stats());
        // Six seconds, enough for the smoothed angle to come within the tolerance of its goal.
        for (int i = 0; i < 300; ++i) animator.UpdateAnimation(Step, 10, c.Angle);
        EXPECT_NEAR(animator.WheelsAngle(), c.Steer, 1e-4f) << c.Angle;
        EXPECT_NEAR(FrontWheel(animator).LocalEulerAngles().y, 30 * c.Steer, 1e-2f) << c.Angle;
    }
}

TEST_F(AnimatorTest, WheelsSpinWithSpeedUpToTheirCap) {
    struct Case {
        float Speed, DegreesPerSecond;
    };
    // The spin is 80° a second per unit of speed: 2 gives 160, while 20 would give 1600 and is cut
    // to WheelsRotateMaxXSpeed, 720.
    for (const Case c : {Case{2, 160}, Case{20, 720}, Case{0, 0}}) {
        EntityCarAnimator& animator = Car(Stats());
        const float start = animator.BackWheelRotation().x;
        // One second in all, so the difference in rotation equals degrees per second. The angle is
        // not wrapped at 360, or the 720 case would read as 0.
        for (int i = 0; i < 50; ++i) animator.UpdateAnimation(Step, c.Speed, 0);
        EXPECT_NEAR(animator.BackWheelRotation().x - start, c.DegreesPerSecond, 0.01f) << c.Speed;
        EXPECT_NEAR(animator.FrontWheelRotation().x - start, c.DegreesPerSecond, 0.01f) << c.Speed;
    }
}

TEST_F(AnimatorTest, BobAndRollStayWithinTheirLimits) {
    common::CarAnimationStats stats = Stats();
    stats.Mass = 10;
    stats.SuspensionZ = 5;
    EntityCarAnimator& animator = Car(stats);
    engine::Node& car = animator.GetNode();
    float highest = 0, widest = 0;
    for (int i = 0; i < 200; ++i) {
        // Jolts up and down and from side to side, far more than any road gives.
        const float t = float(i);
        // The car also moves away by one unit a step, so from about step 70 it is out of range and
        // keeps its pose; both limits have to be reached before that.
        car.SetPosition({std::sin(t * 0.7f) * 3, std::cos(t * 1.3f) * 2, 10 + t});
        animator.UpdateAnimation(Step, 10, 0);
        highest = std::max(highest, std::abs(Body(animator).LocalPosition().y));
        widest = std::max(widest, std::abs(Body(animator).LocalEulerAngles().z));
    }
    // NEAR and not LE: the jolts must reach the limit as well as stay within it. It comes from
    // SuspensionY, which is 4.
    EXPECT_NEAR(highest, 0.02f, 1e-6f) << "√4 × 0.01";
    EXPECT_NEAR(widest, 3.5f, 1e-4f);
}

TEST_F(AnimatorTest, ASpeedDropPitchesTheBodyAndASteadySpeedSettles) {
    EntityCarAnimator& animator = Car(Stats());
    for (int i = 0; i < 200; ++i) animator.UpdateAnimation(Step, 10, 0);
    // Exactly 0: at a steady speed the pitch ends and does not merely fade.
    EXPECT_EQ(Body(animator).LocalEulerAngles().x, 0);
    EXPECT_NEAR(animator.TimeSinceWiggleStart(), 200 * Step, 1e-3f);
    animator.UpdateAnimation(Step, 9.7f, 0);  // 15 a second, taken as 10: the wiggle starts again.
    // The timer is reset and then counts the step that reset it.
    EXPECT_FLOAT_EQ(animator.TimeSinceWiggleStart(), Step);
    // Speeds 9, 8 and 7, each a further drop, so the body is still pitching when it is read.
    for (int i = 0; i < 3; ++i) animator.UpdateAnimation(Step, 9.0f - float(i), 0);
    EXPECT_NE(Body(animator).LocalEulerAngles().x, 0);
}

TEST_F(AnimatorTest, AStepOfNoTimeLeavesEveryPoseFinite) {
    EntityCarAnimator& animator = Car(Stats());
    for (int i = 0; i < 10; ++i) animator.UpdateAnimation(Step, 10 + float(i), 0.3f);
    // A change of speed over no time would be a division by zero: 19 to 25 gives infinity, and no
    // change gives NaN.
    animator.UpdateAnimation(0, 25, 0.3f);
    animator.UpdateAnimation(0, 0, 0);
    // An ordinary step afterwards, since a NaN kept in the smoothing state would come out in the
    // next pose.
    animator.UpdateAnimation(Step, 0, 0);
    for (const char* path : {"Model/Body", "Model/Wheel_FL", "Model/Wheel_RR", "Stabilizers/Top"}) {
        const engine::Node& node = *animator.GetNode().Find(path);
        EXPECT_TRUE(Finite(node.LocalPosition())) << path;
        EXPECT_TRUE(Finite(node.LocalEulerAngles())) << path;
    }
}

TEST_F(AnimatorTest, TheSizeMarkersGiveLengthCentreAndHalfLength) {
    engine::Node& node = cars.Make("Traffic/Hatchback");
    EntityCar& car = *node.GetComponent<EntityCar>();
    // Length is start minus end, 2.3 + 2.1 = 4.4; the centre is their midpoint, (2.3 - 2.1) / 2 =
    // 0.1; LengthDelta is half the length, 2.2.
    car.Size()->startPos = 2.3f;
    car.Size()->endPos = -2.1f;
    EXPECT_FLOAT_EQ(car.Size()->Length(), 4.4f);
    EXPECT_NEAR(car.Size()->Center(), 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(car.LengthDelta(), 2.2f);
}

}  // namespace
}  // namespace game::shared
