/*
 * Drives tween helpers frame by frame in a real world and checks durations, end values and what
 * remains after a tween dies. The fixture's RunFor and RunUntilGone advance the world in fixed
 * steps, and nothing moves between those calls. The tests cover control of dead or absent handles,
 * speed-based moves, waits, colour fades, camera orbits, jumps and line points. Several change a
 * value halfway through to prove that a tween writes only the parts it owns.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/data/configs/CameraFocusSettings.h"
#include "common/extensions/TweenExtensions.h"
#include "common/extensions/Vector3Extensions.h"
#include "engine/async/Tween.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/UiImage.h"

namespace common {
namespace {

// Seconds per simulated frame; a one-second tween therefore takes about ten frames, and tolerances
// below allow for a step of this size.
constexpr double Frame = 0.1;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

class TweenExtensionsTest : public ::testing::Test {
protected:
    void RunFor(double seconds) {
        // The small threshold absorbs rounding: taking 0.1 from 0.5 five times leaves a tiny
        // positive rest, which would otherwise cost a sixth frame. Times that are not a multiple
        // of the frame are rounded up.
        for (double left = seconds; left > 1e-9; left -= Frame) _world.RunFrame(Frame);
    }
    void RunUntilGone(const engine::TweenHandle& tween) {
        // The cap of 1000 frames, 100 simulated seconds, turns a tween that never ends into a
        // failure instead of a hang.
        for (int frames = 0; tween.IsActive() && frames < 1000; ++frames) _world.RunFrame(Frame);
        // A fatal assertion returns from this helper only, so the calling test carries on after a
        // failure.
        ASSERT_FALSE(tween.IsActive());
    }
    // A linear scale tween of `_node` from 1 to 3 over 1 second.
    engine::TweenHandle Grow() { return engine::Tween::Scale(_node, 3, 1).SetEase(engine::Ease::Linear); }

    engine::World _world;
    engine::Node& _node = _world.Active().CreateNode("Target");
};

TEST_F(TweenExtensionsTest, ControlIgnoresAbsentKilledAndFinishedTweens) {
    int completions = 0;
    engine::TweenHandle finished = Grow().OnComplete([&] { ++completions; });
    RunUntilGone(finished);
    engine::TweenHandle killed = Grow();
    killed.Kill();
    // Neither the start value 1 nor the end value 3, so any write by a dead tween would show.
    _node.SetLocalScale(glm::vec3(5));

    for (const engine::TweenHandle& tween : {engine::TweenHandle(), killed, finished}) {
        EXPECT_FALSE(TweenExtensions::IsValid(tween));
        // Asking for completion on a finished tween must not fire its callback again, which is why
        // the count stays at 1.
        TweenExtensions::KillIfValid(tween, true);
        TweenExtensions::KillIfValid(tween);
        TweenExtensions::PlayIfValid(tween);
        TweenExtensions::PauseIfValid(tween);
        TweenExtensions::RewindAndKillIfValid(tween);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(_node.LocalScale(), glm::vec3(5));
}

TEST_F(TweenExtensionsTest, KillIfValidCompletesOnlyWhenAsked) {
    for (const bool complete : {true, false}) {
        _node.SetLocalScale(glm::vec3(1));
        engine::TweenHandle tween = Grow();
        RunFor(0.5);
        const float halfway = _node.LocalScale().x;
        // Linear growth from 1 to 3 is near 2 after half the time; the wide window leaves room for
        // a frame either way.
        ASSERT_GT(halfway, 1.5f);
        ASSERT_LT(halfway, 2.5f);
        TweenExtensions::KillIfValid(tween, complete);
        EXPECT_FALSE(tween.IsActive());
        // Running past the point where the tween would have ended shows that a plain kill freezes
        // the value and that completion had already set it to 3.
        RunFor(0.5);
        EXPECT_FLOAT_EQ(_node.LocalScale().x, complete ? 3 : halfway) << complete;
    }
}

TEST_F(TweenExtensionsTest, RewindAndKillPutsTheStartValuesBack) {
    _node.SetLocalScale(glm::vec3(1));
    engine::TweenHandle tween = Grow().SetDelay(0.2f);
    // The delay takes 0.2 of these 0.7 seconds, leaving 0.5 of growth, so the scale is near 2
    // before the rewind.
    RunFor(0.7);
    ASSERT_GT(_node.LocalScale().x, 1.5f);
    TweenExtensions::RewindAndKillIfValid(tween);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(_node.LocalScale(), glm::vec3(1));
    RunFor(0.5);
    EXPECT_EQ(_node.LocalScale(), glm::vec3(1));
}

TEST_F(TweenExtensionsTest, PauseAndPlayActOnlyOnALiveTweenInTheOtherState) {
    engine::TweenHandle tween = Grow();
    RunFor(0.2);
    TweenExtensions::PauseIfValid(tween);
    TweenExtensions::PauseIfValid(tween);  // Already paused: nothing.
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    const float paused = _node.LocalScale().x;
    RunFor(0.3);
    EXPECT_EQ(_node.LocalScale().x, paused);
    TweenExtensions::PlayIfValid(tween);
    EXPECT_TRUE(tween.IsPlaying());
    RunFor(0.3);
    EXPECT_GT(_node.LocalScale().x, paused);
}

TEST_F(TweenExtensionsTest, MovesWithSpeedLastDistanceOverSpeed) {
    _node.SetPosition({1, 2, 3});
    // The offset (6, 8, 0) has length 10, and 10 / 5 gives 2 seconds.
    engine::TweenHandle move = TweenExtensions::DoMoveWithSpeed(_node, {7, 10, 3}, 5);  // 10 units away.
    EXPECT_FLOAT_EQ(move.Duration(), 2);
    // Stopping at 1.9 and then at 2.1 seconds brackets the end without depending on the exact
    // frame.
    RunFor(1.9);
    EXPECT_TRUE(move.IsActive());
    RunFor(0.2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(_node.Position(), glm::vec3(7, 10, 3));

    // One axis: the others stay free for anyone else to change.
    engine::TweenHandle across = TweenExtensions::DoMoveXWithSpeed(_node, 3, 2);
    EXPECT_FLOAT_EQ(across.Duration(), 2);
    RunFor(1);
    // Changing y and z midway must survive, since the move owns x only. It runs from 7 to 3 at
    // speed 2, hence 2 seconds.
    _node.SetPosition({_node.Position().x, -1, -1});
    RunUntilGone(across);
    EXPECT_EQ(_node.Position(), glm::vec3(3, -1, -1));
}

TEST_F(TweenExtensionsTest, BodyMovesMeasureFromTheBodyOnThePlane) {
    _node.SetPosition({0, 0, 5});
    auto& body = _node.AddComponent<engine::Rigidbody2D>();
    // 13 units from (0, 0, 0), whatever the node's own z.
    engine::TweenHandle move = TweenExtensions::DoMoveWithSpeed(body, {3, 4, 12}, 13);
    // The length of (3, 4, 12) is 13, so speed 13 gives 1 second. The target's z lengthens the
    // move but is never applied: the node keeps its z of 5.
    EXPECT_FLOAT_EQ(move.Duration(), 1);
    RunUntilGone(move);
    EXPECT_EQ(body.Position(), glm::vec2(3, 4));
    EXPECT_EQ(_node.Position().z, 5);

    engine::TweenHandle up = TweenExtensions::DoMoveYWithSpeed(body, 0, 8);
    // The body is at y = 4 after the first move, and 4 / 8 gives half a second.
    EXPECT_FLOAT_EQ(up.Duration(), 0.5f);
    RunUntilGone(up);
    EXPECT_EQ(body.Position(), glm::vec2(3, 0));
}

TEST_F(TweenExtensionsTest, WaitForCompleteEndsWithTheTweenOrAtOnceForADeadOne) {
    engine::TweenHandle tween = Grow();
    engine::Task<> wait = TweenExtensions::WaitForCompleteCancellable(tween);
    RunFor(0.5);
    EXPECT_FALSE(wait.IsCompleted());
    RunUntilGone(tween);
    // The wait is given one more frame to notice that the tween has ended.
    _world.RunFrame(Frame);
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(TweenExtensions::WaitForCompleteCancellable(tween).IsCompleted());
    EXPECT_TRUE(TweenExtensions::WaitForCompleteCancellable(engine::TweenHandle(), 0.5f).IsCompleted());
}

TEST_F(TweenExtensionsTest, WaitForAPercentEndsAtTheFirstFrameThatReachesIt) {
    // Two loops of a second: half of the whole is the end of the first loop.
    engine::TweenHandle tween = Grow().SetLoops(2);
    engine::Task<> wait = TweenExtensions::WaitForCompleteCancellable(tween, 0.5f);
    int frames = 0;
    while (!wait.IsCompleted() && frames < 100) {
        // Sampled before the frame runs, because the wait acts on the progress left by the
        // previous frame. It therefore completes one frame after the tween passes the mark, which
        // is why the upper bound below is 0.6 and not 0.5.
        const bool reached = tween.ElapsedFraction() >= 0.5f;
        _world.RunFrame(Frame);
        ++frames;
        EXPECT_EQ(wait.IsCompleted(), reached) << frames;
    }
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(tween.IsActive());
    EXPECT_GE(tween.ElapsedFraction(), 0.5f);
    EXPECT_LE(tween.ElapsedFraction(), 0.6f);

    // Killed before it gets there: the wait ends at the next frame.
    engine::TweenHandle other = Grow();
    engine::Task<> cut = TweenExtensions::WaitForCompleteCancellable(other, 0.9f);
    RunFor(0.2);
    other.Kill();
    // Killing the tween does not resume the wait by itself; the next frame does.
    EXPECT_FALSE(cut.IsCompleted());
    _world.RunFrame(Frame);
    EXPECT_TRUE(cut.IsCompleted());
}

TEST_F(TweenExtensionsTest, ColorWithoutAlphaKeepsWhateverAlphaTheImageHas) {
    auto& image = _node.AddComponent<engine::UiImage>();
    image.Color = {0, 0, 0, 0.3f};
    engine::TweenHandle fade = TweenExtensions::DoColorWithoutA(image, {1, 0.5f, 0.25f, 1}, 1);
    EXPECT_TRUE(fade.IsPlaying());
    RunFor(0.5);
    EXPECT_FLOAT_EQ(image.Color.a, 0.3f);
    EXPECT_GT(image.Color.r, 0);
    RunUntilGone(fade);
    // The target's alpha of 1 is ignored and the image's 0.3 stays.
    EXPECT_EQ(image.Color, glm::vec4(1, 0.5f, 0.25f, 0.3f));

    fade = TweenExtensions::DoColorWithoutA(image, {0, 0, 0, 1}, 1);
    RunFor(0.5);
    // Alpha set during the fade must last to the end, so a fade that restored the alpha it started
    // with would fail here.
    image.Color.a = 0.8f;
    RunUntilGone(fade);
    EXPECT_EQ(image.Color, glm::vec4(0, 0, 0, 0.8f));
}

TEST_F(TweenExtensionsTest, OrbitGlidesOverTheSphereToTheViewsAngles) {
    const glm::vec3 target(2, 0, -1);
    const GarageCameraDetailFocusSettings view(10, 1, 90, 30, {0, 1, 0});
    // The start lies on a sphere around the bare target, while the view orbits a centre raised by
    // its offset.
    _node.SetPosition(Vector3Extensions::NewFromOrbitalCoordinates(10, 0, 0, target));
    engine::TweenHandle orbit = TweenExtensions::DOOrbitByAngles(_node, target, view);
    EXPECT_FLOAT_EQ(orbit.Duration(), 1);
    for (int frame = 0; frame < 5; ++frame) {
        _world.RunFrame(Frame);
        // From the first frame on, the node is already at distance 10 from the offset centre, so
        // it travels along that sphere and does not cut through it.
        EXPECT_NEAR(glm::distance(_node.Position(), target + view.PositionOffset), 10, 1e-4f);
    }
    RunUntilGone(orbit);
    ExpectNear(_node.Position(),
               Vector3Extensions::NewFromOrbitalCoordinates(10, 90, 30, target + view.PositionOffset));
    // The centre is (2, 1, -1). Elevation 30 adds 10 * sin 30 = 5 to y, and azimuth 90 puts the
    // remaining 10 * cos 30 = 8.660254 on z, giving (2, 6, 7.660254).
    ExpectNear(_node.Position(), {2, 6, 7.6602540f});
}

TEST_F(TweenExtensionsTest, OrbitAnglesGoTheWayTheNumbersRunNotTheShortWay) {
    const glm::vec3 target(0);
    _node.SetPosition(Vector3Extensions::NewFromOrbitalCoordinates(10, 170, 0, target));
    // From 170 to -170 the angle runs down through 340 degrees. The short way of 20 degrees would
    // keep x negative throughout, so a positive x tells the two apart.
    engine::TweenHandle orbit = TweenExtensions::DOOrbitByAngles(_node, target, {10, 1, -170, 0, glm::vec3(0)});
    bool crossedPlusX = false;
    while (orbit.IsActive()) {
        _world.RunFrame(Frame);
        crossedPlusX |= _node.Position().x > 0;
    }
    EXPECT_TRUE(crossedPlusX);  // Through azimuth 0, not through 180.
    ExpectNear(_node.Position(), Vector3Extensions::NewFromOrbitalCoordinates(10, -170, 0, target));
}

TEST_F(TweenExtensionsTest, JumpMovesBothAxesTogetherThenLowersTheBodyByTheEasedDrop) {
    auto& body = _node.AddComponent<engine::Rigidbody2D>();
    engine::Sequence jump = TweenExtensions::DOJumpOnPositionWithSpeed(body, {3, 4}, 5, false);  // 5 units: 1 s.
    EXPECT_FLOAT_EQ(jump.Duration(), 1);
    RunFor(0.5);
    const glm::vec2 halfway = body.Position();
    EXPECT_GT(halfway.x, 0);
    EXPECT_GT(halfway.y, 0);
    EXPECT_TRUE(body.PendingMove().has_value());
    RunUntilGone(jump);
    EXPECT_EQ(body.Position(), glm::vec2(3, 4));
    ASSERT_TRUE(body.PendingMove().has_value());
    // The drop exists only as a pending move: y is 4 - 1 = 3 there, while the body's own position
    // remains at the target.
    EXPECT_EQ(*body.PendingMove(), glm::vec2(3, 3));
}

TEST_F(TweenExtensionsTest, VertexPositionMovesOnePointFromWhereItWas) {
    auto& line = _node.AddComponent<engine::LineRenderer>();
    line.SetPositions({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    engine::TweenHandle tween = TweenExtensions::DoVertexPosition(line, 1, {1, 5, 0}, 1);
    tween.SetEase(engine::Ease::Linear);
    RunFor(0.5);
    // Halfway in time, a linear ease has raised y from 0 to 2.5.
    ExpectNear(line.GetPosition(1), {1, 2.5f, 0});
    RunUntilGone(tween);
    EXPECT_EQ(line.Positions(), (std::vector<glm::vec3>{{0, 0, 0}, {1, 5, 0}, {2, 0, 0}}));
}

TEST_F(TweenExtensionsTest, CompositeTweensDieWithWhatTheyMove) {
    auto& line = _node.AddComponent<engine::LineRenderer>();
    line.SetPositions({{0, 0, 0}, {1, 0, 0}});
    engine::TweenHandle vertex = TweenExtensions::DoVertexPosition(line, 0, {1, 1, 1}, 1);
    auto& image = _node.AddComponent<engine::UiImage>();
    engine::TweenHandle color = TweenExtensions::DoColorWithoutA(image, {1, 0, 0, 1}, 1);
    _world.RunFrame(Frame);
    line.Destroy();
    image.Destroy();
    // Both handles are dead as soon as their component is destroyed, with no frame in between. The
    // frames that follow check that nothing still tries to write to the destroyed components.
    EXPECT_FALSE(vertex.IsActive());
    EXPECT_FALSE(color.IsActive());
    RunFor(0.3);
}

}  // namespace
}  // namespace common
