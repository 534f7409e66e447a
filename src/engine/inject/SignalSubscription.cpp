/*
 * Hands a subscription's id from one handle to another, so that only one of them ends it.
 */
#include "engine/inject/SignalSubscription.h"

#include <utility>

#include "engine/inject/SignalChannel.h"

namespace engine {

SignalSubscription::SignalSubscription(SignalSubscription&& other) noexcept
    : _channel(std::move(other._channel)), _id(std::exchange(other._id, 0)) {}

SignalSubscription& SignalSubscription::operator=(SignalSubscription&& other) noexcept {
    if (this != &other) {
        // The subscription held so far must end here, or its id would be lost.
        Unsubscribe();
        _channel = std::move(other._channel);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void SignalSubscription::Unsubscribe() {
    // Cleared first, so a repeated or nested call sees 0 and returns.
    const std::uint64_t id = std::exchange(_id, 0);
    if (id == 0) return;
    if (const std::shared_ptr<SignalChannel> channel = _channel.lock()) channel->Remove(id);
    _channel.reset();
}

}  // namespace engine
