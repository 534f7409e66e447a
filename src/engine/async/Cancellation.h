// Cancellation of waits and tasks: a source cancels, its tokens observe. Cancelling twice is harmless.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Thrown into a task whose wait was cancelled. A task left by it counts as cancelled, not failed.
struct OperationCanceled : std::exception {
    const char* what() const noexcept override { return "The operation was canceled."; }
};

class CancellationSource;

/// A view of a source. The default token can never be cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return _state && _state->Cancelled; }
    bool CanBeCanceled() const { return _state != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceled();
    }
    /// Runs `callback` on cancellation, at once if already cancelled. Returns an id for Unregister.
    int Register(std::function<void()> callback) const;
    void Unregister(int id) const;

private:
    friend class CancellationSource;
    struct State {
        bool Cancelled = false;
        int NextId = 1;
        std::vector<std::pair<int, std::function<void()>>> Callbacks;
    };
    explicit CancellationToken(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

class CancellationSource {
public:
    CancellationSource() : _state(std::make_shared<CancellationToken::State>()) {}
    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->Cancelled; }
    /// Callbacks run at once, newest first; waits that observe the token end at their next check.
    void Cancel();
    /// Cancel, then start over with a fresh token; old tokens stay cancelled.
    void Reset() {
        Cancel();
        _state = std::make_shared<CancellationToken::State>();
    }

private:
    std::shared_ptr<CancellationToken::State> _state;
};

inline int CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return 0;
    if (_state->Cancelled) {
        callback();
        return 0;
    }
    _state->Callbacks.emplace_back(_state->NextId, std::move(callback));
    return _state->NextId++;
}

inline void CancellationToken::Unregister(int id) const {
    if (!_state) return;
    std::erase_if(_state->Callbacks, [id](const auto& entry) { return entry.first == id; });
}

inline void CancellationSource::Cancel() {
    auto state = _state;  // A callback may reset this source.
    if (state->Cancelled) return;
    state->Cancelled = true;
    while (!state->Callbacks.empty()) {
        auto callback = std::move(state->Callbacks.back().second);
        state->Callbacks.pop_back();
        callback();
    }
}

}  // namespace engine
