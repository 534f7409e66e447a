/*
 * Exercises a state machine whose states are looked up by type and entered through tasks. The
 * numbered states write each enter, exit and dispose to a shared journal, and the tests compare
 * that journal to prove the order. A state can start the next transition from inside its own
 * Enter, which is how the nested case is built. States have to be registered before they are
 * entered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/framework/states/BaseStateMachine.h"
#include "engine/scene/World.h"

using namespace common;

namespace {

// Shared by all the tests and outlives each of them, so every test clears it before use.
std::vector<std::string> journal;

// Each number makes a distinct type, which lets one template supply several separately registered
// states.
template <int N>
struct Step : BaseState {
    engine::Task<> Enter(engine::CancellationToken) override {
        journal.push_back("enter " + std::to_string(N));
        // Enter waits for the nested transition, so a state's own Enter completes only after the
        // states it leads to have been entered.
        if (Next) co_await Next();
    }
    engine::Task<> Exit(engine::CancellationToken) override {
        journal.push_back("exit " + std::to_string(N));
        co_return;
    }
    void DisposeInternal() override { journal.push_back("dispose " + std::to_string(N)); }
    std::function<engine::Task<>()> Next;
};

struct Machine : BaseStateMachine {};

}  // namespace

TEST(StateMachine, NestedEntersChainAndCompleteInnermostFirst) {
    engine::World world;
    journal.clear();
    Machine machine;
    Step<1> a;
    Step<2> b;
    Step<3> c;
    machine.RegisterState(a);
    machine.RegisterState(b);
    machine.RegisterState(c);
    a.Next = [&] { return machine.Enter<Step<2>>(); };
    b.Next = [&] { return machine.Enter<Step<3>>(); };
    engine::Task<> outer = machine.Enter<Step<1>>();
    // No frame has run: with nothing to wait for, the whole chain finishes inside the first call.
    EXPECT_TRUE(outer.IsCompleted());
    EXPECT_EQ(machine.ActiveState(), &c);
    // "exit 1" comes while the Enter of state 1 is still waiting, so a state must already count as
    // active when its Enter runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter 1", "exit 1", "enter 2", "exit 2", "enter 3"}));
    machine.Dispose();
    EXPECT_EQ(journal.back(), "dispose 3");
}

TEST(StateMachine, ReenteringRunsExitThenEnterAndErrorsUseTheTableMessages) {
    engine::World world;
    journal.clear();
    Machine machine;
    Step<1> a;
    machine.RegisterState(a);
    EXPECT_THROW(machine.RegisterState(a), std::invalid_argument);
    engine::Task<> first = machine.Enter<Step<1>>();
    engine::Task<> again = machine.Enter<Step<1>>();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter 1", "exit 1", "enter 1"}));

    // Step<2> was never registered. The failure comes back in the task rather than being thrown by
    // the call.
    engine::Task<> missing = machine.Enter<Step<2>>();
    ASSERT_TRUE(missing.IsFaulted());
    try {
        std::rethrow_exception(missing.Error());
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("' was not present in the dictionary."), std::string::npos);
    }
    EXPECT_EQ(journal.back(), "exit 1");  // The exit ran before the lookup failed.
    // The failed transition leaves the old state as the active one, although its Exit has run.
    EXPECT_EQ(machine.ActiveState(), &a);
}

TEST(StateMachine, DisposingAMachineThatNeverEnteredDoesNothing) {
    journal.clear();
    Machine machine;
    machine.Dispose();
    EXPECT_TRUE(journal.empty());
}
