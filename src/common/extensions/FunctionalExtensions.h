// Small helpers for setting up a value in one expression: run this on it, when that holds.
#pragma once

#include <functional>
#include <type_traits>

namespace common {

/// Each returns the object it was given, so that calls chain.
struct FunctionalExtensions final {
    /// Runs `action(obj)` when `when` is true; an empty std::function then throws std::bad_function_call.
    template <typename T, typename Action>
    static T& Do(T& obj, Action&& action, bool when = true) {
        if (when) std::invoke(action, obj);
        return obj;
    }

    /// Runs `set(self)`; an empty std::function throws std::bad_function_call.
    template <typename T, typename Set>
    static T& With(T& self, Set&& set) {
        std::invoke(set, self);
        return self;
    }

    /// Always asks `when()` first; then runs `apply(self)` when it said true and `apply` is not an empty function.
    template <typename T, typename Apply, typename Condition>
        requires std::is_invocable_r_v<bool, Condition&>
    static T& With(T& self, Apply&& apply, Condition&& when) {
        const bool run = std::invoke(when);
        if (run && IsPresent(apply)) std::invoke(apply, self);
        return self;
    }

    /// Runs `apply(self)` when `when` is true and `apply` is not an empty function.
    template <typename T, typename Apply>
    static T& With(T& self, Apply&& apply, bool when) {
        if (when && IsPresent(apply)) std::invoke(apply, self);
        return self;
    }

private:
    template <typename F>
    struct IsFunction : std::false_type {};
    template <typename Signature>
    struct IsFunction<std::function<Signature>> : std::true_type {};

    template <typename F>
    static bool IsPresent(const F& function) {
        if constexpr (std::is_pointer_v<F> || IsFunction<F>::value)
            return static_cast<bool>(function);
        else
            return true;
    }
};

}  // namespace common
