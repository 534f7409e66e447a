// The ordered listener list that both tick runners walk.
#pragma once

#include <algorithm>
#include <vector>

#include "common/framework/ticks/ITickListener.h"

namespace common {

/// Registration order; a listener is held once. Listeners may add or remove listeners, themselves included, while
/// a pass runs: one removed is not ticked again in that pass, one added waits for the next. A pass allocates nothing.
class TickListeners final {
public:
    void Add(ITickListener& listener) {
        if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end())
            _listeners.push_back(&listener);
    }
    void Remove(ITickListener& listener) {
        auto found = std::find(_listeners.begin(), _listeners.end(), &listener);
        if (found == _listeners.end()) return;
        if (_depth == 0)
            _listeners.erase(found);
        else
            *found = nullptr, _holes = true;
    }
    /// `delta` is read anew for each listener. A listener's failure ends the pass and passes on.
    template <typename Delta>
    void Tick(Delta delta) {
        struct Depth {
            TickListeners& List;
            explicit Depth(TickListeners& list) : List(list) { ++List._depth; }
            ~Depth() {
                if (--List._depth == 0 && List._holes) {
                    std::erase(List._listeners, nullptr);
                    List._holes = false;
                }
            }
        } depth(*this);
        const std::size_t count = _listeners.size();
        for (std::size_t i = 0; i < count; ++i)
            if (ITickListener* listener = _listeners[i]) listener->Tick(delta());
    }
    std::size_t Count() const {
        return std::count_if(_listeners.begin(), _listeners.end(), [](auto* l) { return l; });
    }

private:
    std::vector<ITickListener*> _listeners;
    int _depth = 0;
    bool _holes = false;
};

}  // namespace common
