// A subscription to a signal, ended when this handle is destroyed.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class SignalChannel;

/// Returned by `SignalBus::Subscribe`. Move-only; empty once unsubscribed or moved from. It may outlive the bus, and
/// then does nothing.
class [[nodiscard]] SignalSubscription final {
public:
    SignalSubscription() = default;
    SignalSubscription(SignalSubscription&& other) noexcept;
    SignalSubscription& operator=(SignalSubscription&& other) noexcept;
    SignalSubscription(const SignalSubscription&) = delete;
    SignalSubscription& operator=(const SignalSubscription&) = delete;
    ~SignalSubscription() { Unsubscribe(); }

    /// Stops the callbacks, even during a delivery; a second call does nothing.
    void Unsubscribe();
    /// Subscribed, to a bus that still exists.
    bool Active() const { return _id != 0 && !_channel.expired(); }

private:
    friend class SignalBus;
    SignalSubscription(std::weak_ptr<SignalChannel> channel, std::uint64_t id)
        : _channel(std::move(channel)), _id(id) {}

    std::weak_ptr<SignalChannel> _channel;
    std::uint64_t _id = 0;
};

}  // namespace engine
