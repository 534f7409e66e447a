/*
 * Checks who holds a subscription and when it ends: by disposal, by its handle going out of scope,
 * by assignment over it, or with the owner or source it depends on. The live count, compared with
 * its value at the start of a test, shows that nothing stays registered. A handle can be passed on
 * to a node's lifetime or to a bag, after which the new holder decides when it ends.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/async/CompositeSubscription.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

using namespace engine;

TEST(Subscription, EndsOnDisposeOrDestructionAndTheCounterComesBack) {
    const auto before = Subscription::LiveCount();
    Subject<int> subject;
    std::vector<int> seen;
    Subscription kept = subject.Subscribe([&](int value) { seen.push_back(value); });
    {
        // Multiplies by ten so that the shared list shows which observer wrote: 1 gives both 1 and
        // 10, while 2 comes after this scope and gives only 2.
        Subscription scoped = subject.Subscribe([&](int value) { seen.push_back(value * 10); });
        EXPECT_EQ(Subscription::LiveCount(), before + 2);
        subject.OnNext(1);
    }
    EXPECT_EQ(Subscription::LiveCount(), before + 1);
    subject.OnNext(2);
    kept.Dispose();
    // A second disposal has no effect; the count must not go down twice.
    kept.Dispose();
    EXPECT_FALSE(kept.Active());
    subject.OnNext(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
    EXPECT_EQ(Subscription::LiveCount(), before);
}

TEST(Subscription, MovingHandsOverAndAssigningDisposesTheOldOne) {
    Subject<int> subject;
    int first = 0, second = 0;
    Subscription a = subject.Subscribe([&](int) { ++first; });
    Subscription moved = std::move(a);
    EXPECT_FALSE(a.Active());  // NOLINT(bugprone-use-after-move): moved-from handles are empty.
    subject.OnNext(0);
    // Assignment first ends the subscription held so far, so the next value raises only second.
    moved = subject.Subscribe([&](int) { ++second; });
    subject.OnNext(0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(Subscription, AddedToANodeEndsWhenTheNodeIsDestroyed) {
    World world;
    const auto before = Subscription::LiveCount();
    Subject<> subject;
    Node& node = world.Persistent().CreateNode("listener");
    int calls = 0;
    Subscription handle = subject.Subscribe([&] { ++calls; });
    handle.AddTo(node.Life());
    EXPECT_FALSE(handle.Active());  // The node holds it now.
    subject.OnNext();
    node.Destroy();
    // Checked before a frame runs: the subscription ends in Destroy itself and does not wait for
    // the world to clean up.
    EXPECT_EQ(Subscription::LiveCount(), before);
    subject.OnNext();
    world.RunFrame(1.0 / 60);
    subject.OnNext();
    EXPECT_EQ(calls, 1);
}

TEST(Subscription, AddedToAnEndedOwnerEndsAtOnce) {
    const auto before = Subscription::LiveCount();
    Subject<> subject;
    Lifetime owner;
    owner.End();
    int calls = 0;
    // The owner has already ended, so the subscription is disposed of on being added instead of
    // staying live with nothing to end it.
    subject.Subscribe([&] { ++calls; }).AddTo(owner);
    subject.OnNext();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Subscription::LiveCount(), before);
}

TEST(Subscription, OutlivesItsSourceAndItsOwnerHarmlessly) {
    const auto before = Subscription::LiveCount();
    // An optional lets the test destroy the owner at a chosen point, after the subject is gone.
    std::optional<Lifetime> owner(std::in_place);
    Subscription handle;
    {
        Subject<int> subject;
        handle = subject.Subscribe([](int) {});
        subject.Subscribe([](int) {}).AddTo(*owner);
        EXPECT_EQ(Subscription::LiveCount(), before + 2);
    }
    EXPECT_EQ(Subscription::LiveCount(), before);  // The subject took its subscriptions with it.
    EXPECT_FALSE(handle.Active());
    handle.Dispose();
    // The owner still holds an entry for a subscription whose subject no longer exists, and must
    // cope with that as it ends.
    owner.reset();
}

TEST(CompositeSubscription, DisposesTogetherAndCanBeFilledAgain) {
    const auto before = Subscription::LiveCount();
    Subject<int> subject;
    CompositeSubscription bag;
    int calls = 0;
    // Add and AddTo are two ways to the same result: one value raises calls by two.
    bag.Add(subject.Subscribe([&](int) { ++calls; }));
    subject.Subscribe([&](int) { ++calls; }).AddTo(bag);
    subject.OnNext(0);
    bag.Dispose();
    subject.OnNext(0);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Subscription::LiveCount(), before);

    // Unlike an ended Lifetime, a disposed bag takes new subscriptions and keeps them live.
    subject.Subscribe([&](int) { ++calls; }).AddTo(bag);
    EXPECT_EQ(bag.ActiveCount(), 1u);
    subject.OnNext(0);
    EXPECT_EQ(calls, 3);
}
