// What a stream calls: a function for each value and one for the end.
#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/async/Unit.h"
#include "engine/core/Log.h"

namespace engine {

/// Either function may be empty. A function that throws is logged, and the source goes on with its other observers.
template <typename T>
struct Observer {
    std::function<void(const T&)> OnNext;
    std::function<void()> OnCompleted;

    void Next(const T& value) const noexcept {
        if (!OnNext) return;
        try {
            OnNext(value);
        } catch (const std::exception& failure) {
            Log::Error("A stream observer failed: {}", failure.what());
        } catch (...) {
            Log::Error("A stream observer failed with an unknown error");
        }
    }
    void Completed() const noexcept {
        if (!OnCompleted) return;
        try {
            OnCompleted();
        } catch (const std::exception& failure) {
            Log::Error("A stream observer failed at completion: {}", failure.what());
        } catch (...) {
            Log::Error("A stream observer failed at completion with an unknown error");
        }
    }
};

/// A function of the value, or, on a stream of units, a function of nothing.
template <typename T, typename F>
concept ValueFunction = std::invocable<F&, const T&> || (std::same_as<T, Unit> && std::invocable<F&>);

/// Calls `function` with `value`, or with nothing when it takes nothing (streams of units only).
template <typename T, typename F>
    requires ValueFunction<T, F>
decltype(auto) InvokeWithValue(F& function, const T& value) {
    if constexpr (std::invocable<F&, const T&>)
        return std::invoke(function, value);
    else
        return std::invoke(function);
}

template <typename T, typename F>
    requires ValueFunction<T, F>
std::function<void(const T&)> MakeOnNext(F&& function) {
    if constexpr (std::invocable<F&, const T&>)
        return std::function<void(const T&)>(std::forward<F>(function));
    else
        return [function = std::forward<F>(function)](const T&) mutable { function(); };
}

}  // namespace engine
