/*
 * Checks the operators that stand between a source and its observer: mapping, merging, filtering,
 * skipping and taking. A chain starts from a subject or a property, and one handle at its end
 * controls all of it. The live subscription count is compared before and after, since a chain that
 * ends must also release the subscriptions it made on its sources.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/async/Stream.h"
#include "engine/async/Subject.h"

using namespace engine;

namespace {

enum class Category { Wheels, Spoiler, Paint };

// A row of buttons whose clicks carry no value, as a HUD has.
struct Buttons {
    Subject<> Clicks[3];

    // Merges the three subjects into one stream that tells which button was clicked. The index is
    // captured by value because the loop is over by the time a click arrives, and the enumerators
    // must keep the order of the buttons: Clicks[2] gives Paint.
    Stream<Category> Selected() const {
        std::vector<Stream<Category>> mapped;
        for (int i = 0; i < 3; ++i) mapped.push_back(Clicks[i].AsStream().Select([i] { return Category(i); }));
        return Stream<Category>::Merge(std::move(mapped));
    }
};

}  // namespace

TEST(Stream, MergedClicksCarryTheirButtonsMappedValue) {
    const auto before = Subscription::LiveCount();
    Buttons buttons;
    std::vector<Category> seen;
    Subscription subscription = buttons.Selected().Subscribe([&](Category category) { seen.push_back(category); });
    // One for each merged source; the mapping step and the merged handle add none of their own.
    EXPECT_EQ(Subscription::LiveCount(), before + 3);
    buttons.Clicks[2].OnNext();
    buttons.Clicks[0].OnNext();
    buttons.Clicks[2].OnNext();
    EXPECT_EQ(seen, (std::vector<Category>{Category::Paint, Category::Wheels, Category::Paint}));
    subscription.Dispose();
    EXPECT_EQ(Subscription::LiveCount(), before);
    buttons.Clicks[1].OnNext();
    EXPECT_EQ(seen.size(), 3u);
}

TEST(Stream, MergeCompletesWhenEveryPartHas) {
    Subject<int> a, b;
    bool completed = false;
    Subscription subscription =
        Stream<int>::Merge({a.AsStream(), b.AsStream()}).Subscribe([](int) {}, [&] { completed = true; });
    // One finished part must not end the merged stream, since the other may still send.
    a.OnCompleted();
    EXPECT_FALSE(completed);
    b.OnCompleted();
    EXPECT_TRUE(completed);
}

TEST(Stream, WhereAndSkipLeaveValuesOut) {
    ReactiveProperty<int> stamina(3);
    std::vector<int> seen;
    // The order of the steps matters: with Where first, the odd 3 would be filtered out and Skip
    // would swallow the 4 instead.
    Subscription subscription = stamina.AsStream()
                                    .Skip(1)  // Not the value it holds now.
                                    .Where([](int value) { return value % 2 == 0; })
                                    .Subscribe([&](int value) { seen.push_back(value); });
    for (int value : {4, 5, 6, 7, 0}) stamina.SetValue(value);
    EXPECT_EQ(seen, (std::vector<int>{4, 6, 0}));
}

TEST(Stream, TakeCompletesAndLetsGoOfItsSource) {
    struct Case {
        int Count;
        std::vector<int> Expected;
    };
    // With a count of 1 the stream completes inside Subscribe, on the current 7, so the returned
    // handle has already ended. With 3 it ends at 9, and the 10 is not heard.
    for (const Case& c : {Case{1, {7}}, Case{3, {7, 8, 9}}}) {
        const auto before = Subscription::LiveCount();
        ReactiveProperty<int> property(7);  // Its current value is the first taken.
        std::vector<int> seen;
        int completions = 0;
        Subscription subscription = property.AsStream().Take(c.Count).Subscribe(
            [&](int value) { seen.push_back(value); }, [&] { ++completions; });
        for (int value : {8, 9, 10}) property.SetValue(value);
        EXPECT_EQ(seen, c.Expected);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(subscription.Active());
        EXPECT_EQ(Subscription::LiveCount(), before);
    }
}

TEST(Stream, DisposingATakeFromItsOwnCallbackIsHarmless) {
    Subject<int> subject;
    // Declared apart from its assignment so that the callback can refer to it.
    Subscription subscription;
    int calls = 0;
    subscription = subject.AsStream().First().Subscribe([&](int) {
        ++calls;
        // The stream is ending by itself on this first value, so here disposal meets a completion
        // already under way.
        subscription.Dispose();
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(subject.HasObservers());
}
