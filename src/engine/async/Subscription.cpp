/*
 * Ends, queries and hands over a subscription through a weak link, so each operation quietly does
 * nothing once the source has let the link go.
 */
#include "engine/async/Subscription.h"

#include <utility>

#include "engine/async/CompositeSubscription.h"
#include "engine/async/SubscriptionLink.h"

namespace engine {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Dispose();
        _link = std::move(other._link);
    }
    return *this;
}

void Subscription::Dispose() {
    // The handle is emptied before the link runs, so a repeated call finds nothing, and the locked
    // pointer keeps the link alive through its own disposal.
    const std::shared_ptr<SubscriptionLink> link = std::exchange(_link, {}).lock();
    if (link) link->Dispose();
}

bool Subscription::Active() const {
    const std::shared_ptr<SubscriptionLink> link = _link.lock();
    return link && !link->Ended();
}

void Subscription::AddTo(Lifetime& owner) {
    const std::shared_ptr<SubscriptionLink> link = std::exchange(_link, {}).lock();
    if (link && !link->Ended()) owner.Attach(*link);
}

void Subscription::AddTo(CompositeSubscription& bag) {
    bag.Add(std::move(*this));
}

std::int64_t Subscription::LiveCount() {
    return SubscriptionLink::LiveCount();
}

}  // namespace engine
