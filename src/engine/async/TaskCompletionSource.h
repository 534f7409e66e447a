// A task that something other than a coroutine completes: a callback, a device, another system.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/async/Cancellation.h"
#include "engine/async/WaitList.h"

namespace engine {

/// Any number of tasks may await it; they resume, in the order they began waiting, inside the call that completes it.
/// Completing it again does nothing. Awaiting it after completion does not yield.
template <typename T = void>
class TaskCompletionSource {
    struct Waiter : WaitNode {
        std::coroutine_handle<> Frame;
    };
    struct State {
        bool Done = false;
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> Value{};
        std::exception_ptr Error;
        WaitList Waiters;
    };

public:
    TaskCompletionSource() : _state(std::make_shared<State>()) {}

    bool IsCompleted() const { return _state->Done; }

    template <typename... Args>
    bool TrySetResult(Args&&... value) {
        if (_state->Done) return false;
        if constexpr (!std::is_void_v<T>) _state->Value.emplace(std::forward<Args>(value)...);
        Complete();
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (_state->Done) return false;
        _state->Error = std::move(error);
        Complete();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

    struct Awaiter {
        std::shared_ptr<State> Shared;
        Waiter Node;
        bool await_ready() const noexcept { return Shared->Done; }
        bool await_suspend(std::coroutine_handle<> frame) {
            Node.Frame = frame;
            Shared->Waiters.PushBack(Node);
            return true;
        }
        T await_resume() {
            if (Shared->Error) std::rethrow_exception(Shared->Error);
            if constexpr (!std::is_void_v<T>) return *Shared->Value;
        }
    };
    Awaiter operator co_await() const { return Awaiter{_state, {}}; }

private:
    void Complete() {
        auto state = _state;  // A resumed task may drop the last reference to this source.
        state->Done = true;
        while (WaitNode* node = state->Waiters.PopFront()) static_cast<Waiter*>(node)->Frame.resume();
    }

    std::shared_ptr<State> _state;
};

}  // namespace engine
