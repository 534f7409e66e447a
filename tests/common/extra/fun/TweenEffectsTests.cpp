// The tween effects and their components: the shapes and timings of the ring, the pulse, the jelly squeeze and the
// drop, how a held effect stops, and the drifting of a floating node.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cmath>
#include <stdexcept>

#include "common/extra/fun/DropEffectObject.h"
#include "common/extra/fun/FloatingTransform.h"
#include "common/extra/fun/RingingEffectObject.h"
#include "common/extra/fun/TweenEffects.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace common {
namespace {

// Gives each test a fresh world with one node, "Target", and steps it by hand so that samples fall
// on known moments of an effect.
class TweenEffectsTest : public ::testing::Test {
protected:
    /// Frames of exactly `frame` seconds until `seconds` have passed.
    void RunFor(double seconds, double frame = 1.0 / 200) {
        // The small tolerance absorbs the rounding left by repeated subtraction, which could
        // otherwise cause one extra frame and shift the later samples.
        for (double left = seconds; left > 1e-7; left -= frame) _world.RunFrame(frame);
    }
    /// The node's z angle in -180..180.
    float Z() const {
        // An angle of 350 becomes -10, so swings to opposite sides have opposite signs.
        float z = _node.LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    // Must stay declared before _node, whose initialiser creates the node in this world.
    engine::World _world;
    engine::Node& _node = _world.Active().CreateNode("Target");
};

TEST_F(TweenEffectsTest, ARingSwingsToAlternateSidesTwentyStepsLongThenRestsAndEnds) {
    const Ringing ring;  // Vibrato 5, 10 degrees, 0.65 s, then 1.1 s still; no loop.
    // The swing is divided into 20 steps of 0.0325 s, with the peaks on the odd steps 1, 3 and so
    // on up to 19.
    const double step = 0.65 / 20;
    const engine::TweenHandle tween = ring.Apply(_node);
    _world.RunFrame(0);  // It starts on the runner's next update.
    float previous = 0;
    for (int peak = 0; peak < 10; ++peak) {
        // The first peak comes one step after the start and the others two steps apart. Using the
        // step as the frame length makes a frame land on each peak.
        RunFor(peak == 0 ? step : 2 * step, step);
        EXPECT_NEAR(std::abs(Z()), 10, 0.05f) << "peak " << peak;
        if (peak > 0) EXPECT_LT(Z() * previous, 0) << "peak " << peak << " is on the other side";
        previous = Z();
    }
    // The twentieth step brings the bell from its last peak back to rest.
    RunFor(step, step);
    EXPECT_NEAR(Z(), 0, 0.05f);
    // This reaches 1.65 s, still inside the 1.1 s rest that ends at 1.75 s; the 0.2 s run below
    // goes past it.
    RunFor(1.0);
    EXPECT_NEAR(Z(), 0, 0.05f) << "still through the delay";
    EXPECT_TRUE(tween.IsActive());
    RunFor(0.2);
    EXPECT_FALSE(tween.IsActive()) << "without loop it rings once";
}

TEST_F(TweenEffectsTest, ARandomisedRingSwingsNoFurtherThanItsStrength) {
    // A fixed seed gives the same swing strengths on each run, so the check for a weaker swing
    // cannot fail by chance.
    engine::Random::Shared().Seed(7);
    Ringing ring;
    ring.RandomizeStrength = true;
    const double step = 0.65 / 20;
    ring.Apply(_node);
    _world.RunFrame(0);
    bool weaker = false;
    for (int peak = 0; peak < 10; ++peak) {
        RunFor(peak == 0 ? step : 2 * step, step);
        EXPECT_LE(std::abs(Z()), 10.05f);
        weaker |= std::abs(Z()) < 9.5f;
    }
    EXPECT_TRUE(weaker) << "some swing falls short of the full strength";
}

TEST_F(TweenEffectsTest, APulseBeatsFourHalfBeatsThenRestsAndRepeats) {
    const Pulsing pulse;  // Two beats of 0.1 in 0.6 s, 1.1 s rest, looping.
    const engine::TweenHandle tween = pulse.Apply(_node);
    _world.RunFrame(0);
    const struct {
        double At;
        // The sample at 1.7 s is the end of the rest (0.6 + 1.1), and the one at 1.85 s is the
        // first peak of the second loop.
        float Scale;
    } samples[] = {{0.15, 1.1f}, {0.3, 1.0f}, {0.45, 1.1f}, {0.6, 1.0f}, {1.7, 1.0f}, {1.85, 1.1f}};
    double now = 0;
    for (const auto& sample : samples) {
        // Frames of 0.0125 s divide the gaps between samples evenly: 12 frames for 0.15 s and 88
        // for 1.1 s.
        RunFor(sample.At - now, 0.0125);
        now = sample.At;
        EXPECT_NEAR(_node.LocalScale().x, sample.Scale, 1e-3f) << "at " << sample.At;
        EXPECT_NEAR(_node.LocalScale().y, sample.Scale, 1e-3f) << "at " << sample.At;
    }
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(TweenEffectsTest, AJellySqueezesWideThenTallWeakerEachTimeThenSettles) {
    const Jelly jelly;  // (0.1, 0.1), power 3, 0.3 s squeezing, 0.15 s release.
    jelly.Apply(_node);
    _world.RunFrame(0);
    const struct {
        double At;
        float X, Y;
    } samples[] = {{0.1, 1.1f, 0.9f}, {0.2, 0.95f, 1.05f}, {0.3, 1 + 0.1f / 3, 1 - 0.1f / 3}, {0.45, 1, 1}};
    double now = 0;
    for (const auto& sample : samples) {
        RunFor(sample.At - now, 0.0125);
        now = sample.At;
        EXPECT_NEAR(_node.LocalScale().x, sample.X, 1e-3f) << "at " << sample.At;
        EXPECT_NEAR(_node.LocalScale().y, sample.Y, 1e-3f) << "at " << sample.At;
    }
}

TEST_F(TweenEffectsTest, ADropJumpsUpAtOnceFallsBackAndRewindsToItsPlace) {
    _node.SetLocalPosition({1, 0, 0});
    // The offset is added to the current place, (1, 0, 0) + (0, 2, 0), and the node then falls
    // back to where it was.
    engine::TweenHandle drop = DropEffectsExtensions::DoDrop(_node, {0, 2, 0}, 0.5f);
    EXPECT_EQ(_node.LocalPosition(), glm::vec3(1, 2, 0)) << "before any frame";
    RunFor(0.25);
    EXPECT_GT(_node.LocalPosition().y, 0.1f);
    EXPECT_LT(_node.LocalPosition().y, 1.9f);
    // Rewinding returns to the place held before the jump, not to the top of the drop.
    drop.Rewind();
    EXPECT_EQ(_node.LocalPosition(), glm::vec3(1, 0, 0));
    drop.Play();
    RunFor(0.6);
    EXPECT_NEAR(_node.LocalPosition().y, 0, 1e-5f);
}

TEST_F(TweenEffectsTest, ACompositeOfUnknownModeIsRefused) {
    // Building the composite is accepted; the mode is only rejected by Apply, which is why this
    // line stands outside the try.
    const CompositeTweenEffect composite(CompositeMode::Unknown, {});
    try {
        composite.Apply(_node);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Composite mode Unknown is not supported!");
    }
}

TEST_F(TweenEffectsTest, ASoftStopEndsTheRingAtTheEndOfItsLoopUnlessPlayedAgain) {
    for (const bool playAgain : {false, true}) {
        SCOPED_TRACE(playAgain);
        engine::Node& bell = _world.Active().CreateNode("Bell");
        auto& ringing = bell.AddComponent<RingingEffectObject>();
        ringing.RingingParams.Loop = true;
        const engine::TweenHandle first = ringing.Play();
        RunFor(0.3);
        ringing.Stop(false);
        // Playing during a pending soft stop cancels that stop and returns the same handle instead
        // of starting a second ring.
        if (playAgain) EXPECT_EQ(ringing.Play(), first) << "the running ring is kept";
        RunFor(1.6);  // Past the end of the first loop, at 1.75 s.
        EXPECT_TRUE(first.IsActive());
        // After a completed soft stop the tween is still active but no longer playing: it is held
        // at the end of its loop rather than killed.
        EXPECT_EQ(first.IsPlaying(), playAgain);
        bell.Destroy();
    }
}

TEST_F(TweenEffectsTest, AFastStopPutsTheBellBackAtOnce) {
    // A start angle other than 0 tells a return to the original angle apart from a plain reset to
    // zero.
    _node.SetLocalEulerAngles({0, 0, 30});
    auto& ringing = _node.AddComponent<RingingEffectObject>();
    ringing.Play();
    RunFor(0.02);
    ASSERT_GT(std::abs(Z() - 30), 1);
    ringing.Stop(true);
    EXPECT_NEAR(Z(), 30, 1e-3f);
}

TEST_F(TweenEffectsTest, AnUpAndDownFloatAlternatesBetweenItsBoundsStartingAtTheTop) {
    auto& floating = _node.AddComponent<FloatingTransform>();
    floating.SetEnabled(false);
    floating.SetType(FloatingType::UpDown);
    // Each call moves on to the other bound, so the order of the calls matters. No frame runs
    // here; the destinations are asked for directly.
    for (const float expected : {0.5f, -0.5f, 0.5f, -0.5f}) EXPECT_EQ(floating.NextDestination().y, expected);
}

}  // namespace
}  // namespace common
