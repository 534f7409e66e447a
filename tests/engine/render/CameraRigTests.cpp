/*
 * Runs a world holding one Camera and CameraBrain frame by frame and checks where the brain's node
 * ends up: which virtual camera is live, how a switch blends, how following and aiming place the
 * view, and how impulses shake it. Most tests create virtual cameras through the fixture, advance
 * time with Run or RunFrame, then read Shown or the brain's own state. The brain picks and blends
 * cameras while a frame runs, so a changed priority, target or time scale needs a Run before its
 * effect can be checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Interpolated.h"
#include "engine/render/cameras/CameraBrain.h"
#include "engine/render/cameras/ImpulseListener.h"
#include "engine/render/cameras/ImpulseSource.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr double Frame = 0.125;  // Exact in binary, so blend progress lands on round values.

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// A world with no renderer, a camera with a brain, and virtual cameras made on demand.
class CameraRigTest : public ::testing::Test {
protected:
    // The brain shares its node with the Camera, so moving that node moves the view that
    // WorldToScreenPoint uses.
    CameraRigTest() {
        Node& node = world.Active().CreateNode("Main Camera");
        camera = &node.AddComponent<Camera>();
        brain = &node.AddComponent<CameraBrain>();
    }

    /// A fixed camera at `position` looking along +z, enabled unless told otherwise.
    VirtualCamera& Fixed(const glm::vec3& position, int priority, bool enabled = true) {
        Node& node = world.Active().CreateNode("Virtual Camera");
        // The node is off while the camera is set up, so the component first becomes enabled with
        // its priority and modes already in place. The SetActive at the end is then the enabling
        // that settles ties between equal priorities.
        node.SetActive(false);
        node.SetPosition(position);
        auto& virtualCamera = node.AddComponent<VirtualCamera>();
        virtualCamera.Body = CameraBody::Fixed;
        virtualCamera.Aim = CameraAim::None;
        virtualCamera.Priority = priority;
        node.SetActive(enabled);
        return virtualCamera;
    }
    Node& Target(const glm::vec3& position) {
        Node& node = world.Active().CreateNode("Target");
        node.SetPosition(position);
        return node;
    }
    // Reads the node itself, so this includes any shake a listener on it adds to the brain's
    // result.
    glm::vec3 Shown() const { return brain->GetNode().Position(); }
    // At the default length eight frames make one second, so after n frames a one-second blend is
    // n/8 done.
    void Run(int frames, double seconds = Frame) {
        for (int i = 0; i < frames; ++i) world.RunFrame(seconds);
    }

    World world;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

}  // namespace

TEST_F(CameraRigTest, TheHighestPriorityIsLiveAndTheLastEnabledWinsATie) {
    // With a cut, each switch is complete after one frame and the position can be compared
    // exactly.
    brain->DefaultBlend.Style = CameraBlendStyle::Cut;
    VirtualCamera& low = Fixed({1, 0, 0}, 10);
    VirtualCamera& high = Fixed({2, 0, 0}, 20);
    Run(1);
    EXPECT_EQ(brain->LiveCamera(), &high);
    EXPECT_EQ(Shown(), glm::vec3(2, 0, 0));

    low.Priority = 30;
    Run(1);
    EXPECT_EQ(brain->LiveCamera(), &low);
    EXPECT_EQ(Shown(), glm::vec3(1, 0, 0));

    // This camera still has the highest priority, 30, but an inactive node takes it out of the
    // choice, which falls back to the 20.
    low.GetNode().SetActive(false);
    Run(1);
    EXPECT_EQ(brain->LiveCamera(), &high);

    VirtualCamera& tie = Fixed({3, 0, 0}, 20);
    Run(1);
    EXPECT_EQ(brain->LiveCamera(), &tie);
    // No frame runs between the two calls, yet the camera must still move to the end of the
    // enabling order and so beat the tie at 20.
    high.SetEnabled(false);
    high.SetEnabled(true);
    Run(1);
    EXPECT_EQ(brain->LiveCamera(), &high) << "enabled again, so enabled last";
}

TEST_F(CameraRigTest, ABlendMovesByItsEasedWeight) {
    struct Case {
        CameraBlendStyle Style;
        int Frames;  // Of the blend, each an eighth of its second.
        float Weight;
    };
    // At a quarter of the time, linear gives 0.25, ease-in 0.25² = 0.0625, ease-out 1 − 0.75² =
    // 0.4375, and ease-in-out (1 − cos 45°) / 2 = 0.14645. Halfway, ease-in-out meets linear at
    // 0.5.
    const Case cases[] = {
        {CameraBlendStyle::Linear, 2, 0.25f},       {CameraBlendStyle::Linear, 4, 0.5f},
        {CameraBlendStyle::EaseInOut, 2, 0.14645f}, {CameraBlendStyle::EaseInOut, 4, 0.5f},
        {CameraBlendStyle::EaseIn, 2, 0.0625f},     {CameraBlendStyle::EaseOut, 2, 0.4375f},
    };
    for (const Case& c : cases) {
        brain->DefaultBlend = {c.Style, 1};
        VirtualCamera& from = Fixed({0, 0, 0}, 10);
        Run(1);
        VirtualCamera& to = Fixed({10, 0, 0}, 20);
        // The frame that discovers the switch already advances the blend, so two frames give 2/8
        // and not 1/8.
        Run(c.Frames);
        EXPECT_TRUE(brain->IsBlending());
        EXPECT_EQ(brain->LiveCamera(), &to);
        EXPECT_EQ(brain->OutgoingCamera(), &from);
        // Progress is the plain share of time gone by; easing shows up only in the position.
        EXPECT_FLOAT_EQ(brain->BlendProgress(), float(c.Frames) / 8);
        EXPECT_NEAR(Shown().x, 10 * c.Weight, 1e-4f) << int(c.Style) << " after " << c.Frames;
        Run(8 - c.Frames);
        EXPECT_FALSE(brain->IsBlending());
        EXPECT_EQ(Shown(), glm::vec3(10, 0, 0));
        // Both cameras go and a frame runs without them, so the next case's first camera appears
        // at once instead of blending in from x = 10.
        from.GetNode().Destroy();
        to.GetNode().Destroy();
        Run(1);
    }
}

TEST_F(CameraRigTest, ACutOrTheFirstCameraSwitchesAtOnce) {
    brain->DefaultBlend = {CameraBlendStyle::EaseInOut, 2};
    Fixed({4, 0, 0}, 10);
    Run(1);
    EXPECT_EQ(Shown(), glm::vec3(4, 0, 0)) << "nothing was shown before";
    EXPECT_FALSE(brain->IsBlending());

    brain->DefaultBlend = {CameraBlendStyle::Cut, 2};
    Fixed({-4, 0, 0}, 20);
    Run(1);
    EXPECT_EQ(Shown(), glm::vec3(-4, 0, 0));
    EXPECT_FALSE(brain->IsBlending());
}

// The outgoing side of a new blend is the old blend itself, still moving, not a frozen view or the
// camera it was heading for.
TEST_F(CameraRigTest, ASwitchDuringABlendBlendsOnFromTheBlendStillUnderWay) {
    brain->DefaultBlend = {CameraBlendStyle::Linear, 1};
    Fixed({0, 0, 0}, 10);
    Run(1);
    Fixed({10, 0, 0}, 20);
    Run(4);
    ASSERT_NEAR(Shown().x, 5, 1e-4f);
    Fixed({0, 0, 10}, 30);
    Run(1);
    // The outgoing side has gone on to 5/8 of the way to x = 10; the new camera has 1/8 of the weight.
    EXPECT_NEAR(Shown().x, 6.25f * 0.875f, 1e-4f);
    EXPECT_NEAR(Shown().z, 1.25f, 1e-4f);
    // The first blend needs three of these frames to finish and the second all seven, so the view
    // rests exactly on the newest camera.
    Run(7);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(Shown(), glm::vec3(0, 0, 10));
}

TEST_F(CameraRigTest, BlendsHoldStillAtTimeScaleZeroUnlessTheyIgnoreIt) {
    for (bool ignore : {false, true}) {
        brain->DefaultBlend = {CameraBlendStyle::Linear, 1};
        brain->IgnoreTimeScale = ignore;
        VirtualCamera& from = Fixed({0, 0, 0}, 10);
        Run(1);
        // Time stops only after the first camera is shown, so the whole blend falls within the
        // stop.
        world.GetTime().TimeScale = 0;
        VirtualCamera& to = Fixed({10, 0, 0}, 20);
        Run(4);
        // Four frames are half a second of real time: half of the way to x = 10 if the scale is
        // ignored, otherwise no progress at all.
        EXPECT_NEAR(Shown().x, ignore ? 5 : 0, 1e-4f) << ignore;
        world.GetTime().TimeScale = 1;
        from.GetNode().Destroy();
        to.GetNode().Destroy();
        Run(1);
    }
}

TEST_F(CameraRigTest, FollowDampingClosesTheGapAndStandsStillWithNoTime) {
    Node& target = Target({0, 0, 0});
    VirtualCamera& follow = Fixed({0, 0, 0}, 10);
    follow.Body = CameraBody::Follow;
    follow.Binding = FollowSpace::World;
    follow.Follow = &target;
    follow.FollowOffset = {0, 2, -5};
    follow.FollowDamping = {1, 1, 1};
    Run(1);
    ASSERT_EQ(Shown(), glm::vec3(0, 2, -5)) << "a new camera starts where it should be";

    target.SetPosition({10, 0, 0});
    // A frame of no length and a frame at time scale zero both give damping no time to work with.
    // The view must neither move nor turn into NaN, as a division by the elapsed time could make
    // it.
    world.RunFrame(0);
    world.GetTime().TimeScale = 0;
    Run(3);
    EXPECT_EQ(Shown(), glm::vec3(0, 2, -5));
    ASSERT_TRUE(Finite(Shown()));

    world.GetTime().TimeScale = 1;
    // One second in all, equal to the damping time: 1% of the gap of 10 remains, which puts x at
    // 9.9. Three more seconds shrink the gap to about 1e-7.
    Run(60, 1.0 / 60);
    EXPECT_NEAR(Shown().x, 9.9f, 0.02f) << "99% of the gap in the damping time";
    Run(180, 1.0 / 60);
    EXPECT_NEAR(Shown().x, 10, 1e-3f);
    EXPECT_TRUE(Finite(Shown()));
}

TEST_F(CameraRigTest, TheOffsetTurnsWithTheTargetsHeading) {
    Node& target = Target({0, 0, 0});
    target.SetEulerAngles({20, 90, 0});  // Nose down and facing +x: only the heading counts.
    VirtualCamera& follow = Fixed({0, 0, 0}, 10);
    follow.Body = CameraBody::Follow;
    follow.Follow = &target;
    follow.FollowOffset = {0, 2, -5};
    Run(1);
    // A heading of 90 degrees turns the offset's −5 along z into −5 along x. Had the pitch counted
    // too, the height would not stay at 2.
    EXPECT_NEAR(Shown().x, -5, 1e-4f);
    EXPECT_NEAR(Shown().y, 2, 1e-4f);
    EXPECT_NEAR(Shown().z, 0, 1e-4f);
}

TEST_F(CameraRigTest, TheComposerPutsTheTargetAtItsScreenPosition) {
    brain->DefaultBlend.Style = CameraBlendStyle::Cut;
    Node& target = Target({3, 1, 10});
    for (const glm::vec2 screen : {glm::vec2(0.5f, 0.5f), glm::vec2(0.5f, 0.3f), glm::vec2(0.7f, 0.5f)}) {
        VirtualCamera& aim = Fixed({0, 2, 0}, 10);
        aim.Aim = CameraAim::Composer;
        aim.LookAt = &target;
        aim.ScreenPosition = screen;
        Run(1);
        // Projects through the real Camera after the brain has placed it. Dividing by the 540 by
        // 960 frame gives the same 0 to 1 scale as ScreenPosition.
        const glm::vec3 seen = camera->WorldToScreenPoint(target.Position());
        EXPECT_NEAR(seen.x / 540, screen.x, 0.01f) << screen.x << ", " << screen.y;
        EXPECT_NEAR(seen.y / 960, screen.y, 0.01f) << screen.x << ", " << screen.y;
        aim.GetNode().Destroy();
    }
}

TEST_F(CameraRigTest, TargetsMovedInStepsAreFollowedSmoothlyAtTheFrameRate) {
    // 50 steps a second move the target a unit each; at 60 frames the view must advance evenly, not in jerks.
    Node& target = Target({0, 0, 0});
    target.AddComponent<Interpolated>();
    world.Hooks(Phase::Step).Add([&] { target.SetPosition(target.Position() + glm::vec3(0, 0, 1)); });
    VirtualCamera& follow = Fixed({0, 0, 0}, 10);
    follow.Body = CameraBody::Follow;
    follow.Follow = &target;
    // With no damping to hide it, any jerk in the target's drawn position goes straight into the
    // view.
    follow.FollowDamping = glm::vec3(0);
    Run(10, 1.0 / 60);
    float previous = Shown().z;
    for (int i = 0; i < 30; ++i) {
        world.RunFrame(1.0 / 60);
        // An even advance is 50/60, about 0.83 a frame. Following the raw steps would give 0 on
        // some frames and 1 on others, both outside the tolerance.
        EXPECT_NEAR(Shown().z - previous, 50.0f / 60, 0.05f) << i;
        previous = Shown().z;
    }
}

TEST_F(CameraRigTest, AnImpulseSettlesAndHoldsStillWhileTimeIsStopped) {
    Node& shaken = world.Active().CreateNode("Plain Camera");
    shaken.SetPosition({1, 2, 3});
    shaken.AddComponent<ImpulseListener>();
    auto& source = world.Active().CreateNode("Crash").AddComponent<ImpulseSource>();
    source.Shape.Amplitude = 0.4f;
    source.Shape.SettleSeconds = 0.5f;
    source.Generate(1);
    float peak = 0;
    for (int i = 0; i < 8; ++i) {
        world.RunFrame(1.0 / 60);
        peak = std::max(peak, glm::distance(shaken.Position(), glm::vec3(1, 2, 3)));
    }
    EXPECT_GT(peak, 0.1f);
    // The limit is all axes at full swing at the same moment.
    EXPECT_LE(peak, 0.4f * glm::length(source.Shape.Axes));

    world.GetTime().TimeScale = 0;
    const glm::vec3 held = shaken.Position();
    const glm::quat turned = shaken.Rotation();
    Run(5, 1.0 / 60);
    EXPECT_EQ(shaken.Position(), held);
    EXPECT_EQ(shaken.Rotation(), turned);

    world.GetTime().TimeScale = 1;
    // Only eight frames, about 0.13 of the first impulse's 0.5 seconds, have counted, so it is
    // still active when this one joins it.
    source.Generate(0.5f);
    EXPECT_EQ(ImpulseChannel::Of(world).Active(), 2) << "impulses add up";
    // One second outlasts both impulses. The position must then match exactly, so no remainder of
    // the shake may build up in the node.
    Run(60, 1.0 / 60);
    EXPECT_EQ(ImpulseChannel::Of(world).Active(), 0);
    EXPECT_EQ(shaken.Position(), glm::vec3(1, 2, 3)) << "back where the game put it";
    EXPECT_NEAR(glm::dot(shaken.Rotation(), glm::quat(1, 0, 0, 0)), 1, 1e-6f);
}

TEST_F(CameraRigTest, AListenerOnTheBrainShakesTheShownViewOnly) {
    brain->GetNode().AddComponent<ImpulseListener>().Gain = 2;
    Fixed({0, 0, 0}, 10);
    auto& source = world.Active().CreateNode("Hit").AddComponent<ImpulseSource>();
    Run(1, 1.0 / 60);
    source.Generate(1);
    Run(3, 1.0 / 60);
    // State holds the blended view before the shake, while the node carries the shake on top.
    EXPECT_EQ(brain->State().Position, glm::vec3(0));
    EXPECT_GT(glm::length(Shown()), 0.01f);
}
