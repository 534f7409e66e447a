/*
 * Checks how a subject delivers values when its observers interfere: by subscribing, disposing,
 * sending again, throwing or destroying the subject in the middle of a delivery. Observers are
 * called in the order they subscribed, and a nested send is delivered in full before the outer one
 * goes on. The replay variant also hands kept values to late subscribers, ahead of anything sent
 * while it is replaying.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/ReplaySubject.h"
#include "engine/async/Subject.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Observers named by letter append "<letter><value>" to one log, so a test reads the order of every call.
struct CallLog {
    std::vector<std::string> Lines;
    auto Recorder(char name) {
        // Holds a pointer to the log, so the log is declared before the subscriptions and outlives
        // them.
        return [this, name](int value) { Lines.push_back(name + std::to_string(value)); };
    }
};

}  // namespace

TEST(Subject, ObserversChangedDuringADelivery) {
    Subject<int> subject;
    CallLog log;
    // Declared up front so that the callbacks can dispose or fill handles other than their own.
    Subscription a, b, c, late;
    a = subject.Subscribe([&](int value) {
        log.Recorder('a')(value);
        if (value == 1) {
            b.Dispose();                                  // Removed before its turn: not called.
            late = subject.Subscribe(log.Recorder('n'));  // Added now: waits for the next value.
        }
    });
    b = subject.Subscribe(log.Recorder('b'));
    c = subject.Subscribe([&](int value) {
        log.Recorder('c')(value);
        c.Dispose();  // Removes itself while running.
    });
    subject.OnNext(1);
    subject.OnNext(2);
    // In the first delivery b is skipped and n is not yet due; by the second c has removed itself,
    // which leaves a and n.
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"a1", "c1", "a2", "n2"}));
}

TEST(Subject, ValueSentFromInsideADeliveryReachesEveryoneFirst) {
    Subject<int> subject;
    CallLog log;
    Subscription a = subject.Subscribe([&](int value) {
        log.Recorder('a')(value);
        // The test for 1 stops the recursion, as the nested 2 comes back to this same observer.
        if (value == 1) subject.OnNext(2);
    });
    Subscription b = subject.Subscribe(log.Recorder('b'));
    subject.OnNext(1);
    // Events are not replaced by newer ones: b still hears 1, after the nested 2.
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
}

TEST(Subject, MayBeDestroyedByItsOwnObserver) {
    auto subject = std::make_unique<Subject<int>>();
    int calls = 0;
    Subscription first = subject->Subscribe([&](int) {
        ++calls;
        // Destroys the subject while its OnNext is still on the stack, so the delivery must stop
        // without touching the subject again.
        subject.reset();
    });
    Subscription second = subject->Subscribe([&](int) { ++calls; });
    subject->OnNext(1);
    EXPECT_EQ(calls, 1);  // The second observer went with the subject.
    EXPECT_FALSE(second.Active());
}

TEST(Subject, CompletionEndsSubscriptionsAndLaterSubscribersCompleteAtOnce) {
    const auto before = Subscription::LiveCount();
    Subject<> subject;
    int values = 0, completions = 0;
    Subscription early = subject.Subscribe([&] { ++values; }, [&] { ++completions; });
    subject.OnNext();
    subject.OnCompleted();
    // Sent after completion, so it must not be counted: values stays at 1.
    subject.OnNext();
    EXPECT_FALSE(early.Active());
    // Completes inside Subscribe, which gives the second completion, and leaves nothing live
    // behind.
    Subscription late = subject.Subscribe([&] { ++values; }, [&] { ++completions; });
    EXPECT_EQ(values, 1);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Subscription::LiveCount(), before);
}

TEST(Subject, AFailingObserverIsLoggedAndTheOthersStillHear) {
    Log::SetEchoToStandardError(false);
    // The counter is shared by the whole process, so only the difference is checked.
    const int errors = Log::ErrorCount();
    Subject<int> subject;
    int heard = 0;
    Subscription failing = subject.Subscribe([](int) { throw std::runtime_error("broken handler"); });
    Subscription other = subject.Subscribe([&](int value) { heard = value; });
    subject.OnNext(7);
    Log::SetEchoToStandardError(true);
    EXPECT_EQ(heard, 7);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

TEST(ReplaySubject, NewSubscribersGetTheKeptValuesInOrderThenNewOnes) {
    struct Case {
        std::size_t Limit;
        std::vector<int> Expected;
    };
    // A limit of 0 keeps everything. Of 1 to 4, a limit of 2 keeps 3 and 4, and a limit of 1 keeps
    // 4; the 5 then arrives live in each case.
    for (const Case& c : {Case{0, {1, 2, 3, 4, 5}}, Case{2, {3, 4, 5}}, Case{1, {4, 5}}}) {
        ReplaySubject<int> subject(c.Limit);
        for (int value = 1; value <= 4; ++value) subject.OnNext(value);
        std::vector<int> seen;
        Subscription late = subject.AsStream().Subscribe([&](int value) { seen.push_back(value); });
        subject.OnNext(5);
        EXPECT_EQ(seen, c.Expected) << "limit " << c.Limit;
    }
}

TEST(ReplaySubject, AValueSentDuringTheReplayComesAfterIt) {
    ReplaySubject<int> subject;
    subject.OnNext(1);
    subject.OnNext(2);
    std::vector<int> seen;
    Subscription late = subject.Subscribe([&](int value) {
        seen.push_back(value);
        // Sent while the kept 2 is still to be replayed; it has to queue behind it or the order
        // would be 1, 3, 2.
        if (value == 1) subject.OnNext(3);
    });
    subject.OnNext(4);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
}

TEST(ReplaySubject, ReplaysThenCompletesAfterCompletion) {
    ReplaySubject<int> subject;
    subject.OnNext(1);
    subject.OnCompleted();
    std::vector<int> seen;
    bool completed = false;
    // The kept value comes first and the completion after it, both before Subscribe returns.
    Subscription late = subject.Subscribe([&](int value) { seen.push_back(value); }, [&] { completed = true; });
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(late.Active());
}
