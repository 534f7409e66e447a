// A handle on a running subscription: it ends the subscription when destroyed, unless an owner took it over.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class CompositeSubscription;
class Lifetime;
class SubscriptionLink;

/// Move-only; empty once disposed, handed over or moved from. It may outlive its source, and then does nothing.
class [[nodiscard]] Subscription final {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<SubscriptionLink> link) : _link(std::move(link)) {}
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    /// Stops the callbacks, even during a delivery; a second call does nothing.
    void Dispose();
    /// Still delivering: not disposed, not completed, and its source still exists.
    bool Active() const;

    /// Hands the subscription to `owner`: it is disposed when the owner ends (at once when it has ended), or ends by
    /// itself before. This handle becomes empty.
    void AddTo(Lifetime& owner);
    /// Hands the subscription to `bag`, which disposes it with the others. This handle becomes empty.
    void AddTo(CompositeSubscription& bag);

    /// Callbacks held by streams across the process, from subscription until disposal, for leak checks.
    static std::int64_t LiveCount();

private:
    std::weak_ptr<SubscriptionLink> _link;
};

}  // namespace engine
