// Conversions between enumerations and numbers, and a random pick among an enumeration's values.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/extensions/EnumerableExtension.h"
#include "engine/core/EnumNames.h"

namespace common {

/// For enumerations declared with BOOST_DESCRIBE_ENUM, where a rule needs to know the defined values.
struct EnumExtensions final {
    /// The underlying number; std::overflow_error for one outside the 32-bit signed range.
    template <typename E>
        requires std::is_enum_v<E>
    static std::int32_t ToInt(E value) {
        const auto number = std::underlying_type_t<E>(value);
        if (!std::in_range<std::int32_t>(number)) {
            throw std::overflow_error("Enumeration value " + std::to_string(number) + " does not fit in 32 bits");
        }
        return std::int32_t(number);
    }

    /// The enumerator with that number, or `E{}` (numeric 0, named or not) when none has it.
    template <engine::DescribedEnum E>
    static E ToEnum(std::int32_t value) {
        static_assert(sizeof(std::underlying_type_t<E>) == 4, "ToEnum is for enumerations of 32-bit integers");
        const E candidate = E(value);
        return engine::EnumDefined(candidate) ? candidate : E{};
    }

    /// Every defined value once, in ascending order of the values read as unsigned integers (so -1 comes last):
    /// the order in which random picks index them.
    template <engine::DescribedEnum E>
    static std::vector<E> GetValues() {
        using Unsigned = std::make_unsigned_t<std::underlying_type_t<E>>;
        constexpr auto declared = engine::EnumValues<E>();
        std::vector<E> values(declared.begin(), declared.end());
        std::ranges::sort(values, {}, [](E value) { return Unsigned(value); });
        values.erase(std::unique(values.begin(), values.end()), values.end());
        return values;
    }

    /// `EnumerableExtension::PickRandom` over `GetValues` less every value in `excludeValues`: one draw, or none and
    /// `E{}` when nothing is left.
    template <engine::DescribedEnum E>
    static E GetRandomEnumValueExclude(std::span<const E> excludeValues) {
        std::vector<E> values = GetValues<E>();
        std::erase_if(values, [&](E value) { return std::ranges::find(excludeValues, value) != excludeValues.end(); });
        return EnumerableExtension::PickRandom(values);
    }
    template <engine::DescribedEnum E>
    static E GetRandomEnumValueExclude(std::initializer_list<E> excludeValues) {
        return GetRandomEnumValueExclude<E>(std::span<const E>(excludeValues.begin(), excludeValues.size()));
    }
};

}  // namespace common
