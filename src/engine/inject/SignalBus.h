// Application-wide notifications: producers fire signal objects, subscribers are called at once, in order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/inject/SignalSubscription.h"
#include "engine/inject/TypeName.h"

namespace engine {

class Container;
class Lifetime;
class SignalChannel;

/// What `Fire` does when a declared signal reaches no subscriber.
enum class NoSubscribers { Warn, Allow };

/// A service like any other, bound in a container (`SignalBus::Install`) and injected as `SignalBus&`; scenes use
/// the application's. Every signal type is declared once before it is subscribed to or fired. A signal is a plain
/// object that its producer keeps, refills and fires again, so a subscriber that keeps a reference to it sees later
/// refills. Delivery is synchronous, in subscription order; subscribers may subscribe and unsubscribe during it.
///
///     SignalBus& bus = SignalBus::Install(container);
///     bus.DeclareSignal<DoorOpened>();
///     bus.DeclareSignal<PreviewChanged>(NoSubscribers::Allow);
///     _subscription = bus.Subscribe<DoorOpened>([this](DoorOpened& opened) { Show(opened); });
///     bus.Fire(_doorOpened);
class SignalBus final {
public:
    SignalBus();
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;
    ~SignalBus();

    /// Binds a new bus in `container` as itself and returns it, for the installer to declare the signals.
    static SignalBus& Install(Container& container);

    /// Declaring a signal twice is an error.
    template <typename T>
    void DeclareSignal(NoSubscribers whenNone = NoSubscribers::Warn) {
        Declare(typeid(T), TypeName<T>(), whenNone);
    }
    template <typename T>
    bool IsDeclared() const {
        return _channels.contains(typeid(T));
    }

    /// `callback` takes the signal (`T&`) or nothing. It is called until the subscription is destroyed or ended.
    template <typename T, typename Callback>
    SignalSubscription Subscribe(Callback&& callback) {
        auto [channel, id] = Add(typeid(T), TypeName<T>(), nullptr, Wrap<T>(std::forward<Callback>(callback)));
        return SignalSubscription(std::move(channel), id);
    }
    /// As above, for as long as `owner` lives (or the bus).
    template <typename T, typename Callback>
    void Subscribe(Lifetime& owner, Callback&& callback) {
        Add(typeid(T), TypeName<T>(), &owner, Wrap<T>(std::forward<Callback>(callback)));
    }
    void Unsubscribe(SignalSubscription& subscription) { subscription.Unsubscribe(); }

    /// Calls every subscriber of T with `signal` before it returns. Firing an undeclared signal is an error; a
    /// declared one that reaches nobody logs a warning unless declared `NoSubscribers::Allow`. Delivering allocates
    /// nothing.
    template <typename T>
    void Fire(T& signal) {
        Deliver(typeid(T), &TypeName<T>, &signal);
    }

private:
    struct Declared {
        std::shared_ptr<SignalChannel> Channel;
        NoSubscribers WhenNone;
    };
    struct Added {
        std::weak_ptr<SignalChannel> Channel;
        std::uint64_t Id;
    };

    template <typename T, typename Callback>
    static std::function<void(void*)> Wrap(Callback&& callback) {
        using Stored = std::decay_t<Callback>;
        if constexpr (std::is_invocable_v<Stored&, T&>) {
            return [call = Stored(std::forward<Callback>(callback))](void* signal) mutable {
                call(*static_cast<T*>(signal));
            };
        } else {
            static_assert(std::is_invocable_v<Stored&>, "A subscriber takes the signal by reference, or nothing");
            return [call = Stored(std::forward<Callback>(callback))](void*) mutable { call(); };
        }
    }

    void Declare(std::type_index type, std::string_view name, NoSubscribers whenNone);
    Added Add(std::type_index type, std::string_view name, Lifetime* owner, std::function<void(void*)> callback);
    void Deliver(std::type_index type, std::string_view (*name)(), void* signal);

    std::unordered_map<std::type_index, Declared> _channels;
};

}  // namespace engine
