// The observers of one source (a subject, a property), in subscription order, safe to change while it delivers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Observer.h"
#include "engine/async/Subscription.h"
#include "engine/async/SubscriptionLink.h"

namespace engine {

/// One added during a delivery is first called by the next delivery; one removed during a delivery is not called
/// again. An observer may send on the same source from inside its callback: that nested delivery runs to its end
/// first. Removed observers are freed once no delivery is running. Delivering allocates nothing.
///
/// Shared by its source's owner and its streams; the owner closes it when it goes, which ends every subscription
/// without calling anything.
template <typename T>
class ObserverList final : public std::enable_shared_from_this<ObserverList<T>> {
public:
    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;
    ~ObserverList() {
        for (const std::shared_ptr<Entry>& entry : _entries) entry->Detach();
    }

    /// Empty once the list is closed; once it has completed, calls `OnCompleted` at once and returns empty.
    Subscription Add(Observer<T> observer) {
        if (_completed) observer.Completed();
        if (_closed || _completed) return {};
        auto entry = std::make_shared<Entry>(*this, std::move(observer));
        _entries.push_back(entry);
        return Subscription(entry);
    }

    /// With `supersede`, an observer that sends a newer value from its callback stops this delivery: the ones not
    /// yet called have had the newer one and skip this one (for values that replace each other, as a property's).
    void Deliver(const T& value, bool supersede) {
        const std::shared_ptr<ObserverList> keep = this->shared_from_this();  // An observer may free the source.
        ++_depth;
        const std::uint64_t delivery = ++_deliveries;
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *_entries[i];
            if (entry.Ended()) continue;
            entry.Target.Next(value);
            if (supersede && _deliveries != delivery) break;
        }
        if (--_depth == 0) Compact();
    }

    /// Ends every subscription, calling the `OnCompleted` of each; later observers complete as they subscribe.
    void Complete() {
        if (_completed || _closed) return;
        _completed = true;
        _holes = true;
        const std::shared_ptr<ObserverList> keep = this->shared_from_this();
        ++_depth;
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *_entries[i];
            if (entry.Ended()) continue;
            entry.Detach();
            entry.Target.Completed();
        }
        if (--_depth == 0) Compact();
    }

    /// Ends every subscription without calling anything; later subscriptions are refused.
    void Close() {
        if (_closed) return;
        _closed = true;
        _holes = true;
        ++_depth;
        for (std::size_t i = 0; i < _entries.size(); ++i) _entries[i]->Detach();
        if (--_depth == 0) Compact();
    }

    bool HasObservers() const {
        return std::ranges::any_of(_entries, [](const std::shared_ptr<Entry>& entry) { return !entry->Ended(); });
    }
    bool Completed() const { return _completed; }

private:
    class Entry final : public SubscriptionLink {
    public:
        Entry(ObserverList& list, Observer<T> target)
            : SubscriptionLink(true), Target(std::move(target)), _list(&list) {}

        void Dispose() override {
            if (!End()) return;
            if (ObserverList* list = std::exchange(_list, nullptr)) list->Removed();
        }
        /// Ends without telling the list, which is clearing itself.
        void Detach() {
            End();
            _list = nullptr;
        }

        Observer<T> Target;

    private:
        ObserverList* _list;  // Null once ended: the list may be gone.
    };

    void Removed() {
        _holes = true;
        if (_depth == 0) Compact();
    }
    /// Ended entries move to the back, in order, before any is freed: freeing one frees its callback, which may
    /// dispose other subscriptions of this list.
    void Compact() {
        if (!_holes) return;
        _holes = false;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _entries.size(); ++i)
            if (!_entries[i]->Ended()) std::swap(_entries[kept++], _entries[i]);
        while (!_entries.empty() && _entries.back()->Ended()) {
            std::shared_ptr<Entry> freed = std::move(_entries.back());
            _entries.pop_back();
        }
        if (std::ranges::any_of(_entries, [](const std::shared_ptr<Entry>& entry) { return entry->Ended(); }))
            _holes = true;
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    int _depth = 0;                 // Deliveries running, nested when an observer sends on this source.
    std::uint64_t _deliveries = 0;  // Deliveries started, to see a newer one begin inside a callback.
    bool _holes = false;
    bool _closed = false;
    bool _completed = false;
};

}  // namespace engine
