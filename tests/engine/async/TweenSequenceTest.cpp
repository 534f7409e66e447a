/*
 * Checks how tweens, pauses and callbacks placed on one timeline play together. A sequence is
 * built first and then driven by quarter-second frames, with the animated values compared at known
 * times. It takes in only tweens that have not started, and only until it has started itself; from
 * then on it alone moves, pauses or ends them. Loops, easing, completion and rewinding apply to
 * the timeline as a whole.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <map>

#include "engine/async/Tween.h"
#include "engine/async/TweenRunner.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Exactly representable in binary, so sums of frames hit the listed times exactly and many values
// can be compared with EXPECT_EQ.
constexpr double Quarter = 0.25;

TweenHandle Linear(float& value, float to, float seconds) {
    return Tween::To(value, to, seconds).SetEase(Ease::Linear);
}

// Runs quarter-second frames up to `seconds` and checks `value` at the times listed.
void Expect(World& world, const float& value, const std::map<double, float>& at, double seconds) {
    double now = 0;
    while (now < seconds - 1e-9) {
        world.RunFrame(Quarter);
        now += Quarter;
        // Only times that are multiples of a quarter second are found; a key between two frames
        // would go unchecked.
        if (auto found = at.find(now); found != at.end()) EXPECT_FLOAT_EQ(value, found->second) << "at " << now;
    }
}

}  // namespace

TEST(TweenSequence, AppendJoinInsertIntervalAndCallbackTiming) {
    World world;
    float a = 0, b = 0, c = 0;
    int called = 0;
    Sequence sequence = Tween::NewSequence();
    // The timeline: a runs from 0 to 1 and b, joined to it, from 0 to 0.5. The pause reaches 1.5,
    // where the callback sits. Insert puts c at 0.25 to 0.75 without moving the end, so the
    // duration is 1.5.
    sequence.Append(Linear(a, 1, 1))
        .Join(Linear(b, 1, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { ++called; })
        .Insert(0.25f, Linear(c, 1, 0.5f));
    EXPECT_EQ(sequence.Duration(), 1.5f);

    struct Row {
        float a, b, c;
        int called;
    };
    const Row rows[] = {{0.25f, 0.5f, 0, 0}, {0.5f, 1, 0.5f, 0}, {0.75f, 1, 1, 0},
                        {1, 1, 1, 0},        {1, 1, 1, 0},       {1, 1, 1, 1}};
    for (const Row& row : rows) {
        EXPECT_TRUE(sequence.IsActive());
        world.RunFrame(Quarter);
        EXPECT_EQ(a, row.a);
        EXPECT_EQ(b, row.b);
        EXPECT_EQ(c, row.c);
        EXPECT_EQ(called, row.called);
    }
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(world.Tweens().Live(), 0u);
}

TEST(TweenSequence, JoinStartsWithTheCallbackBeforeItAndPrependingShiftsEverything) {
    World world;
    float moved = 0;
    int called = 0;
    Sequence sequence = Tween::NewSequence();
    // The callback lands at 1 and the joined tween runs from there to 2. The half second put in
    // front shifts both, giving a call at 1.5 and a movement from 1.5 to 2.5.
    sequence.AppendInterval(1).AppendCallback([&] { ++called; }).Join(Linear(moved, 1, 1)).PrependInterval(0.5f);
    EXPECT_EQ(sequence.Duration(), 2.5f);
    for (int frame = 1; frame <= 10; ++frame) {
        world.RunFrame(Quarter);
        const double now = frame * Quarter;
        EXPECT_EQ(called, now >= 1.5 ? 1 : 0) << now;
        EXPECT_FLOAT_EQ(moved, float(std::clamp(now - 1.5, 0.0, 1.0))) << now;
    }
    EXPECT_FALSE(sequence.IsActive());
}

TEST(TweenSequence, NestedLoopingSequencesRestartTheirTweens) {
    World world;
    float x = 0;
    int ends = 0, steps = 0;
    Sequence inner = Tween::NewSequence();
    inner.Append(Linear(x, 1, 0.5f)).Append(Linear(x, 2, 0.5f));
    // One pass takes 1 s, so the inner sequence fills 2 s of the outer one.
    inner.SetLoops(2);
    Sequence outer = Tween::NewSequence();
    // One outer pass is 0.5 + 2 = 2.5 s, and 5 s with both loops. At 4.25 s the second pass is
    // 1.75 s in and the inner one 1.25 s, a quarter second into its own second pass, so x is 0.5.
    outer.AppendInterval(0.5f).Append(inner).AppendCallback([&] { ++ends; });
    outer.SetLoops(2).OnStepComplete([&] { ++steps; });
    EXPECT_EQ(outer.Duration(true), 5);
    // At the turn of a loop each shows the start of the next one.
    Expect(world, x, {{0.5, 0}, {1, 1}, {1.25, 1.5f}, {1.5, 0}, {2.25, 1.5f}, {2.5, 0}, {3.5, 1}, {4.25, 0.5f}, {5, 2}},
           5);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(outer.IsActive());
}

TEST(TweenSequence, YoyoPlaysTheTimelineBackwardsWithoutItsCallbacks) {
    World world;
    float x = 0;
    int called = 0;
    Sequence sequence = Tween::NewSequence();
    sequence.Append(Linear(x, 1, 1)).AppendCallback([&] { ++called; });
    // The callback at 1 s is passed on the way out; the second loop starts from there and runs
    // back without calling it again.
    sequence.SetLoops(2, LoopType::Yoyo);
    Expect(world, x, {{0.5, 0.5f}, {1, 1}, {1.5, 0.5f}, {2, 0}}, 2);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST(TweenSequence, ItsEaseWarpsTheWholeTimeline) {
    World world;
    float x = 0;
    Sequence sequence = Tween::NewSequence();
    sequence.Append(Linear(x, 1, 1));
    // The ease bends the sequence's own time: halfway through, 0.5 squared puts the timeline at
    // 0.25, where the linear tween gives 0.25.
    sequence.SetEase(Ease::InQuad);
    Expect(world, x, {{0.5, 0.25f}, {1, 1}}, 1);
}

TEST(TweenSequence, CompleteRunsWhatItPassesOnceAndRewindRestoresTheEarliestStart) {
    World world;
    float a = 0, b = 0;
    int called = 0, completed = 0;
    Sequence sequence = Tween::NewSequence();
    sequence.Append(Linear(a, 1, 1)).Append(Linear(a, 5, 1)).AppendCallback([&] { ++called; }).Join(Linear(b, 3, 1));
    sequence.OnComplete([&] { ++completed; });
    world.RunFrame(Quarter);
    // Jumps from 0.25 s to the end at 3 s, so a must land on the second tween's 5, and the
    // callback at 2 s must run on the way.
    sequence.Complete();
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(sequence.IsActive());

    a = 0;
    Sequence again = Tween::NewSequence();
    again.Append(Linear(a, 1, 1)).Append(Linear(a, 5, 1));
    for (int i = 0; i < 6; ++i) world.RunFrame(Quarter);
    // At 1.5 s the second tween is halfway from 1 to 5.
    EXPECT_EQ(a, 3);
    again.Rewind();
    // Both tweens write a, and the rewind has to end on the first one's start, 0, not on the 1
    // from which the second began.
    EXPECT_EQ(a, 0);
    EXPECT_TRUE(again.IsActive());
    EXPECT_FALSE(again.IsPlaying());
    again.Play();
    Expect(world, a, {{0.5, 0.5f}, {1.5, 3}, {2, 5}}, 2);
    EXPECT_FALSE(again.IsActive());
}

TEST(TweenSequence, OwnerOfAnyTweenInItEndingKillsItSilently) {
    World world;
    Node& node = world.Persistent().CreateNode("n");
    float later = 0;
    Sequence sequence = Tween::NewSequence();
    // Only the first tween belongs to the node, but its end takes the whole sequence along, so
    // later is not touched.
    sequence.Append(Tween::LocalMove(node, {1, 0, 0}, 1)).Append(Tween::To(later, 1.0f, 1));
    sequence.OnComplete([] { FAIL(); }).OnKill([] { FAIL(); });
    world.RunFrame(Quarter);
    node.Destroy();
    EXPECT_FALSE(sequence.IsActive());
    for (int i = 0; i < 10; ++i) world.RunFrame(Quarter);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(world.Tweens().Live(), 0u);
}

TEST(TweenSequence, OnlyNewTweensGoInAndOnlyBeforeItStarts) {
    World world;
    float running = 0, late = 0;
    TweenHandle started = Linear(running, 1, 1);
    world.RunFrame(Quarter);
    Sequence sequence = Tween::NewSequence();
    // The running tween is refused and only the pause goes in, which makes the duration 1.
    sequence.Append(started).AppendInterval(1);
    world.RunFrame(Quarter);
    TweenHandle fresh = Linear(late, 1, 1);
    // The sequence has had an update by now, so neither the tween nor the pause is added, and
    // fresh plays by itself.
    sequence.Append(fresh).AppendInterval(5);
    EXPECT_EQ(sequence.Duration(), 1);
    world.RunFrame(Quarter);
    EXPECT_EQ(running, 0.75f);  // Still on its own.
    EXPECT_EQ(late, 0.25f);
    EXPECT_TRUE(fresh.IsPlaying());
}

TEST(TweenSequence, TweensInsideMoveOnlyWithTheirSequence) {
    World world;
    float x = 0;
    TweenHandle inside = Linear(x, 1, 1);
    Sequence sequence = Tween::NewSequence();
    sequence.Append(inside);
    world.RunFrame(Quarter);
    // Kill, Pause and Complete do nothing through the handle of a tween inside a sequence;
    // otherwise it could drop out of step with the timeline.
    inside.Kill();
    inside.Pause();
    inside.Complete();
    EXPECT_TRUE(inside.IsActive());
    EXPECT_TRUE(inside.IsPlaying());
    sequence.Pause();
    EXPECT_FALSE(inside.IsPlaying());
    world.RunFrame(Quarter);
    EXPECT_EQ(x, 0.25f);
    sequence.Play();
    for (int i = 0; i < 3; ++i) world.RunFrame(Quarter);
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(inside.IsActive());
}

TEST(TweenSequence, CallbacksAloneCompleteOnTheFirstUpdate) {
    World world;
    int called = 0;
    Sequence sequence = Tween::NewSequence();
    sequence.AppendCallback([&] { ++called; }).AppendCallback([&] { ++called; });
    // A timeline without length needs no time to pass, so stopped time does not hold it back.
    world.GetTime().TimeScale = 0;
    world.RunFrame(Quarter);
    EXPECT_EQ(called, 2);
    EXPECT_FALSE(sequence.IsActive());
}
