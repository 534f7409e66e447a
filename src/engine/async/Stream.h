// A source of values that can be subscribed to and transformed: clicks, subjects, properties, frames.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Observer.h"
#include "engine/async/Subscription.h"
#include "engine/async/SubscriptionLink.h"
#include "engine/async/Unit.h"

namespace engine {

/// A cheap, copyable description of how to subscribe; it holds no values and no observers itself. What a new
/// subscriber receives at once (a property's value, a replay) depends on the source. Operators build new streams;
/// each subscription to them subscribes to the source anew. The default stream never sends anything.
template <typename T>
class Stream final {
public:
    using SubscribeFunction = std::function<Subscription(Observer<T>)>;

    Stream() = default;
    explicit Stream(SubscribeFunction subscribe)
        : _subscribe(std::make_shared<const SubscribeFunction>(std::move(subscribe))) {}

    Subscription Subscribe(Observer<T> observer) const {
        return _subscribe ? (*_subscribe)(std::move(observer)) : Subscription();
    }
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

    /// Each value turned into `map(value)`; on a stream of units `map` may take nothing.
    template <typename F>
        requires ValueFunction<T, F>
    auto Select(F map) const {
        using U = std::decay_t<decltype(InvokeWithValue<T>(map, std::declval<const T&>()))>;
        return Stream<U>([source = *this, map = std::move(map)](Observer<U> down) {
            auto next = [map, onNext = std::move(down.OnNext)](const T& value) mutable {
                if (onNext) onNext(InvokeWithValue<T>(map, value));
            };
            return source.Subscribe(Observer<T>{std::move(next), std::move(down.OnCompleted)});
        });
    }

    /// Only the values for which `keep(value)` is true.
    template <typename P>
        requires std::predicate<P&, const T&>
    Stream Where(P keep) const {
        return Stream([source = *this, keep = std::move(keep)](Observer<T> down) {
            auto next = [keep, onNext = std::move(down.OnNext)](const T& value) mutable {
                if (onNext && keep(value)) onNext(value);
            };
            return source.Subscribe(Observer<T>{std::move(next), std::move(down.OnCompleted)});
        });
    }

    /// Leaves out the first `count` values of each subscription, such as a property's current value.
    Stream Skip(int count) const {
        return Stream([source = *this, count](Observer<T> down) {
            auto next = [left = count, onNext = std::move(down.OnNext)](const T& value) mutable {
                if (left > 0)
                    --left;
                else if (onNext)
                    onNext(value);
            };
            return source.Subscribe(Observer<T>{std::move(next), std::move(down.OnCompleted)});
        });
    }

    // Each callback copies its link before using it: the call may end the subscription that owns the callback.
    // NOLINTBEGIN(performance-unnecessary-copy-initialization)
    /// The first `count` values, then completion; the source is left as the last one arrives.
    Stream Take(int count) const {
        return Stream([source = *this, count](Observer<T> down) -> Subscription {
            if (count <= 0) {
                down.Completed();
                return {};
            }
            auto link = std::make_shared<TakeLink>(count, std::move(down));
            Subscription upstream = source.Subscribe(Observer<T>{[link](const T& value) {
                                                                     const std::shared_ptr<TakeLink> keep = link;
                                                                     keep->Next(value);
                                                                 },
                                                                 [link] {
                                                                     const std::shared_ptr<TakeLink> keep = link;
                                                                     keep->Completed();
                                                                 }});
            if (link->Ended()) return {};  // It had all it wanted while subscribing; `upstream` goes now.
            link->Upstream = std::move(upstream);
            return Subscription(link);
        });
    }
    Stream First() const { return Take(1); }

    /// Every value of every stream, as it comes; completes once all have completed.
    static Stream Merge(std::vector<Stream> streams) {
        return Stream([streams = std::move(streams)](Observer<T> down) -> Subscription {
            if (streams.empty()) {
                down.Completed();
                return {};
            }
            auto link = std::make_shared<MergeLink>(streams.size(), std::move(down));
            for (const Stream& stream : streams) {
                Subscription part = stream.Subscribe(Observer<T>{[link](const T& value) {
                                                                     const std::shared_ptr<MergeLink> keep = link;
                                                                     keep->Next(value);
                                                                 },
                                                                 [link] {
                                                                     const std::shared_ptr<MergeLink> keep = link;
                                                                     keep->PartCompleted();
                                                                 }});
                if (link->Ended()) return {};
                link->Parts.push_back(std::move(part));
            }
            return Subscription(link);
        });
    }

    // NOLINTEND(performance-unnecessary-copy-initialization)

private:
    // Owned by the callback it gave its source, so it lives as long as that subscription.
    struct TakeLink final : SubscriptionLink {
        TakeLink(int count, Observer<T> down) : SubscriptionLink(false), Left(count), Down(std::move(down)) {}

        void Next(const T& value) {
            if (Ended()) return;
            const bool last = --Left == 0;
            if (last) Dispose();
            Down.Next(value);
            if (last) Down.Completed();
        }
        void Completed() {
            if (!End()) return;
            Down.Completed();
        }
        void Dispose() override {
            if (End()) Upstream.Dispose();
        }

        int Left;
        Observer<T> Down;
        Subscription Upstream;
    };

    // Owned by the callbacks it gave its sources, so it lives while any of them still delivers.
    struct MergeLink final : SubscriptionLink {
        MergeLink(std::size_t parts, Observer<T> down) : SubscriptionLink(false), Open(parts), Down(std::move(down)) {}

        void Next(const T& value) const {
            if (!Ended()) Down.Next(value);
        }
        void PartCompleted() {
            if (Ended() || --Open > 0) return;
            End();
            Down.Completed();
        }
        void Dispose() override {
            if (!End()) return;
            std::vector<Subscription> parts = std::move(Parts);
            Parts.clear();
        }

        std::size_t Open;
        Observer<T> Down;
        std::vector<Subscription> Parts;
    };

    std::shared_ptr<const SubscribeFunction> _subscribe;
};

}  // namespace engine
