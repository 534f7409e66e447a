// A value that can be read at any time and watched for changes, such as a speed or a health fraction.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/ObserverList.h"
#include "engine/async/Stream.h"

namespace engine {

enum class NotifyMode {
    OnChange,  ///< Observers hear a value only when it differs from the last one (by `==`).
    Always,    ///< Every value set is delivered, even an equal one.
};

/// A subscriber receives the current value at once, then each new one. Seen from outside it is read-only: it is
/// either the reading side of a `ReactiveProperty` or derived from other properties (`Select`, `Derive`), following
/// them as long as it exists. An observer that sets a new value from its callback stops the delivery of the old one,
/// so every observer's last value is the current one. When the property goes, its subscriptions end without any
/// call. Move-only; a moved-from property may only be destroyed or assigned.
template <typename T>
class ReadOnlyReactiveProperty {
public:
    /// A constant: holds `value` and never sends anything after it.
    explicit ReadOnlyReactiveProperty(T value = T()) : _core(std::make_shared<Core>(std::move(value))) {}
    ReadOnlyReactiveProperty(ReadOnlyReactiveProperty&&) noexcept = default;
    ReadOnlyReactiveProperty& operator=(ReadOnlyReactiveProperty&& other) noexcept {
        if (this != &other) {
            if (_core) _core->End();
            _core = std::move(other._core);
        }
        return *this;
    }
    ReadOnlyReactiveProperty(const ReadOnlyReactiveProperty&) = delete;
    ReadOnlyReactiveProperty& operator=(const ReadOnlyReactiveProperty&) = delete;
    ~ReadOnlyReactiveProperty() {
        if (_core) _core->End();
    }

    const T& Value() const { return _core->Value; }

    /// Calls `observer` with the current value before returning, then with each new value.
    Subscription Subscribe(Observer<T> observer) const { return Join(_core, std::move(observer)); }
    template <typename F>
        requires ValueFunction<T, F>
    Subscription Subscribe(F&& onNext) const {
        return Subscribe(Observer<T>{MakeOnNext<T>(std::forward<F>(onNext)), {}});
    }

    /// The current value on subscription, then each new one. Subscribing to it once the property has gone gives an
    /// empty subscription.
    Stream<T> AsStream() const {
        return Stream<T>([core = std::weak_ptr<Core>(_core)](Observer<T> observer) {
            const std::shared_ptr<Core> held = core.lock();
            return held ? Join(held, std::move(observer)) : Subscription();
        });
    }

    /// A property that holds `map(Value())` and follows this one.
    template <typename F>
        requires std::invocable<F&, const T&>
    auto Select(F map) const {
        using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
        return ReadOnlyReactiveProperty<U>::FromSources(std::move(map), *this);
    }

    /// A property that holds `compute(a.Value(), b.Value(), ...)` and is recomputed when any source sends a value.
    /// It notifies on change. The sources may go first; it then keeps its last value.
    template <typename F, typename... S>
        requires std::invocable<F&, const S&...>
    static ReadOnlyReactiveProperty FromSources(F compute, const ReadOnlyReactiveProperty<S>&... sources) {
        auto recompute = [compute = std::move(compute), cores = std::make_tuple(sources._core...)]() mutable {
            return std::apply([&](const auto&... core) { return T(compute(core->Value...)); }, cores);
        };
        ReadOnlyReactiveProperty derived(recompute());
        Core* core = derived._core.get();  // Its subscriptions to the sources end before it goes.
        core->Recompute = std::move(recompute);
        (core->Sources.push_back(
             sources._core->Observers->Add(Observer<S>{[core](const S&) { core->Set(core->Recompute(), false); }, {}})),
         ...);
        return derived;
    }

protected:
    ReadOnlyReactiveProperty(T value, NotifyMode mode) : _core(std::make_shared<Core>(std::move(value), mode)) {}

    /// Shared with the streams made from the property and the properties derived from it.
    struct Core {
        explicit Core(T value, NotifyMode mode = NotifyMode::OnChange) : Value(std::move(value)), Mode(mode) {}

        void Set(const T& value, bool force) {
            if constexpr (std::equality_comparable<T>)
                if (!force && Mode == NotifyMode::OnChange && Value == value) return;
            Value = value;
            ++Changes;
            const std::shared_ptr<ObserverList<T>> observers = Observers;  // An observer may free the property.
            observers->Deliver(value, true);
        }
        void End() {
            Sources.clear();
            Observers->Close();
        }

        T Value;
        NotifyMode Mode;
        std::uint64_t Changes = 0;
        std::shared_ptr<ObserverList<T>> Observers = std::make_shared<ObserverList<T>>();
        std::vector<Subscription> Sources;  // Of a derived property.
        std::function<T()> Recompute;       // Of a derived property.
    };

    std::shared_ptr<Core> _core;

private:
    template <typename>
    friend class ReadOnlyReactiveProperty;

    /// Values set from inside the first call are delivered after it, in order, before the observer joins the rest.
    static Subscription Join(const std::shared_ptr<Core>& core, Observer<T> observer) {
        std::uint64_t seen = 0;
        do {
            seen = core->Changes;
            const T value = core->Value;
            observer.Next(value);
        } while (core->Changes != seen);
        return core->Observers->Add(std::move(observer));
    }
};

/// A read-only property derived from one or more properties; see `ReadOnlyReactiveProperty::FromSources`.
template <typename F, typename... S>
    requires std::invocable<F&, const S&...>
auto Derive(F compute, const ReadOnlyReactiveProperty<S>&... sources) {
    using T = std::decay_t<std::invoke_result_t<F&, const S&...>>;
    return ReadOnlyReactiveProperty<T>::FromSources(std::move(compute), sources...);
}

}  // namespace engine
