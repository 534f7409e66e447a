// Tasks: coroutines that start at once, run to their first wait and are resumed by the frame loop.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/core/Lifetime.h"

namespace engine {

template <typename T = void>
class Task;

/// The scheduler of the world being run.
Scheduler& CurrentScheduler();
/// Where a task goes that is forgotten without an owner: the active scene's lifetime.
Lifetime& DefaultTaskOwner();
/// Reports a failure that nobody awaits; cancellations are not failures.
void ReportUnobserved(std::exception_ptr error);

namespace detail {

struct PromiseBase;

/// Links a forgotten task to its owner.
struct OwnerLink final : LifetimeHook {
    PromiseBase* Promise = nullptr;
    void OwnerEnded() override;
};

struct PromiseBase {
    std::coroutine_handle<> Self;
    std::coroutine_handle<> Continuation;
    PromiseBase* Parent = nullptr;  // The task awaiting this one.
    std::exception_ptr Error;
    bool Suspended = false;  // At one of its waits, so it may be destroyed now.
    bool Done = false;
    bool Detached = false;  // No task object holds it: it destroys itself when done.
    bool Doomed = false;    // Its owner went while it ran: it is never resumed and goes at the end of the frame.
    OwnerLink Owner;

    PromiseBase* Root() {
        PromiseBase* promise = this;
        while (promise->Parent) promise = promise->Parent;
        return promise;
    }
    void OwnerEnded() {
        if (Suspended)
            Self.destroy();
        else
            Doomed = true;
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { Error = std::current_exception(); }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> frame) noexcept {
            PromiseBase& promise = frame.promise();
            promise.Done = true;
            promise.Suspended = true;
            if (promise.Detached) {
                if (promise.Error && !promise.Doomed) ReportUnobserved(promise.Error);
                frame.destroy();
                return std::noop_coroutine();
            }
            if (!promise.Continuation) return std::noop_coroutine();
            if (promise.Parent && promise.Parent->Root()->Doomed) {
                CurrentScheduler().DestroyLater(promise.Parent->Root()->Self);
                return std::noop_coroutine();
            }
            return promise.Continuation;
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    /// Every wait of a task goes through here, so the task knows when it may be destroyed and a doomed one stops.
    template <typename Inner>
    struct Guarded {
        PromiseBase* Promise;
        Inner Awaitable;

        bool await_ready() { return Awaitable.await_ready(); }
        bool await_suspend(std::coroutine_handle<> frame) {
            if (PromiseBase* root = Promise->Root(); root->Doomed) {
                Promise->Suspended = true;
                CurrentScheduler().DestroyLater(root->Self);
                return true;
            }
            if constexpr (requires { Awaitable.SetAwaiter(Promise); }) Awaitable.SetAwaiter(Promise);
            Promise->Suspended = true;
            const bool suspended = Awaitable.await_suspend(frame);
            if (!suspended) Promise->Suspended = false;
            return suspended;
        }
        decltype(auto) await_resume() {
            Promise->Suspended = false;
            return Awaitable.await_resume();
        }
    };

    template <typename Awaitable>
    auto await_transform(Awaitable&& awaitable) {
        if constexpr (requires { std::forward<Awaitable>(awaitable).operator co_await(); }) {
            using Inner = decltype(std::forward<Awaitable>(awaitable).operator co_await());
            return Guarded<Inner>{this, std::forward<Awaitable>(awaitable).operator co_await()};
        } else {
            return Guarded<std::remove_cvref_t<Awaitable>>{this, std::forward<Awaitable>(awaitable)};
        }
    }
};

template <typename T>
struct Promise : PromiseBase {
    std::optional<T> Value;
    Task<T> get_return_object();
    template <typename U>
    void return_value(U&& value) {
        Value.emplace(std::forward<U>(value));
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object();
    void return_void() {}
};

inline void OwnerLink::OwnerEnded() {
    Promise->OwnerEnded();
}

}  // namespace detail

/// Owns its coroutine until it completes, is forgotten or is destroyed. Destroying a task that has not completed
/// stops it without resuming it. Awaiting a failed task rethrows its failure; awaiting a completed one does not yield.
template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle frame) : _frame(frame) {}
    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _frame = std::exchange(other._frame, {});
        }
        return *this;
    }
    ~Task() { Release(); }

    bool Valid() const { return bool(_frame); }
    bool IsCompleted() const { return !_frame || _frame.promise().Done; }
    bool IsFaulted() const { return _frame && _frame.promise().Done && _frame.promise().Error; }
    /// The failure of a completed task, if it failed.
    std::exception_ptr Error() const { return _frame && _frame.promise().Done ? _frame.promise().Error : nullptr; }

    /// Lets it run on its own; it stops when `owner` ends. A failure goes to the log.
    void Forget(Lifetime& owner) {
        if (!_frame) return;
        auto& promise = _frame.promise();
        if (promise.Done) {
            if (promise.Error) ReportUnobserved(promise.Error);
            Release();
            return;
        }
        promise.Detached = true;
        promise.Owner.Promise = &promise;
        owner.Attach(promise.Owner);
        _frame = {};
    }
    /// Owned by the active scene.
    void Forget() { Forget(DefaultTaskOwner()); }

    struct Awaiter {
        Handle Frame;
        detail::PromiseBase* Awaiting = nullptr;

        void SetAwaiter(detail::PromiseBase* promise) { Awaiting = promise; }
        bool await_ready() const noexcept { return !Frame || Frame.promise().Done; }
        bool await_suspend(std::coroutine_handle<> awaiting) noexcept {
            auto& promise = Frame.promise();
            promise.Continuation = awaiting;
            promise.Parent = Awaiting;
            return true;
        }
        T await_resume() {
            auto& promise = Frame.promise();
            promise.Parent = nullptr;
            if (promise.Error) std::rethrow_exception(promise.Error);
            if constexpr (!std::is_void_v<T>) return std::move(*promise.Value);
        }
    };
    Awaiter operator co_await() const& noexcept { return {_frame}; }

private:
    void Release() {
        if (!_frame) return;
        auto& promise = _frame.promise();
        if (promise.Done || promise.Suspended) {
            _frame.destroy();
        } else {
            // Destroyed from inside its own run: it stops at its next wait.
            promise.Doomed = true;
            promise.Detached = true;
            promise.Continuation = {};
            promise.Parent = nullptr;
        }
        _frame = {};
    }

    Handle _frame;
};

template <typename T>
Task<T> detail::Promise<T>::get_return_object() {
    auto frame = Task<T>::Handle::from_promise(*this);
    Self = frame;
    return Task<T>(frame);
}

inline Task<void> detail::Promise<void>::get_return_object() {
    auto frame = Task<void>::Handle::from_promise(*this);
    Self = frame;
    return Task<void>(frame);
}

}  // namespace engine
