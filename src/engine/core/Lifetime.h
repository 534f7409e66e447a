// Lifetimes: every task, tween, subscription, delayed call and sound instance belongs to one, and stops when it ends.
#pragma once

#include <functional>
#include <utility>

namespace engine {

class Lifetime;

/// Embedded in a piece of work to hear that its owner has ended. A hook unlinks itself when destroyed,
/// so work that finishes first simply goes away. Not copyable: the owner's list points at it.
class LifetimeHook {
public:
    LifetimeHook() = default;
    LifetimeHook(const LifetimeHook&) = delete;
    LifetimeHook& operator=(const LifetimeHook&) = delete;
    virtual ~LifetimeHook() { Unlink(); }

    /// Leaves the owner without being told anything.
    void Unlink();
    bool Linked() const { return _owner != nullptr; }

protected:
    /// Runs once when the owner ends; the hook is already unlinked. Must not free the owner.
    virtual void OwnerEnded() = 0;

private:
    friend class Lifetime;
    Lifetime* _owner = nullptr;
    LifetimeHook* _previous = nullptr;
    LifetimeHook* _next = nullptr;
};

/// Ends once, telling its hooks newest first. Hooks may be attached or unlinked while it ends; one attached to an
/// ended lifetime is told at once. A lifetime can be restarted for an object that is reused, such as a pooled node.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { End(); }

    void Attach(LifetimeHook& hook);
    void End();
    bool Ended() const { return _ended; }
    /// Only for an ended lifetime: makes it live again, with no hooks.
    void Restart() { _ended = false; }
    bool HasHooks() const { return _head != nullptr; }

private:
    friend class LifetimeHook;
    LifetimeHook* _head = nullptr;
    bool _ended = false;
};

/// A hook that runs a function when its owner ends, unless it is destroyed or unlinked first.
class OnEnd final : public LifetimeHook {
public:
    OnEnd() = default;
    OnEnd(Lifetime& owner, std::function<void()> action) : _action(std::move(action)) { owner.Attach(*this); }

private:
    void OwnerEnded() override {
        if (auto action = std::move(_action)) action();
    }
    std::function<void()> _action;
};

inline void LifetimeHook::Unlink() {
    if (!_owner) return;
    if (_previous)
        _previous->_next = _next;
    else
        _owner->_head = _next;
    if (_next) _next->_previous = _previous;
    _owner = nullptr;
    _previous = _next = nullptr;
}

inline void Lifetime::Attach(LifetimeHook& hook) {
    hook.Unlink();
    if (_ended) {
        hook.OwnerEnded();
        return;
    }
    hook._owner = this;
    hook._next = _head;
    if (_head) _head->_previous = &hook;
    _head = &hook;
}

inline void Lifetime::End() {
    _ended = true;
    while (LifetimeHook* hook = _head) {
        hook->Unlink();
        hook->OwnerEnded();
    }
}

}  // namespace engine
