// The running side of a subscription: what a `Subscription` handle ends, and what an owner's lifetime ends.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Lifetime.h"

namespace engine {

/// Owned by the source it listens to (an observer list, a frame hook), never by the handle, so that a handle or an
/// owner can outlive the source and then does nothing. Ends once; ending twice does nothing. A link that stands for
/// one callback held by a source is counted in `LiveCount` from its creation until it ends; links that only group
/// or forward others are not.
class SubscriptionLink : public LifetimeHook, public std::enable_shared_from_this<SubscriptionLink> {
public:
    explicit SubscriptionLink(bool counted) : _counted(counted) {
        if (_counted) ++_live;
    }
    ~SubscriptionLink() override { End(); }

    /// Stops the callbacks, even in the middle of a delivery; the source lets go of it when it can.
    virtual void Dispose() = 0;
    bool Ended() const { return _ended; }

    /// Callbacks held by sources across the process, for leak checks.
    static std::int64_t LiveCount() { return _live; }

protected:
    /// Marks the link ended and leaves its owner; false when it had already ended.
    bool End() {
        if (_ended) return false;
        _ended = true;
        Unlink();
        if (_counted) --_live;
        return true;
    }

private:
    void OwnerEnded() override {
        const std::shared_ptr<SubscriptionLink> self = weak_from_this().lock();  // Disposing may free the link.
        Dispose();
    }

    bool _counted;
    bool _ended = false;
    static inline std::int64_t _live = 0;
};

}  // namespace engine
