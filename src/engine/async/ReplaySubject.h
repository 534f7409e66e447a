// A subject that keeps what it sent and gives it again, in order, to each new subscriber.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/ObserverList.h"
#include "engine/async/Stream.h"

namespace engine {

/// Keeps the last `limit` values, or all of them with a limit of 0. A new subscriber first receives the kept values,
/// then whatever is sent while it receives them, and only then joins the others; after completion it receives the
/// kept values and the completion. Keeping values may allocate until the limit is reached; delivering does not.
/// When the subject goes, its subscriptions end without any call.
template <typename T>
class ReplaySubject final {
public:
    explicit ReplaySubject(std::size_t limit = 0) : _core(std::make_shared<Core>()) {
        _core->Limit = limit;
        _core->Kept.reserve(limit);
    }
    ReplaySubject(ReplaySubject&&) noexcept = default;
    ReplaySubject& operator=(ReplaySubject&& other) noexcept {
        if (this != &other) {
            if (_core) _core->Observers->Close();
            _core = std::move(other._core);
        }
        return *this;
    }
    ReplaySubject(const ReplaySubject&) = delete;
    ReplaySubject& operator=(const ReplaySubject&) = delete;
    ~ReplaySubject() {
        if (_core) _core->Observers->Close();
    }

    void OnNext(const T& value) {
        if (_core->Observers->Completed()) return;
        _core->Keep(value);
        const std::shared_ptr<ObserverList<T>> observers = _core->Observers;  // An observer may free this subject.
        observers->Deliver(value, false);
    }
    void OnCompleted() { _core->Observers->Complete(); }

    Subscription Subscribe(Observer<T> observer) const { return Replay(_core, std::move(observer)); }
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
        return Stream<T>([core = std::weak_ptr<Core>(_core)](Observer<T> observer) {
            const std::shared_ptr<Core> held = core.lock();
            return held ? Replay(held, std::move(observer)) : Subscription();
        });
    }

private:
    struct Core {
        std::shared_ptr<ObserverList<T>> Observers = std::make_shared<ObserverList<T>>();
        std::vector<T> Kept;  // With a limit, a ring whose oldest value is at `Sent % Limit` once full.
        std::size_t Limit = 0;
        std::uint64_t Sent = 0;

        std::uint64_t Oldest() const { return Sent - Kept.size(); }
        const T& At(std::uint64_t index) const { return Kept[Limit ? index % Limit : index]; }
        void Keep(const T& value) {
            if (Limit == 0 || Kept.size() < Limit)
                Kept.push_back(value);
            else
                Kept[Sent % Limit] = value;
            ++Sent;
        }
    };

    static Subscription Replay(const std::shared_ptr<Core>& core, Observer<T> observer) {
        // Values sent from inside these callbacks are caught up with here, so that the order holds. Each is copied,
        // as a callback may overwrite its slot.
        for (std::uint64_t next = core->Oldest(); next < core->Sent; ++next) {
            next = std::max(next, core->Oldest());
            const T value = core->At(next);
            observer.Next(value);
        }
        return core->Observers->Add(std::move(observer));
    }

    std::shared_ptr<Core> _core;
};

}  // namespace engine
