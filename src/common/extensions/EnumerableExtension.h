// Operations on sequences, lists and maps that gameplay decides with: random picks and orders, neighbours in a chain.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/extensions/ShuffledView.h"
#include "engine/core/Random.h"

namespace common {

/// Draws from the shared random source (`engine::Random::Shared()`) where a rule says so; each such draw shifts
/// every later draw of the game. "Default value" is `T{}`: empty for handles and pointers, 0 for numbers and
/// enumerations. Sources are taken by reference and never absent, so the rules for a missing sequence do not arise.
/// Main thread only.
struct EnumerableExtension final {
    template <std::ranges::range R>
    using Element = std::ranges::range_value_t<R>;

    /// The first `count` elements of `Shuffle(source)`, lazily; none for a count of 0 or less.
    template <std::ranges::viewable_range R>
    static auto PickRandom(R&& source, int count) {
        return Shuffle(std::forward<R>(source)) | std::views::take(std::max(count, 0));
    }

    /// Fisher-Yates in place: for i from count - 1 down to 1, swaps element i with the one at an integer draw from
    /// 0 to i + 1 (excluded). Exactly count - 1 draws, none for 0 or 1 elements.
    template <std::ranges::random_access_range R>
        requires std::ranges::sized_range<R>
    static void ShuffleInPlace(R&& list) {
        const auto count = std::ptrdiff_t(std::ranges::size(list));
        auto first = std::ranges::begin(list);
        for (std::ptrdiff_t i = count - 1; i >= 1; --i) {
            const auto j = std::ptrdiff_t(engine::Random::Shared().Range(0, int(i + 1)));
            std::ranges::iter_swap(first + i, first + j);
        }
    }

    /// A lazy random order, drawn anew at every walk (see `ShuffledView`). The view refers to an lvalue source, which
    /// must outlive it; an rvalue source is moved into the view.
    template <std::ranges::viewable_range R>
    static ShuffledView<std::views::all_t<R>> Shuffle(R&& source) {
        return ShuffledView<std::views::all_t<R>>(std::views::all(std::forward<R>(source)));
    }

    /// The first `elementsCount` elements of one random order, as `Shuffle` draws it; fewer when the source is shorter.
    template <std::ranges::viewable_range R>
    static std::vector<Element<R>> GetRandomElements(R&& list, int elementsCount) {
        std::vector<Element<R>> picked;
        for (auto&& element : PickRandom(std::forward<R>(list), elementsCount)) picked.push_back(element);
        return picked;
    }

    /// A new list of the same elements in the same order (a handle or pointer is copied, not what it refers to).
    template <std::ranges::input_range R>
    static std::vector<Element<R>> GetClone(const R& source) {
        return std::vector<Element<R>>(std::ranges::begin(source), std::ranges::end(source));
    }

    /// The single-precision sum in order from 0, or nothing for an empty sequence.
    template <std::ranges::input_range R>
        requires std::convertible_to<Element<R>, float>
    static std::optional<float> SumOrNull(R&& values) {
        std::optional<float> sum;
        for (auto&& value : values) sum = sum.value_or(0.0f) + float(value);
        return sum;
    }

    template <std::ranges::input_range R, typename Key>
    static Element<R> FindMin(R&& sequence, Key&& key) {
        return Find(std::forward<R>(sequence), std::forward<Key>(key), true);
    }

    template <std::ranges::input_range R, typename Key>
    static Element<R> FindMax(R&& sequence, Key&& key) {
        return Find(std::forward<R>(sequence), std::forward<Key>(key), false);
    }

    /// True when the sequence yields no element; only the first is asked for.
    template <std::ranges::range R>
    static bool IsNullOrEmpty(R&& sequence) {
        return std::ranges::begin(sequence) == std::ranges::end(sequence);
    }

    /// `PickRandom` over the elements that differ from `excludedItem`; the default value, and no draw, when none do.
    template <std::ranges::input_range R>
    static Element<R> PickRandomExcluding(R&& sequence, const std::type_identity_t<Element<R>>& excludedItem) {
        std::vector<Element<R>> rest;
        for (auto&& element : sequence) {
            if (!(element == excludedItem)) rest.push_back(element);
        }
        return PickRandom(rest);
    }

    /// One uniformly random element: the one at position r in the sequence's order, r an integer draw from 0 to the
    /// count (excluded). The default value, and no draw, for an empty sequence. A one-pass sequence is copied first.
    template <std::ranges::input_range R>
    static Element<R> PickRandom(R&& sequence) {
        if constexpr (std::ranges::forward_range<R> && std::ranges::sized_range<R>) {
            const auto count = std::ranges::size(sequence);
            if (count == 0) return Element<R>{};
            // The same draw as an integer range from 0 to the count.
            const auto r = engine::Random::Shared().Below(std::uint64_t(count));
            return *std::ranges::next(std::ranges::begin(sequence), std::ranges::range_difference_t<R>(r));
        } else {
            std::vector<Element<R>> copy;
            for (auto&& element : sequence) copy.push_back(element);
            return PickRandom(copy);
        }
    }

    /// The element with the smallest key (`selectMin`) or the largest; the earliest wins ties. `key` runs once per
    /// element, in order. The default value for an empty sequence.
    template <std::ranges::input_range R, typename Key>
    static Element<R> Find(R&& sequence, Key&& key, bool selectMin) {
        auto it = std::ranges::begin(sequence);
        const auto end = std::ranges::end(sequence);
        if (it == end) return Element<R>{};
        Element<R> best = *it;
        auto bestKey = std::invoke(key, best);
        for (++it; it != end; ++it) {
            Element<R> element = *it;
            auto elementKey = std::invoke(key, element);
            if (selectMin ? elementKey < bestKey : bestKey < elementKey) {
                best = std::move(element);
                bestKey = std::move(elementKey);
            }
        }
        return best;
    }

    /// Merges `values` into the list under `key`: an existing list gains each value it does not yet hold (so a value
    /// repeated in `values` is added once); a new list takes all of `values` in order, repeats included.
    template <typename Map, std::ranges::input_range Values>
    static void AddListToDictionary(const typename Map::key_type& key, Map& map, const Values& values) {
        if (auto found = map.find(key); found != map.end()) {
            auto& list = found->second;
            for (const auto& value : values) {
                if (std::ranges::find(list, value) == std::ranges::end(list)) list.push_back(value);
            }
            return;
        }
        map.emplace(key, typename Map::mapped_type(std::ranges::begin(values), std::ranges::end(values)));
    }

    /// The element after the first one equal to `current`, wrapping to the first. With an empty `current` (a null
    /// handle or pointer), or one the source does not hold, the first element; the default value for an empty source.
    template <std::ranges::input_range R>
    static Element<R> GetNextOrFirst(R&& source, const std::type_identity_t<Element<R>>& current) {
        return Neighbour(std::forward<R>(source), current, Step::NextOrFirst);
    }

    /// The element after the first one equal to `current`; the default value after the last one or when the source
    /// does not hold it. With an empty `current`, the first element (the default value for an empty source).
    template <std::ranges::input_range R>
    static Element<R> GetNextOrNull(R&& source, const std::type_identity_t<Element<R>>& current) {
        return Neighbour(std::forward<R>(source), current, Step::Next);
    }

    /// The element before the first one equal to `current`; the default value before the first one or when the
    /// source does not hold it. With an empty `current`, the first element, not the last.
    template <std::ranges::input_range R>
    static Element<R> GetPreviousOrNull(R&& source, const std::type_identity_t<Element<R>>& current) {
        return Neighbour(std::forward<R>(source), current, Step::Previous);
    }

    /// Runs `action` on every element in order, at once, and hands back the source so that calls can chain
    /// (a temporary source is moved through).
    template <std::ranges::range R, typename Action>
    static R ForEach(R&& source, Action&& action) {
        for (auto&& element : source) std::invoke(action, element);
        return std::forward<R>(source);
    }

private:
    enum class Step { Next, Previous, NextOrFirst };

    // Only handles and pointers can be empty; a number or a record never is.
    template <typename T>
    static bool IsEmptyReference(const T& value) {
        if constexpr (std::is_pointer_v<T>) {
            return value == nullptr;
        } else if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, const T&> &&
                             requires { value == nullptr; }) {
            return !static_cast<bool>(value);
        } else {
            return false;
        }
    }

    template <std::ranges::input_range R>
    static Element<R> Neighbour(R&& source, const Element<R>& current, Step step) {
        if constexpr (!std::ranges::forward_range<R>) {
            std::vector<Element<R>> copy;
            for (auto&& element : source) copy.push_back(element);
            return Neighbour(copy, current, step);
        } else {
            const auto first = std::ranges::begin(source);
            const auto end = std::ranges::end(source);
            if (first == end) return Element<R>{};
            if (IsEmptyReference(current)) return *first;
            auto previous = end;
            for (auto it = first; it != end; previous = it, ++it) {
                if (!(*it == current)) continue;
                if (step == Step::Previous) return previous == end ? Element<R>{} : Element<R>(*previous);
                const auto next = std::ranges::next(it);
                if (next != end) return *next;
                return step == Step::NextOrFirst ? Element<R>(*first) : Element<R>{};
            }
            return step == Step::NextOrFirst ? Element<R>(*first) : Element<R>{};
        }
    }
};

}  // namespace common
