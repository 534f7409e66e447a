// The subscribers of one kind of signal, kept by the signal bus.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

namespace engine {

class Lifetime;

/// Subscribers in subscription order. One added during a delivery is first called by the next; one removed during a
/// delivery is not called again. Elements of a deque stay in place when it grows, so a running callback never moves;
/// removed ones are dropped once no delivery is running. Delivering allocates nothing.
class SignalChannel final {
public:
    using Callback = std::function<void(void*)>;

    SignalChannel();
    SignalChannel(const SignalChannel&) = delete;
    SignalChannel& operator=(const SignalChannel&) = delete;
    ~SignalChannel();

    /// Returns the id that `Remove` takes; never 0.
    std::uint64_t Add(Callback callback);
    /// The subscriber lasts until `owner` ends or the channel goes.
    void Add(Lifetime& owner, Callback callback);
    void Remove(std::uint64_t id);
    /// Calls each subscriber with the signal; returns how many were called.
    std::size_t Deliver(void* signal);

private:
    class OwnerHook;
    struct Entry {
        std::uint64_t Id;  // 0 once removed.
        Callback Call;
        std::unique_ptr<OwnerHook> Hook;  // Only for a subscriber owned by a lifetime.
    };

    /// Only marks the entry, so a hook may call it while it runs.
    void MarkRemoved(std::uint64_t id);
    void Compact();

    std::deque<Entry> _entries;
    std::uint64_t _nextId = 1;
    int _depth = 0;  // Deliveries running, nested when a subscriber fires the same signal.
    bool _holes = false;
};

}  // namespace engine
