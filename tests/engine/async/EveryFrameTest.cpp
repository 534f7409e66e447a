/*
 * Checks the stream that calls its subscribers once a frame with the scaled delta: when it starts,
 * how it stops, and what happens if a callback replaces its own subscription or the world goes
 * first. A World is alive whenever EveryFrame() is called, as no world is passed in.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/async/EveryFrame.h"
#include "engine/async/Subject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr double Frame = 0.25;  // Exact in binary, so sums compare exactly.

}  // namespace

TEST(EveryFrame, FiresOncePerFrameWithTheScaledDeltaFromTheNextFrame) {
    World world;
    world.RunFrame(Frame);
    std::vector<float> deltas;
    std::optional<Subscription> subscription;
    // Subscribed in the middle of a frame: that frame does not count.
    world.Hooks(Phase::Input).Add([&] {
        // The hook runs in each later frame too; the check keeps it to one subscription.
        if (!subscription) subscription = EveryFrame().Subscribe([&](float delta) { deltas.push_back(delta); });
    });
    world.RunFrame(Frame);
    world.RunFrame(Frame);
    // Stopped time still fires the callback, with a delta of 0.
    world.GetTime().TimeScale = 0;
    world.RunFrame(Frame);
    EXPECT_EQ(deltas, (std::vector<float>{0.25f, 0.0f}));
}

TEST(EveryFrame, DisposingRemovesTheHook) {
    World world;
    // The count is static, so it is compared with its earlier value instead of 0.
    const auto before = Subscription::LiveCount();
    int frames = 0;
    Subscription subscription = EveryFrame().Subscribe([&](float) { ++frames; });
    world.RunFrame(Frame);
    subscription.Dispose();
    world.RunFrame(Frame);
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(world.Hooks(Phase::Frame).Empty());
    EXPECT_EQ(Subscription::LiveCount(), before);
}

TEST(EveryFrame, ACountdownThatEndsItselfAndStartsAnother) {
    World world;
    Subject<> finished;
    int ends = 0;
    Subscription endings = finished.Subscribe([&] { ++ends; });
    Subscription countdown;
    float remaining = 0.5f;
    // A lambda cannot name itself, so it is handed itself as an argument.
    auto start = [&](auto& self) -> void {
        countdown = EveryFrame().Subscribe([&](float delta) {
            remaining -= delta;
            if (remaining > 0) return;
            finished.OnNext();
            // Reset before the restart, so nothing captured is used once the running callback's
            // subscription has been replaced.
            remaining = 0.5f;
            self(self);  // Replaces, and so disposes, the subscription whose callback is running.
        });
    };
    start(start);
    for (int i = 0; i < 8; ++i) world.RunFrame(Frame);
    // With frames of 0.25, a countdown goes 0.5, 0.25, 0 and ends on its second frame.
    EXPECT_EQ(ends, 4);  // Frames 1-2, 3-4, 5-6, 7-8: each new countdown begins on the frame after it was made.
}

TEST(EveryFrame, EndsWithItsWorld) {
    const auto before = Subscription::LiveCount();
    // Declared outside the block so that it outlives the world.
    Subscription subscription;
    {
        World world;
        subscription = EveryFrame().Subscribe([](float) {});
        EXPECT_EQ(Subscription::LiveCount(), before + 1);
    }
    EXPECT_EQ(Subscription::LiveCount(), before);
    EXPECT_FALSE(subscription.Active());
    // Disposing after the world is gone must do no harm.
    subscription.Dispose();
}
