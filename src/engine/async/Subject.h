// A stream that its owner feeds by hand: each value goes to the observers subscribed at that moment.
#pragma once

#include <memory>
#include <utility>

#include "engine/async/ObserverList.h"
#include "engine/async/Stream.h"
#include "engine/async/Unit.h"

namespace engine {

/// Keeps nothing: a late subscriber sees only later values. After `OnCompleted` values are ignored and new
/// subscribers complete at once. When the subject goes, its subscriptions end without any call. `Subject<>` carries
/// units, for events without a payload.
template <typename T = Unit>
class Subject final {
public:
    Subject() = default;
    Subject(Subject&&) noexcept = default;
    Subject& operator=(Subject&& other) noexcept {
        if (this != &other) {
            if (_observers) _observers->Close();
            _observers = std::move(other._observers);
        }
        return *this;
    }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() {
        if (_observers) _observers->Close();
    }

    void OnNext(const T& value) { _observers->Deliver(value, false); }
    void OnNext()
        requires std::same_as<T, Unit>
    {
        OnNext(Unit{});
    }
    void OnCompleted() { _observers->Complete(); }
    bool HasObservers() const { return _observers->HasObservers(); }

    Subscription Subscribe(Observer<T> observer) const { return _observers->Add(std::move(observer)); }
    template <typename F>
        requires ValueFunction<T, F>
    Subscription Subscribe(F&& onNext) const {
        return Subscribe(Observer<T>{MakeOnNext<T>(std::forward<F>(onNext)), {}});
    }
    template <typename F, typename G>
        requires ValueFunction<T, F> && std::invocable<G&>
    Subscription Subscribe(F&& onNext, G&& onCompleted) const {
        return Subscribe(Observer<T>{MakeOnNext<T>(std::forward<F>(onNext)), std::forward<G>(onCompleted)});
    }

    /// Subscribing to it once the subject has gone gives an empty subscription.
    Stream<T> AsStream() const {
        return Stream<T>([observers = std::weak_ptr<ObserverList<T>>(_observers)](Observer<T> observer) {
            const std::shared_ptr<ObserverList<T>> list = observers.lock();
            return list ? list->Add(std::move(observer)) : Subscription();
        });
    }

private:
    std::shared_ptr<ObserverList<T>> _observers = std::make_shared<ObserverList<T>>();
};

}  // namespace engine
