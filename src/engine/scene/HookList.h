// An ordered list of callbacks that may be changed while it is being called.
#pragma once

#include <deque>
#include <functional>
#include <utility>

namespace engine {

/// Callbacks run in the order they were added. One added while the list runs waits for the next run; one removed
/// while the list runs is not called again. A callback that removes itself may go on using its captures until it
/// returns: entries never move while the list runs and are dropped only afterwards. Adding allocates; running does not.
class HookList final {
public:
    using Id = int;

    Id Add(std::function<void()> callback) {
        _entries.push_back({_nextId, std::move(callback), false});
        return _nextId++;
    }
    void Remove(Id id) {
        for (Entry& entry : _entries)
            if (entry.Id == id) entry.Removed = _holes = true;
        if (_depth == 0) Compact();
    }
    void Run() {
        ++_depth;
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i)
            if (!_entries[i].Removed) _entries[i].Callback();
        if (--_depth == 0) Compact();
    }
    bool Empty() const { return _entries.empty(); }

private:
    struct Entry {
        Id Id;
        std::function<void()> Callback;
        bool Removed;
    };
    void Compact() {
        if (!_holes) return;
        std::erase_if(_entries, [](const Entry& e) { return e.Removed; });
        _holes = false;
    }

    std::deque<Entry> _entries;  // A deque, so that adding during a run moves no entry.
    Id _nextId = 1;
    int _depth = 0;
    bool _holes = false;
};

}  // namespace engine
