/*
 * Runs the signal bus through its cycle: a signal type is declared, callbacks subscribe to it, a
 * producer fires its own object, and a subscription ends through its handle, a lifetime or the bus
 * itself. Callbacks append to local lists or counters, and each test compares those with the exact
 * calls it expects. Warnings catches what the bus logs when a signal goes unheard, and Listener
 * stands for a service that a container builds around the bus.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/inject/SignalBus.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace signal_test {

struct BoxOpened {
    int Box = 0;
};
struct Preview {};
struct Undeclared {};

/// Collects the warnings written while it lives.
class Warnings final {
public:
    Warnings() {
        Log::SetEchoToStandardError(false);
        // The callback holds this object's address, so it has to be removed before Lines is
        // destroyed.
        _id = Log::AddListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) Lines.emplace_back(line);
        });
    }
    ~Warnings() {
        Log::RemoveListener(_id);
        Log::SetEchoToStandardError(true);
    }
    std::vector<std::string> Lines;

private:
    int _id = 0;
};

// Built by the container, which supplies the bus named in Inject. Its callback captures this, so a
// Listener must stay at one address while subscribed.
struct Listener {
    using Inject = Deps<SignalBus&>;
    explicit Listener(SignalBus& bus)
        : Subscription(bus.Subscribe<BoxOpened>([this](BoxOpened& opened) { Boxes.push_back(opened.Box); })) {}
    std::vector<int> Boxes;
    // Declared after Boxes, so it is created later and destroyed first; the callback can't reach a
    // vector that is already gone.
    SignalSubscription Subscription;
};

}  // namespace signal_test

using namespace signal_test;

TEST(InjectSignalBus, DeliversInOrderTheProducersOwnObjectUntilUnsubscribed) {
    SignalBus bus;
    bus.DeclareSignal<BoxOpened>();
    std::vector<std::string> calls;
    const BoxOpened* seen = nullptr;
    SignalSubscription first = bus.Subscribe<BoxOpened>([&](BoxOpened& opened) {
        calls.push_back("first " + std::to_string(opened.Box));
        seen = &opened;
    });
    // A callback may leave out the signal parameter.
    SignalSubscription second = bus.Subscribe<BoxOpened>([&] { calls.push_back("second"); });

    BoxOpened signal{3};
    bus.Fire(signal);
    // Comparing addresses shows that the callback got the producer's object and not a copy.
    EXPECT_EQ(seen, &signal);
    {
        SignalSubscription moved = std::move(first);  // The subscription moves with its handle and ends with it.
        signal.Box = 4;
        bus.Fire(signal);
    }
    // Third delivery: the moved handle died with its block, so "second" is heard alone.
    bus.Fire(signal);
    bus.Unsubscribe(second);
    EXPECT_FALSE(second.Active());
    EXPECT_THAT(calls, ElementsAre("first 3", "second", "first 4", "second", "second"));
}

// Deliveries here change the list of subscribers being delivered to: one ended midway is skipped
// at once, while one added midway waits for the next fire.
TEST(InjectSignalBus, SubscribersChangedDuringADeliveryTakeEffectAfterIt) {
    SignalBus bus;
    bus.DeclareSignal<BoxOpened>();
    std::vector<std::string> calls;
    SignalSubscription second;
    // Keeps the new handles alive; a dropped handle would end its subscription straight away.
    std::vector<SignalSubscription> added;
    // Declared empty first, because the callback assigned to it refers back to it.
    std::optional<SignalSubscription> self;
    SignalSubscription first = bus.Subscribe<BoxOpened>([&] {
        calls.push_back("first");
        second.Unsubscribe();
        added.push_back(bus.Subscribe<BoxOpened>([&] { calls.push_back("added"); }));
    });
    second = bus.Subscribe<BoxOpened>([&] { calls.push_back("second"); });
    // Ends itself, then still reads what it captured.
    self = bus.Subscribe<BoxOpened>([&, tag = std::string("self")] {
        self->Unsubscribe();
        // The tag lives inside the callback, so the bus must keep the callback alive until it
        // returns, even though its subscription has already ended.
        calls.push_back(tag);
    });

    BoxOpened signal;
    bus.Fire(signal);
    EXPECT_THAT(calls, ElementsAre("first", "self"));
    calls.clear();
    bus.Fire(signal);
    // The first callback subscribes another "added" during this fire too, but that one isn't heard
    // yet, so the word appears once.
    EXPECT_THAT(calls, ElementsAre("first", "added"));
}

TEST(InjectSignalBus, ASubscriptionOwnedByALifetimeEndsWithIt) {
    SignalBus bus;
    bus.DeclareSignal<BoxOpened>(NoSubscribers::Allow);
    int calls = 0;
    auto owner = std::make_unique<Lifetime>();
    bus.Subscribe<BoxOpened>(*owner, [&] { ++calls; });
    bus.Subscribe<BoxOpened>(*owner, [&] {
        ++calls;
        // Ends all three subscriptions while the second is running: the count stops at 2 because
        // the third is never reached, and the next fire adds nothing.
        owner->End();  // During a delivery.
    });
    bus.Subscribe<BoxOpened>(*owner, [&] { ++calls; });

    BoxOpened signal;
    bus.Fire(signal);
    EXPECT_EQ(calls, 2);
    bus.Fire(signal);
    EXPECT_EQ(calls, 2);
    // The ended lifetime is restarted so that it can take the hook of the next subscription.
    owner->Restart();
    {
        SignalBus shortLived;
        shortLived.DeclareSignal<BoxOpened>();
        shortLived.Subscribe<BoxOpened>(*owner, [] {});
    }
    EXPECT_FALSE(owner->HasHooks());  // A bus that goes first leaves nothing in the lifetime.
}

TEST(InjectSignalBus, UndeclaredSignalsAreErrorsAndUnheardOnesWarnUnlessAllowed) {
    Warnings warnings;
    SignalBus bus;
    bus.DeclareSignal<BoxOpened>();
    bus.DeclareSignal<Preview>(NoSubscribers::Allow);
    Undeclared undeclared;
    EXPECT_THAT([&] { bus.Fire(undeclared); },
                testing::ThrowsMessage<InjectionError>(HasSubstr("undeclared signal signal_test::Undeclared")));
    EXPECT_THROW(SignalSubscription never = bus.Subscribe<Undeclared>([] {}), InjectionError);
    // A second declaration is an error even though it asks for a different NoSubscribers setting.
    EXPECT_THROW(bus.DeclareSignal<Preview>(), InjectionError);

    BoxOpened opened;
    Preview preview;
    bus.Fire(preview);
    bus.Fire(opened);
    {
        SignalSubscription gone = bus.Subscribe<BoxOpened>([] {});
        gone.Unsubscribe();
        // The type had a subscriber a moment ago, but none is left, so this fire warns just like
        // the one before it.
        bus.Fire(opened);
    }
    EXPECT_THAT(warnings.Lines, ElementsAre(HasSubstr("signal_test::BoxOpened"), HasSubstr("signal_test::BoxOpened")));
}

TEST(InjectSignalBus, TheBusIsAServiceThatScenesShareAndHandlesOutlive) {
    Container application;
    SignalBus& bus = SignalBus::Install(application);
    bus.DeclareSignal<BoxOpened>();
    // The scene has no bus of its own; Listener gets the one installed in the parent container.
    auto scene = std::make_unique<Container>(application);
    scene->Bind<Listener>().ToSelf();
    Listener& listener = scene->Resolve<Listener>();

    BoxOpened signal{5};
    bus.Fire(signal);
    EXPECT_THAT(listener.Boxes, ElementsAre(5));
    scene.reset();  // Its listener goes, and its subscription with it.
    Warnings warnings;
    bus.Fire(signal);
    // The single warning shows that the bus outlived the scene and that no subscriber was left on
    // it.
    EXPECT_EQ(warnings.Lines.size(), 1u);

    SignalSubscription outliving = bus.Subscribe<BoxOpened>([] {});
    // From here on the bus reference must not be used; the handle must report itself inactive and
    // still accept Unsubscribe.
    application.Dispose();
    EXPECT_FALSE(outliving.Active());
    outliving.Unsubscribe();
}
