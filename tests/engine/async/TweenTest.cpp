/*
 * Checks single tweens: where they leave their targets, which callbacks run and in what order, and
 * what ends them. A tween reads its start value at its first update, advances once a frame on its
 * clock, writes its target and is released when it ends, though its handle may live on. The tests
 * drive a world by fixed frames and compare exact values wherever the end of a tween must be
 * exact. Owners such as nodes, scenes and the world end their tweens silently, whereas Kill and
 * Complete run callbacks.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/Tween.h"
#include "engine/async/TweenRunner.h"
#include "engine/core/Curve.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr double Frame = 1.0 / 60;

void RunFor(World& world, double seconds, double frame = Frame) {
    // The small margin absorbs rounding left over from repeated subtraction, which could otherwise
    // add a frame. A time that is not a whole number of frames is rounded up.
    for (double left = seconds; left > 1e-9; left -= frame) world.RunFrame(frame);
}

// Runs frames until the tween is gone; fails the test if it never goes.
int RunUntilDone(World& world, const TweenHandle& tween, double frame = Frame) {
    int frames = 0;
    // The limit keeps a tween that never ends from hanging the test; the check after the loop then
    // reports it.
    while (tween.IsActive() && frames < 10000) {
        world.RunFrame(frame);
        ++frames;
    }
    EXPECT_FALSE(tween.IsActive());
    return frames;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "component " << i;
}

// Counts each callback of one tween, and records their order.
struct Calls {
    int Start = 0, Update = 0, Step = 0, Complete = 0, Kill = 0, Rewind = 0;
    std::string Order;

    TweenHandle& Watch(TweenHandle& tween) {
        return tween.OnStart([this] { ++Start, Order += 's'; })
            .OnUpdate([this] { ++Update; })
            .OnStepComplete([this] { ++Step, Order += 'p'; })
            .OnComplete([this] { ++Complete, Order += 'c'; })
            .OnKill([this] { ++Kill, Order += 'k'; })
            .OnRewind([this] { ++Rewind, Order += 'r'; });
    }
};

}  // namespace

TEST(Tween, LastUpdateLandsExactlyOnTheEndValue) {
    World world;
    Node& node = world.Persistent().CreateNode("n");
    // Values such as 0.1 and 3.3 have no exact binary form, so adding a scaled difference to the
    // start could miss the end value by a bit. The exact comparisons below need the end value
    // itself to be written.
    node.SetLocalPosition({0.1f, -3.3f, 7.7f});
    float number = 0.1f;
    glm::vec2 pair{0.3f, 0.7f};
    glm::vec4 colour{0.1f, 0.2f, 0.3f, 0.9f};
    const glm::quat turned = Node::EulerToQuat({10, 33.3f, -71});

    std::vector<TweenHandle> tweens = {
        Tween::To(number, 0.7f, 0.3f),
        Tween::To([&] { return pair; }, [&](const glm::vec2& v) { pair = v; }, glm::vec2(-1.1f, 9.9f), 0.7f)
            .SetEase(Ease::OutBack),
        Tween::To(colour, glm::vec4(0.9f, 0.8f, 0.7f, 0.1f), 0.45f).SetEase(Ease::InOutElastic),
        Tween::LocalMove(node, {1.3f, 2.9f, -0.1f}, 0.55f).SetEase(Ease::OutBounce),
        Tween::Scale(node, {0.3f, 1.7f, 2.1f}, 0.35f).SetEase(Ease::InCirc),
        Tween::LocalRotate(node, turned, 0.65f).SetEase(Ease::InOutSine),
    };
    // The longest tween takes 0.7 s, so one second ends them all.
    RunFor(world, 1);
    for (const TweenHandle& tween : tweens) EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(number, 0.7f);
    EXPECT_EQ(pair, glm::vec2(-1.1f, 9.9f));
    EXPECT_EQ(colour, glm::vec4(0.9f, 0.8f, 0.7f, 0.1f));
    EXPECT_EQ(node.LocalPosition(), glm::vec3(1.3f, 2.9f, -0.1f));
    EXPECT_EQ(node.LocalScale(), glm::vec3(0.3f, 1.7f, 2.1f));
    EXPECT_EQ(node.LocalRotation(), turned);
    EXPECT_EQ(world.Tweens().Live(), 0u);
}

TEST(Tween, ZeroDurationCompletesOnItsFirstUpdateEvenWithTimeStopped) {
    World world;
    world.GetTime().TimeScale = 0;
    float value = 1;
    Calls calls;
    TweenHandle tween = Tween::To(value, 5.0f, 0);
    // Endless loops of no length would never get past the first update, so the tween takes one
    // step and completes.
    calls.Watch(tween).SetLoops(-1);
    // Creating the tween writes nothing, even with no duration; the value changes at the update.
    EXPECT_EQ(value, 1);
    world.RunFrame(Frame);
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(calls.Order, "spck");
}

TEST(Tween, NaturalEndRunsEachCallbackOnceInOrder) {
    World world;
    float value = 0;
    Calls calls;
    TweenHandle tween = Tween::To(value, 1.0f, 0.5f);
    calls.Watch(tween).SetDelay(0.25f);
    world.RunFrame(0.125);
    EXPECT_EQ(calls.Start, 0);
    // Five frames of 0.125 s lead from 0.125 to 0.75, the delay plus the duration. The updates
    // fall at 0.25, 0.375, 0.5, 0.625 and 0.75.
    RunFor(world, 0.625, 0.125);
    EXPECT_EQ(calls.Order, "spck");
    EXPECT_EQ(calls.Update, 5);  // From the end of the delay on, both ends included.
}

TEST(Tween, LoopsRestartYoyoAndGoOnIncrementally) {
    struct Case {
        LoopType type;
        std::vector<float> expected;  // After each quarter second.
    };
    const Case cases[] = {
        {LoopType::Restart, {0.5f, 0, 0.5f, 1}},  // At the turn of a loop it shows the next loop's start.
        {LoopType::Yoyo, {0.5f, 1, 0.5f, 0}},
        {LoopType::Incremental, {0.5f, 1, 1.5f, 2}},
    };
    for (const Case& c : cases) {
        World world;
        float value = 0;
        Calls calls;
        // Two loops of half a second make four quarter-second frames, so the second frame lands on
        // the turn and the fourth on the end.
        TweenHandle tween = Tween::To(value, 1.0f, 0.5f).SetEase(Ease::Linear);
        calls.Watch(tween).SetLoops(2, c.type);
        std::vector<float> seen;
        for (int i = 0; i < 4; ++i) {
            world.RunFrame(0.25);
            seen.push_back(value);
        }
        // Restart differs at the turn, where it is back at 0, but not at the end, which stays on
        // 1. Incremental starts its second loop from 1 and so ends on 2.
        EXPECT_EQ(seen, c.expected) << int(c.type);
        EXPECT_EQ(calls.Step, 2);
        EXPECT_EQ(calls.Complete, 1);
    }
}

TEST(Tween, EndlessLoopsCompleteAtTheEndOfTheCurrentLoop) {
    World world;
    float value = 0;
    Calls calls;
    TweenHandle tween = Tween::To(value, 1.0f, 1).SetEase(Ease::Linear);
    calls.Watch(tween).SetLoops(-1, LoopType::Yoyo);
    RunFor(world, 11.5, 0.25);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(calls.Step, 11);
    // At 11.5 s eleven loops are done, and the fraction is that of the current loop, not of the
    // whole run.
    EXPECT_FLOAT_EQ(tween.ElapsedFraction(), 0.5f);
    // An endless tween has no last loop, so Complete finishes the one in progress and counts its
    // step.
    tween.Complete();
    EXPECT_EQ(value, 0);  // The twelfth loop runs backwards.
    EXPECT_EQ(calls.Step, 12);
    EXPECT_EQ(calls.Complete, 1);
    EXPECT_EQ(calls.Kill, 1);
}

TEST(Tween, DelayHoldsTheTargetUntilItStartsAndFromWritesAtOnce) {
    World world;
    Node& node = world.Persistent().CreateNode("n");
    node.SetLocalScale(glm::vec3(2));
    // From replaces the node's scale of 2 as the start and writes it straight away, so the node
    // shows 0 all through the delay.
    TweenHandle tween = Tween::Scale(node, 1, 1).From(glm::vec3(0)).SetDelay(0.5f);
    EXPECT_EQ(node.LocalScale(), glm::vec3(0));
    RunFor(world, 0.5, 0.25);
    EXPECT_EQ(node.LocalScale(), glm::vec3(0));
    // The delay does not count as elapsed time.
    EXPECT_EQ(tween.Elapsed(), 0);
    RunUntilDone(world, tween);
    EXPECT_EQ(node.LocalScale(), glm::vec3(1));
}

TEST(Tween, RelativeMovesByTheEndValueFromWhereItStarts) {
    World world;
    Node& node = world.Persistent().CreateNode("n");
    TweenHandle tween = Tween::LocalMove(node, {1, 0, 0}, 0.5f).SetRelative();
    // The start is read at the first update and not at creation, so the result is (2, 1, 0) + (1,
    // 0, 0).
    node.SetLocalPosition({2, 1, 0});  // Before its first update: it starts from here.
    RunUntilDone(world, tween);
    EXPECT_EQ(node.LocalPosition(), glm::vec3(3, 1, 0));
}

TEST(Tween, SpeedSetsTheDurationFromTheDistanceWhenItStarts) {
    World world;
    Node& node = world.Persistent().CreateNode("n");
    // The distance is the square root of 36 + 64, which is 10; at 5 units a second that takes 2 s,
    // and the 100 given as duration is replaced.
    TweenHandle tween = Tween::Move(node, {6, 8, 0}, 100).SetSpeed(5);
    world.RunFrame(0.25);
    EXPECT_EQ(tween.Duration(), 2);
    // Brings the time to 1.75 s, one frame short of the end.
    RunFor(world, 1.5, 0.25);
    EXPECT_TRUE(tween.IsActive());
    world.RunFrame(0.25);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(node.Position(), glm::vec3(6, 8, 0));

    Node& still = world.Persistent().CreateNode("still");
    // A speed of zero never arrives: the tween stays live and its node stays put, with no division
    // by zero showing up in the position.
    TweenHandle never = Tween::LocalMove(still, {1, 0, 0}, 1).SetSpeed(0);
    RunFor(world, 5, 0.25);
    EXPECT_TRUE(never.IsActive());
    EXPECT_EQ(still.LocalPosition(), glm::vec3(0));
}

TEST(Tween, KillCompleteAndRewindLeaveTheTargetWhereTheySay) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the actions capture nothing.
        void (*act)(TweenHandle&);
        float value;
        bool active;
        const char* order;
    };
    const Case cases[] = {
        {"kill", [](TweenHandle& t) { t.Kill(); }, 0.5f, false, "sk"},
        {"kill completing", [](TweenHandle& t) { t.Kill(true); }, 1, false, "spck"},
        {"complete twice", [](TweenHandle& t) { t.Complete(), t.Complete(); }, 1, false, "spck"},
        {"rewind", [](TweenHandle& t) { t.Rewind(); }, 0, true, "sr"},
    };
    for (const Case& c : cases) {
        World world;
        Node& node = world.Persistent().CreateNode("n");
        node.SetLocalScale(glm::vec3(0));
        Calls calls;
        TweenHandle tween = Tween::Scale(node, 1, 1).SetEase(Ease::Linear);
        calls.Watch(tween);
        // Stops halfway through a linear tween from 0 to 1, so each action starts from 0.5. A
        // plain kill leaves it there without step or completion, while a second Complete adds
        // nothing to the order.
        RunFor(world, 0.5, 0.25);
        c.act(tween);
        EXPECT_EQ(node.LocalScale().x, c.value) << c.name;
        EXPECT_EQ(tween.IsActive(), c.active) << c.name;
        EXPECT_EQ(calls.Order, c.order) << c.name;
        // Another second shows that nothing moves the target afterwards, not even the rewound
        // tween, which waits paused.
        RunFor(world, 1, 0.25);
        EXPECT_EQ(node.LocalScale().x, c.value) << c.name;
    }
}

TEST(Tween, RewoundTweenWaitsPausedAndPlaysAgainFromBeforeItsDelay) {
    World world;
    float value = 0;
    Calls calls;
    TweenHandle tween = Tween::To(value, 1.0f, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    calls.Watch(tween);
    RunFor(world, 1, 0.25);
    tween.Rewind();
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(tween.IsPlaying());
    RunFor(world, 1, 0.25);
    EXPECT_EQ(value, 0);
    tween.Play();
    // The delay is served again: 0.5 s of waiting and 0.25 s of movement give 0.25.
    RunFor(world, 0.75, 0.25);
    EXPECT_EQ(value, 0.25f);
    tween.Restart();
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(tween.IsPlaying());
    RunUntilDone(world, tween, 0.25);
    // In turn: started, rewound, started by Play, started again by Restart without a rewind call,
    // then step, complete and kill.
    EXPECT_EQ(calls.Order, "srsspck");
}

TEST(Tween, StepCallbackMayRewindItsOwnTween) {
    // A soft stop: at the end of the current loop the effect puts its target back and waits.
    World world;
    Node& node = world.Persistent().CreateNode("n");
    TweenHandle tween = Tween::LocalRotate(node, glm::vec3(0, 0, 10), 0.25f).SetLoops(-1, LoopType::Yoyo);
    // The rewind happens in the middle of the tween's own update. What is left of that update must
    // not write the next loop's value over the restored rotation.
    tween.OnStepComplete([&] { tween.Rewind(); });
    world.RunFrame(0.2);
    // Reaches 0.4 s in a loop of 0.25 s, so there is time left over for the next loop when the
    // callback runs.
    world.RunFrame(0.2);  // Crosses the end of the first loop.
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    // The quaternion is given as w, x, y, z, so this is no rotation, the state the node began in.
    EXPECT_EQ(node.LocalRotation(), glm::quat(1, 0, 0, 0));
}

TEST(Tween, DeadHandlesDoNothingAndDoNotReachTheNextTweenInTheirSlot) {
    World world;
    float first = 0, second = 0;
    TweenHandle old = Tween::To(first, 1.0f, 1);
    // Killed before its first update, so the target has not been written and stays 0 to the end of
    // the test.
    old.Kill();
    TweenHandle fresh = Tween::To(second, 1.0f, 1).SetEase(Ease::Linear);
    world.RunFrame(0.25);  // Releases the killed one; a later tween may take its slot.
    TweenHandle reused = Tween::To(second, 1.0f, 1);
    reused.Kill();
    // Stands in for whatever tween now has the old one's place; a stale handle that still reached
    // it would show in the checks on third.
    TweenHandle third = Tween::To(second, 2.0f, 1);
    old.Kill(true);
    old.Complete();
    old.Rewind();
    old.Restart();
    old.Update(1);
    // If the setters reached a live tween, it would be given a callback that fails the test when
    // it completes.
    old.SetLoops(3).SetEase(Ease::InBack).OnComplete([] { FAIL(); });
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old.IsPlaying());
    EXPECT_EQ(old.Elapsed(), 0);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_TRUE(third.IsActive());
    EXPECT_FALSE(reused.IsActive());
    // An empty handle answers like a dead one.
    EXPECT_FALSE(TweenHandle().IsActive());
}

TEST(Tween, HandlesOutliveTheirWorld) {
    TweenHandle tween;
    {
        World world;
        float value = 0;
        tween = Tween::To(value, 1.0f, 1).SetOwner(world.Life());
    }
    // The handle has to notice that the world is gone before it looks anything up there; the two
    // calls after this must do nothing.
    EXPECT_FALSE(tween.IsActive());
    tween.Kill(true);
    tween.Update(1);
}

TEST(Tween, OwnerEndingKillsWithoutAnyCallback) {
    World world;
    Node& node = world.Persistent().CreateNode("n");
    Calls calls;
    TweenHandle tween = Tween::LocalMove(node, {1, 0, 0}, 1);
    calls.Watch(tween);
    float value = 0;
    // This tween writes a plain float, so it depends on the node only through SetOwner. Its kill
    // callback must stay silent as well, unlike with Kill.
    TweenHandle owned = Tween::To(value, 1.0f, 1).SetOwner(node.Life()).OnKill([] { FAIL(); });
    world.RunFrame(Frame);
    node.Destroy();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(owned.IsActive());
    RunFor(world, 2);
    // The start had already been reported; the end of the owner adds neither step nor completion
    // nor kill.
    EXPECT_EQ(calls.Order, "s");
    EXPECT_EQ(world.Tweens().Live(), 0u);

    // A tween for a node that is already gone never runs.
    Node& gone = world.Persistent().CreateNode("gone");
    gone.Destroy();
    // The handle comes back already inactive, because the owner ended before the tween was made.
    EXPECT_FALSE(Tween::Scale(gone, 2, 1).OnComplete([] { FAIL(); }).IsActive());
    world.RunFrame(Frame);
}

TEST(Tween, ValueTweensBelongToTheActiveSceneByDefault) {
    World world;
    world.ReplaceActive(std::make_unique<Scene>(world, "Level"));
    float value = 0;
    TweenHandle tween = Tween::To(value, 1.0f, 1);
    // A delayed call is a tween too, so it goes with the scene that was active when it was made,
    // before its half second is up.
    TweenHandle call = Tween::DelayedCall(0.5f, [] { FAIL(); });
    world.RunFrame(Frame);
    world.ReplaceActive(std::make_unique<Scene>(world, "Next"));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(call.IsActive());
    RunFor(world, 1);
}

TEST(Tween, CallbackThatDestroysItsOwnNodeStopsTheTweenThere) {
    World world;
    Node& node = world.Persistent().CreateNode("n");
    int updates = 0;
    TweenHandle tween = Tween::LocalMove(node, {1, 0, 0}, 1).OnUpdate([&] {
        ++updates;
        // Ends the tween's owner from inside its first update, so the tween must stop there and
        // not carry on to more updates or its completion.
        node.Destroy();
    });
    tween.OnComplete([] { FAIL(); });
    RunFor(world, 2);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST(Tween, UnscaledTweensRunWhileTimeIsStoppedAndManualOnesOnlyWhenStepped) {
    World world;
    world.GetTime().TimeScale = 0;
    float scaled = 0, unscaled = 0, manual = 0;
    Tween::To(scaled, 1.0f, 1).SetEase(Ease::Linear);
    Tween::To(unscaled, 1.0f, 1).SetEase(Ease::Linear).SetUpdate(TweenClock::Unscaled);
    TweenHandle stepped = Tween::To(manual, 1.0f, 1).SetEase(Ease::Linear).SetUpdate(TweenClock::Manual);
    RunFor(world, 0.5, 0.25);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 0.5f);
    EXPECT_EQ(manual, 0);
    // A manual tween takes the step it is given; neither frames nor the time scale reach it.
    stepped.Update(0.75f);
    EXPECT_EQ(manual, 0.75f);
    world.GetTime().TimeScale = 2;
    world.RunFrame(0.25);
    // One frame of 0.25 s at double speed advances the scaled tween by 0.5, but the unscaled one
    // only by 0.25.
    EXPECT_EQ(scaled, 0.5f);
    EXPECT_EQ(unscaled, 0.75f);
    EXPECT_EQ(manual, 0.75f);
    // Goes 0.75 past the end of the duration, yet the value stops at exactly 1.
    stepped.Update(1);
    EXPECT_FALSE(stepped.IsActive());
    EXPECT_EQ(manual, 1);
}

TEST(Tween, TweenMadeDuringTheTweenPassWaitsForTheNextOne) {
    // A float that starts its next leg when one completes must not run all its legs in one frame.
    World world;
    int legs = 0;
    // A std::function, so that the callback can call leg again by name. Each call has no delay and
    // completes on its first update, so without the wait for the next pass one frame would chain
    // legs without end.
    std::function<void()> leg = [&] { Tween::DelayedCall(0, [&] { ++legs, leg(); }); };
    leg();
    for (int frame = 1; frame <= 3; ++frame) {
        world.RunFrame(Frame);
        EXPECT_EQ(legs, frame);
    }
    // The one left is the leg made in the last frame, still waiting for its first update.
    EXPECT_EQ(world.Tweens().Live(), 1u);
}

TEST(Tween, DelayedCallRunsOnceOnItsClock) {
    World world;
    int calls = 0;
    Tween::DelayedCall(0.5f, [&] { ++calls; }).SetUpdate(TweenClock::Unscaled);
    world.GetTime().TimeScale = 0;
    RunFor(world, 0.25, 0.25);
    EXPECT_EQ(calls, 0);
    // Runs well past the half second, to show that the call is not repeated.
    RunFor(world, 1, 0.25);
    EXPECT_EQ(calls, 1);
}

TEST(Tween, PunchWithNoVibratoGoesOutAndBackOnceWithoutOvershoot) {
    World world;
    Node& node = world.Persistent().CreateNode("n");
    TweenHandle punch = Tween::PunchScale(node, glm::vec3(0.3f), 0.2f, 0, 0).SetEase(Ease::Linear);
    float highest = 1, lowest = 1;
    punch.OnUpdate([&] {
        highest = std::max(highest, node.LocalScale().x);
        lowest = std::min(lowest, node.LocalScale().x);
    });
    // Halfway through the 0.2 s comes the peak: 1 plus the full 0.3.
    world.RunFrame(0.1);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.3f);
    // Fine frames follow the way back closely enough to catch a dip below 1, which a swing would
    // cause.
    RunUntilDone(world, punch, 0.01);
    EXPECT_FLOAT_EQ(highest, 1.3f);
    EXPECT_EQ(lowest, 1);
    EXPECT_EQ(node.LocalScale(), glm::vec3(1));
}

TEST(Tween, PunchesSwingPastTheStartAndComeToRestExactlyThere) {
    World world;
    Node& node = world.Persistent().CreateNode("n");
    node.SetLocalPosition({0.3f, 0.1f, 0});
    const glm::quat rotation = Node::EulerToQuat({0, 0, 33});
    node.SetLocalRotation(rotation);
    float lowest = 0;
    TweenHandle position = Tween::PunchPosition(node, {1, 0, 0}, 0.5f, 4, 1);
    // Measured from the starting x of 0.3, so a negative number means that the node has swung to
    // the other side.
    position.OnUpdate([&] { lowest = std::min(lowest, node.LocalPosition().x - 0.3f); });
    TweenHandle turn = Tween::PunchRotation(node, {0, 0, 15}, 0.7f, 3, 0.5f);
    // The rotation takes 0.7 s and the position 0.5 s, so both have ended when this returns.
    RunUntilDone(world, turn);
    EXPECT_LT(lowest, -0.4f);
    // Compared exactly: any remainder would add up over repeated punches and let the node drift.
    EXPECT_EQ(node.LocalPosition(), glm::vec3(0.3f, 0.1f, 0));
    EXPECT_EQ(node.LocalRotation(), rotation);
}

TEST(Tween, EulerRotationTurnsTheShortWayUnlessAskedForTheFullTurn) {
    World world;
    Node& shortest = world.Persistent().CreateNode("a");
    Node& full = world.Persistent().CreateNode("b");
    Tween::LocalRotate(shortest, {0, 350, 0}, 1).SetEase(Ease::Linear);
    Tween::LocalRotate(full, {0, 350, 0}, 1, RotateMode::Full).SetEase(Ease::Linear);
    world.RunFrame(0.25);
    // 350 degrees the short way is -10, a quarter of which is -2.5; the full turn is at 87.5. A
    // quaternion and its negative mean the same rotation, so the absolute value of the dot product
    // is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(shortest.LocalRotation(), Node::EulerToQuat({0, -2.5f, 0}))), 1, 1e-6f);
    EXPECT_NEAR(std::abs(glm::dot(full.LocalRotation(), Node::EulerToQuat({0, 87.5f, 0}))), 1, 1e-6f);
}

TEST(Tween, AxesLeaveTheOtherComponentsToWhoeverSetsThem) {
    World world;
    Node& node = world.Persistent().CreateNode("n");
    TweenHandle tween = Tween::LocalMove(node, {4, 4, 4}, 1).SetAxes(AxisX).SetEase(Ease::Linear);
    world.RunFrame(0.25);
    // Changes y in the middle of the tween. Since only x is tweened, the 7 must survive, and y
    // must not head for the 4 in the end value.
    node.SetLocalPosition({node.LocalPosition().x, 7, 0});
    RunUntilDone(world, tween, 0.25);
    EXPECT_EQ(node.LocalPosition(), glm::vec3(4, 7, 0));
}

TEST(Tween, AdditiveTweensOfOneTargetAddUpAndRewindTakesBackItsShare) {
    World world;
    Node& node = world.Persistent().CreateNode("n");
    node.SetLocalPosition({1, 1, 1});
    TweenHandle right = Tween::LocalMove(node, {2, 0, 0}, 1).SetAdditive();
    TweenHandle up = Tween::LocalMove(node, {0, 3, 0}, 0.5f).SetAdditive().SetEase(Ease::InQuad);
    // By now up has finished and added its 3 to y, while right is still part of the way to its 2.
    RunFor(world, 0.5, 0.25);
    EXPECT_FALSE(up.IsActive());
    // Takes back only what right has added so far. Restoring the whole starting position would
    // also lose the 3 from the other tween.
    right.Rewind();
    // Shares are added and taken away in floating point, so these positions are compared with a
    // tolerance.
    ExpectNear(node.LocalPosition(), {1, 4, 1});
    right.Restart();
    RunUntilDone(world, right);
    ExpectNear(node.LocalPosition(), {3, 4, 1});
}

TEST(Tween, CurveAsEaseNeedNotEndAtOne) {
    World world;
    Curve bell;
    // Rises from 0 to 1 at half time and falls back to 0 at the end.
    bell.Keys = {{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};
    float value = 0;
    TweenHandle pulse = Tween::Value(0.0f, 2.0f, 1, [&](float v) { value = v; }).SetEase(bell);
    world.RunFrame(0.25);
    world.RunFrame(0.25);
    EXPECT_EQ(value, 2);
    RunUntilDone(world, pulse, 0.25);
    // The curve decides the last value too: 0 at its end gives 0 + 2 * 0, not the tween's end
    // value of 2.
    EXPECT_EQ(value, 0);
}

TEST(Tween, KillByTargetOrOwnerCountsTheTweensItEnds) {
    World world;
    Node& a = world.Persistent().CreateNode("a");
    Node& b = world.Persistent().CreateNode("b");
    int completed = 0;
    Tween::Scale(a, 2, 1).OnComplete([&] { ++completed; });
    Tween::LocalMove(a, {1, 0, 0}, 1);
    Tween::LocalMove(b, {1, 0, 0}, 1);
    float value = 0;
    // Target and owner are set apart on purpose: this tween is found by node b as target but by
    // node a as owner.
    Tween::To(value, 1.0f, 1).SetTarget(&b).SetOwner(a.Life());
    // Finds the two tweens made for a and completes them, which is why its scale jumps to 2; the
    // value tween is left alone, as its target is b.
    EXPECT_EQ(world.Tweens().KillTarget(&a, true), 2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(a.LocalScale(), glm::vec3(2));
    EXPECT_EQ(world.Tweens().KillOwnedBy(a.Life()), 1);
    // Only the movement of b is left.
    EXPECT_EQ(world.Tweens().KillAll(), 1);
    EXPECT_EQ(world.Tweens().Live(), 0u);
}

TEST(Tween, CompletionResumesAwaitersOrCancelsThem) {
    World world;
    std::string seen;
    // The handle is taken by value, so the coroutine keeps its own copy; the log is a reference
    // and must outlive the task.
    auto await = [](TweenHandle tween, std::string& log) -> Task<> {
        try {
            co_await tween.Completion();
            log += "done ";
        } catch (const OperationCanceled&) {
            log += "cancelled ";
        }
    };
    float value = 0;
    Task<> finishing = await(Tween::To(value, 1.0f, 0.5f), seen);
    TweenHandle killed = Tween::To(value, 1.0f, 5);
    Task<> stopped = await(killed, seen);
    RunFor(world, 1, 0.25);
    killed.Kill();
    // Awaiting a tween that is already dead cancels at once, without a frame.
    Task<> late = await(killed, seen);
    EXPECT_EQ(seen, "done cancelled cancelled ");

    // Inside a sequence: the first resumes as it ends, the second is cancelled with its sequence.
    seen.clear();
    TweenHandle first = Tween::To(value, 1.0f, 0.5f), second = Tween::To(value, 2.0f, 0.5f);
    Sequence sequence = Tween::NewSequence();
    sequence.Append(first).Append(second);
    Task<> awaitFirst = await(first, seen);
    Task<> awaitSecond = await(second, seen);
    // The first tween ends at 0.5 s and the second is halfway, so one awaiter has been resumed and
    // the other is still waiting when the sequence is killed.
    RunFor(world, 0.75, 0.25);
    EXPECT_EQ(seen, "done ");
    sequence.Kill();
    EXPECT_EQ(seen, "done cancelled ");
}
