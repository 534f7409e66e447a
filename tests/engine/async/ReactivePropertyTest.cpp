/*
 * Checks what observers of a property hear and in which order, both for properties set directly
 * and for read-only ones computed from them. Delivered values are recorded in a vector and the
 * whole list is compared, so a missing, repeated or misplaced call fails the test. Recorders are
 * declared before the subscriptions that call into them, because the callbacks keep a pointer or
 * reference to them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/async/ReactiveProperty.h"

using namespace engine;

namespace {

template <typename T>
struct Recorder {
    std::vector<T> Seen;
    auto operator()() {
        // Keeps a pointer to this recorder, so the recorder must stay in place and outlive the
        // subscription.
        return [this](const T& value) { Seen.push_back(value); };
    }
};

}  // namespace

TEST(ReactiveProperty, GivesItsValueOnSubscriptionThenWhatItIsSetTo) {
    struct Case {
        NotifyMode Mode;
        std::vector<int> Expected;
    };
    // Both lists begin with the 5 given on subscription. OnChange then drops the first 5 and the
    // second 6 as equal to the held value, while Always passes on all four sets.
    for (const Case& c : {Case{NotifyMode::OnChange, {5, 6, 5}}, Case{NotifyMode::Always, {5, 5, 6, 6, 5}}}) {
        ReactiveProperty<int> property(5, c.Mode);
        Recorder<int> recorder;
        Subscription subscription = property.Subscribe(recorder());
        for (int value : {5, 6, 6, 5}) property.SetValue(value);
        EXPECT_EQ(recorder.Seen, c.Expected);
        EXPECT_EQ(property.Value(), 5);
    }
}

TEST(ReactiveProperty, ANewerValueSetByAnObserverReplacesTheOlderOne) {
    ReactiveProperty<int> property(0);
    Recorder<int> first, last;
    Subscription clamp = property.Subscribe([&](int value) {
        first.Seen.push_back(value);
        // The nested set to 10 reaches both observers while the delivery of 50 is still at this
        // one, so the second observer is not given 50 afterwards.
        if (value > 10) property.SetValue(10);
    });
    Subscription view = property.Subscribe(last());
    property.SetValue(50);
    EXPECT_EQ(property.Value(), 10);
    EXPECT_EQ(last.Seen, (std::vector<int>{0, 10}));  // Never told 50 after 10.
    EXPECT_EQ(first.Seen, (std::vector<int>{0, 50, 10}));
}

TEST(ReactiveProperty, ASubscriberCatchesUpWithValuesSetDuringItsFirstCall) {
    ReactiveProperty<int> property(1);
    Recorder<int> recorder;
    Subscription subscription = property.Subscribe([&](int value) {
        recorder.Seen.push_back(value);
        // Runs before Subscribe has returned; the 2 must still arrive, and ahead of the later 3.
        if (value == 1) property.SetValue(2);
    });
    property.SetValue(3);
    EXPECT_EQ(recorder.Seen, (std::vector<int>{1, 2, 3}));
}

TEST(ReadOnlyReactiveProperty, DerivedFromOnePropertyFollowsIt) {
    ReactiveProperty<float> health(100);
    const float maxHealth = 100;
    ReadOnlyReactiveProperty<float> percent;  // Filled in a set-up step, as a model does.
    // Takes maxHealth by reference, so that must outlive percent.
    percent = health.Select([&](float value) { return value / maxHealth; });
    Recorder<float> recorder;
    Subscription bar = percent.Subscribe(recorder());
    health.SetValue(25);
    EXPECT_EQ(recorder.Seen, (std::vector<float>{1.0f, 0.25f}));
    EXPECT_FLOAT_EQ(percent.Value(), 0.25f);
}

TEST(ReadOnlyReactiveProperty, DerivedFromTwoPropertiesUpdatesWhenEitherChanges) {
    const auto before = Subscription::LiveCount();
    ReactiveProperty<int> price(10);
    ReactiveProperty<int> balance(5);
    Recorder<bool> recorder;
    {
        ReadOnlyReactiveProperty<bool> affordable =
            Derive([](int cost, int money) { return money >= cost; }, price, balance);
        Subscription button = affordable.Subscribe(recorder());
        balance.SetValue(8);   // Still short: no change, no call.
        balance.SetValue(12);  // Affordable.
        price.SetValue(20);    // Not any more.
        price.SetValue(12);
        EXPECT_TRUE(affordable.Value());
    }
    EXPECT_EQ(recorder.Seen, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(Subscription::LiveCount(), before);  // The derived property let go of both sources.
    // Would make the condition false (0 < 12) and record a fifth value if the derived property
    // were still listening.
    balance.SetValue(0);
    EXPECT_EQ(recorder.Seen.size(), 4u);
}

TEST(ReadOnlyReactiveProperty, KeepsItsLastValueWhenItsSourceGoes) {
    auto source = std::make_unique<ReactiveProperty<int>>(3);
    ReadOnlyReactiveProperty<int> twice = source->Select([](int value) { return 2 * value; });
    source->SetValue(4);
    source.reset();
    // The last value computed was 2 * 4, and it can be read without the source.
    EXPECT_EQ(twice.Value(), 8);
}
