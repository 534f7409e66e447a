// A lazy random order over a sequence, drawn anew each time it is walked.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <memory>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Uuid.h"

namespace common {

/// The elements of a source in a random order, drawn anew each time it is walked: walking it twice gives two
/// independent orders, and a result that is never walked draws nothing. The source itself is never changed. Its sort
/// keys are random identifiers, so it draws nothing from the shared source's numbers. Yields copies of the elements.
template <std::ranges::view V>
    requires std::copy_constructible<std::ranges::range_value_t<V>>
class ShuffledView : public std::ranges::view_interface<ShuffledView<V>> {
public:
    using Value = std::ranges::range_value_t<V>;

    class Iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = Value;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(std::shared_ptr<const std::vector<Value>> items) : _items(std::move(items)) {}

        const Value& operator*() const { return (*_items)[_index]; }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        void operator++(int) { ++_index; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) {
            return !it._items || it._index >= it._items->size();
        }

    private:
        std::shared_ptr<const std::vector<Value>> _items;  // Shared by the copies of one walk.
        std::size_t _index = 0;
    };

    ShuffledView() = default;
    explicit ShuffledView(V base) : _base(std::move(base)) {}

    Iterator begin() { return Iterator(Draw(_base)); }
    Iterator begin() const
        requires std::ranges::input_range<const V>
    {
        return Iterator(Draw(_base));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    template <typename Base>
    static std::shared_ptr<const std::vector<Value>> Draw(Base& base) {
        std::vector<Value> source;
        std::vector<std::pair<engine::Uuid, std::size_t>> keys;  // Equal keys keep source order by index.
        for (auto&& element : base) {
            keys.emplace_back(engine::Random::Shared().NewId(), source.size());
            source.push_back(element);
        }
        std::ranges::sort(keys);
        auto items = std::make_shared<std::vector<Value>>();
        items->reserve(keys.size());
        for (const auto& key : keys) items->push_back(std::move(source[key.second]));
        return items;
    }

    V _base;
};

}  // namespace common
