/*
 * Keeps subscriptions in a vector so that they can be ended together.
 */
#include "engine/async/CompositeSubscription.h"

#include <algorithm>
#include <utility>

namespace engine {

CompositeSubscription& CompositeSubscription::operator=(CompositeSubscription&& other) noexcept {
    if (this != &other) {
        Dispose();
        _held = std::move(other._held);
    }
    return *this;
}

void CompositeSubscription::Add(Subscription subscription) {
    if (!subscription.Active()) return;
    // Sweeps only when the vector is full, just before it would have to grow, so most calls skip
    // the search.
    if (_held.size() == _held.capacity()) std::erase_if(_held, [](const Subscription& held) { return !held.Active(); });
    _held.push_back(std::move(subscription));
}

void CompositeSubscription::Dispose() {
    // Moved to a local first, since a callback that calls Add would otherwise change the vector
    // during the loop.
    std::vector<Subscription> held = std::move(_held);
    _held.clear();
    for (Subscription& subscription : held) subscription.Dispose();
}

std::size_t CompositeSubscription::ActiveCount() const {
    return std::size_t(std::ranges::count_if(_held, [](const Subscription& held) { return held.Active(); }));
}

}  // namespace engine
