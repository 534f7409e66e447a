// Enumerator names and lists for enumerations declared with BOOST_DESCRIBE_ENUM: the names are written once.
#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

template <typename E>
concept DescribedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

namespace detail {
// Numeric text for a value that has no name, kept for the whole run.
std::string_view InternedNumber(std::int64_t value);
std::string_view InternedNumber(std::uint64_t value);
}  // namespace detail

/// Every enumerator in declaration order, aliases included.
template <DescribedEnum E>
constexpr auto EnumValues() {
    return []<template <typename...> class List, typename... D>(List<D...>) {
        return std::array<E, sizeof...(D)>{D::value...};
    }(boost::describe::describe_enumerators<E>{});
}

/// Whether some enumerator has this value.
template <DescribedEnum E>
constexpr bool EnumDefined(E value) {
    for (const E named : EnumValues<E>()) {
        if (named == value) return true;
    }
    return false;
}

/// The enumerator's name as declared (the first declared for an alias); the number as decimal text for a value with
/// no name, such as `E(42)`. The text lives for the whole run.
template <DescribedEnum E>
std::string_view EnumName(E value) {
    constexpr auto names = []<template <typename...> class List, typename... D>(List<D...>) {
        return std::array<std::string_view, sizeof...(D)>{std::string_view(D::name)...};
    }(boost::describe::describe_enumerators<E>{});
    constexpr auto values = EnumValues<E>();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == value) return names[i];
    }
    const auto number = std::underlying_type_t<E>(value);
    if constexpr (std::is_signed_v<std::underlying_type_t<E>>)
        return detail::InternedNumber(std::int64_t(number));
    else
        return detail::InternedNumber(std::uint64_t(number));
}

/// The enumerator with exactly this name (case matters); nothing for any other text, numbers included.
template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    std::optional<E> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto enumerator) {
        if (!found && name == enumerator.name) found = enumerator.value;
    });
    return found;
}

}  // namespace engine
