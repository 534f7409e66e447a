// A bag of subscriptions that end together, such as everything a service subscribed in its set-up.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/async/Subscription.h"

namespace engine {

/// Disposes what it holds when disposed or destroyed, and can be filled again afterwards. Subscriptions that have
/// ended by themselves are dropped as it grows, so a long-lived bag does not pile them up.
class CompositeSubscription final {
public:
    CompositeSubscription() = default;
    CompositeSubscription(CompositeSubscription&&) noexcept = default;
    CompositeSubscription& operator=(CompositeSubscription&& other) noexcept;
    CompositeSubscription(const CompositeSubscription&) = delete;
    CompositeSubscription& operator=(const CompositeSubscription&) = delete;
    ~CompositeSubscription() { Dispose(); }

    void Add(Subscription subscription);
    /// Disposes every subscription held and empties the bag. Ones added meanwhile (by a callback that runs as a
    /// subscription ends) stay in the bag.
    void Dispose();
    /// Subscriptions held that are still active.
    std::size_t ActiveCount() const;

private:
    std::vector<Subscription> _held;
};

}  // namespace engine
