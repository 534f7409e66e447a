/*
 * Stores subscribers in order and calls them, splitting removal in two: an entry is first marked
 * with id 0, then erased when no delivery is running. Erasing earlier could move or destroy a
 * callback that is still executing.
 */
#include "engine/inject/SignalChannel.h"

#include <algorithm>

#include "engine/core/Lifetime.h"

namespace engine {

class SignalChannel::OwnerHook final : public LifetimeHook {
public:
    OwnerHook(SignalChannel& channel, std::uint64_t id) : _channel(channel), _id(id) {}

private:
    void OwnerEnded() override { _channel.MarkRemoved(_id); }

    SignalChannel& _channel;
    std::uint64_t _id;
};

SignalChannel::SignalChannel() = default;
SignalChannel::~SignalChannel() = default;

std::uint64_t SignalChannel::Add(Callback callback) {
    // An owner's end only marks its entry, so adding outside a delivery also clears such
    // leftovers.
    if (_depth == 0) Compact();
    const std::uint64_t id = _nextId++;
    _entries.push_back({id, std::move(callback), nullptr});
    return id;
}

void SignalChannel::Add(Lifetime& owner, Callback callback) {
    const std::uint64_t id = Add(std::move(callback));
    Entry& entry = _entries.back();
    entry.Hook = std::make_unique<OwnerHook>(*this, id);
    owner.Attach(*entry.Hook);  // An owner that has already ended removes it at once.
}

void SignalChannel::MarkRemoved(std::uint64_t id) {
    for (Entry& entry : _entries)
        if (entry.Id == id) {
            entry.Id = 0;
            _holes = true;
            return;
        }
}

void SignalChannel::Remove(std::uint64_t id) {
    MarkRemoved(id);
    if (_depth == 0) Compact();
}

std::size_t SignalChannel::Deliver(void* signal) {
    // A guard, so the depth is restored even when a callback throws; with nested deliveries only
    // the outermost one compacts.
    struct Depth {
        SignalChannel& Channel;
        explicit Depth(SignalChannel& channel) : Channel(channel) { ++Channel._depth; }
        ~Depth() {
            if (--Channel._depth == 0) Channel.Compact();
        }
    } depth(*this);
    // Taken before the loop: if the first of 3 callbacks subscribes a fourth, this delivery still
    // stops after index 2.
    const std::size_t count = _entries.size();
    std::size_t called = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = _entries[i];
        if (entry.Id == 0) continue;
        ++called;
        entry.Call(signal);
    }
    return called;
}

void SignalChannel::Compact() {
    if (!_holes) return;
    _holes = false;
    std::erase_if(_entries, [](const Entry& entry) { return entry.Id == 0; });
}

}  // namespace engine
