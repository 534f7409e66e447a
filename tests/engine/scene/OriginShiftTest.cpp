/*
 * Checks that shifting the world's origin moves what belongs to an included scene and leaves no
 * visible jump. The fixture makes a scene active and includes it; tests then place objects far
 * out, call Shift and compare positions before and after. Besides plain nodes, this covers state
 * kept outside a node's own position: interpolated drawing, a damped camera and particles in world
 * space.
 */
#include "engine/scene/OriginShift.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Interpolated.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/HookList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// The negative of where the tests put their main node, so a shift brings it to the origin. The
// shift is 3000 units long.
constexpr glm::vec3 Offset{-2400, 0, -1800};

class OriginShiftTest : public ::testing::Test {
protected:
    OriginShiftTest() {
        // The scene must be active before the next line, which includes whatever scene is active
        // at that moment.
        world.ReplaceActive(std::make_unique<Scene>(world, "Play"));
        shift.Include(world.Active());
    }

    World world;
    // Initialised from world, so it must stay declared after it.
    OriginShift& shift = OriginShift::Of(world);
};

TEST_F(OriginShiftTest, TheIncludedScenesRootsMove) {
    Node& car = world.Active().CreateNode("Car");
    car.SetPosition({2400, 0, 1800});
    Node& wheel = car.CreateChild("Wheel");
    wheel.SetLocalPosition({1, 0, 0});
    Node& kept = world.Persistent().CreateNode("Kept");
    kept.SetPosition({5, 0, 5});
    shift.Shift(Offset);
    EXPECT_EQ(car.Position(), glm::vec3(0));
    // Only roots are moved. A child follows its parent, and shifting it as well would move it
    // twice.
    EXPECT_EQ(wheel.LocalPosition(), glm::vec3(1, 0, 0));
    EXPECT_EQ(kept.Position(), glm::vec3(5, 0, 5)) << "the persistent scene did not opt in";
    EXPECT_EQ(shift.Total(), glm::dvec3(Offset));

    // A scene that has gone is let go.
    world.ReplaceActive(std::make_unique<Scene>(world, "Next"));
    // Including a scene does not carry over to the one that replaces it.
    EXPECT_FALSE(shift.Moves(world.Active()));
    // With the included scene gone, a shift must still work and be counted.
    shift.Shift(Offset);
    EXPECT_EQ(shift.ShiftCount(), 2u);
}

TEST_F(OriginShiftTest, ANodeMovedInStepsIsDrawnWithoutAJump) {
    Node& car = world.Active().CreateNode("Car");
    car.SetPosition({2400, 0, 1800});
    car.AddComponent<Interpolated>();
    const Interpolated& drawn = *car.GetComponent<Interpolated>();
    // 10 units a step along z; the world shifts in the 30th step, after the car moved.
    int steps = 0;
    world.Hooks(Phase::Step).Add([&] {
        car.SetPosition(car.Position() + glm::vec3(0, 0, 10));
        if (++steps == 30) shift.Shift(Offset);
    });
    glm::vec3 unshiftedBefore(0);
    bool first = true;
    for (int frame = 0; frame < 60; ++frame) {
        world.RunFrame(1.0 / 60);
        // Taking the total off undoes the shift, so a jump appears here only if the drawn position
        // and the total disagree.
        const glm::vec3 unshifted = drawn.Position() - glm::vec3(shift.Total());
        if (!first) {
            const float moved = glm::distance(unshifted, unshiftedBefore);
            // At 50 steps a second a frame covers about 8.3 units on average, but a single frame
            // may differ. The wide tolerance allows for that and still catches a jump of 3000.
            EXPECT_NEAR(moved, 10.0f * 50 / 60, 10.0f) << "frame " << frame;
        }
        unshiftedBefore = unshifted;
        first = false;
    }
    // Proves that the shift in step 30 really took place during the loop.
    EXPECT_GT(steps, 30);
}

TEST_F(OriginShiftTest, ADampedCameraAndWorldParticlesMoveWithTheWorld) {
    Node& target = world.Active().CreateNode("Target");
    target.SetPosition({2400, 0, 1800});
    Node& rig = world.Active().CreateNode("Rig");
    VirtualCamera& camera = rig.AddComponent<VirtualCamera>();
    camera.Follow = &target;
    camera.Aim = CameraAim::None;
    camera.FollowDamping = glm::vec3(2);
    ParticleSystem& smoke = target.AddComponent<ParticleSystem>();
    // Such particles do not follow their node, so the shift has to move them itself.
    smoke.Main.SimulationSpace = ParticleSpace::World;
    smoke.Emit(3);

    // A camera that has been left behind by a quick move keeps its gap when the world shifts.
    world.RunFrame(1.0 / 60);
    // A sudden 20 units, which the damping keeps the camera from covering in one frame, so there
    // is a gap to compare.
    target.SetPosition({2420, 0, 1800});
    world.RunFrame(1.0 / 60);
    const glm::vec3 gap = camera.State().Position - target.Position();
    const glm::vec3 puff = smoke.Particles()[0].Position;
    shift.Shift(Offset);
    // Checked before the next frame, in which the particles could move on their own.
    EXPECT_NEAR(glm::distance(smoke.Particles()[0].Position, puff + Offset), 0, 1e-2f);
    world.RunFrame(1.0 / 60);
    const glm::vec3 gapAfter = camera.State().Position - target.Position();
    // The damping goes on closing the gap during the frame, so it may change a little.
    EXPECT_LT(glm::distance(gapAfter, gap), 1.0f) << "no jump of thousands of units";
}

}  // namespace
}  // namespace engine
