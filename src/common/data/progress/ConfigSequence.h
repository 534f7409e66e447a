// A sequence that is produced as it is walked, so that it reads the configs as they are at that moment.
#pragma once

#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace common {

/// Each walk (each begin()) starts afresh from its first element. Walk it with a range-for; restarting a walk that is
/// under way is not supported. For configs it yields `std::reference_wrapper<const Config>`, which binds to
/// `const Config&`.
template <typename T>
class ConfigSequence final {
public:
    /// Gives the next element, or nothing at the end.
    using Next = std::function<std::optional<T>()>;
    /// Starts a walk.
    using Walk = std::function<Next()>;

    explicit ConfigSequence(Walk walk) : _walk(std::move(walk)) {}

    class Iterator final {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Next next) : _next(std::move(next)) { ++*this; }
        const T& operator*() const { return *_current; }
        const T* operator->() const { return &*_current; }
        Iterator& operator++() {
            _current = _next();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return !it._current; }

    private:
        Next _next;
        std::optional<T> _current;
    };

    Iterator begin() const { return Iterator(_walk()); }
    std::default_sentinel_t end() const { return {}; }

    /// Walks it once.
    std::vector<T> ToVector() const {
        std::vector<T> all;
        for (const T& element : *this) all.push_back(element);
        return all;
    }

private:
    Walk _walk;
};

}  // namespace common
