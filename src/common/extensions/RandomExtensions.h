// Handy shapes of draws from the shared random source: a coin flip, an angle, a colour, an enumerator, a point.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "common/extensions/EnumExtensions.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"

namespace common {

/// Every operation draws from `engine::Random::Shared()` and so shifts all later draws of the game.
struct RandomExtensions final {
    /// An integer draw from -2147483648 (included) to 2147483647 (excluded).
    static std::int32_t integer();
    /// A float draw between the largest negative and the largest positive float.
    static float floating();
    /// The floating remainder of a `floating` draw divided by 13: between -13 and 13, with the draw's sign.
    static float seed();
    /// True when the random value (0 to 1) is above 0.5.
    static bool boolean();
    /// A float draw between -180 and 180 degrees.
    static float rotationInFloat();
    /// Red, green and blue each a float draw between 0 and 255, in that order; alpha 1.
    static glm::vec4 color();

    /// The value at an integer draw from 0 to the count of `EnumExtensions::GetValues`.
    template <engine::DescribedEnum E>
    static E EnumValue() {
        static_assert(engine::EnumValues<E>().size() > 0, "an enumeration with no enumerators has nothing to draw");
        const std::vector<E> values = EnumExtensions::GetValues<E>();
        return values[std::size_t(engine::Random::Shared().Range(0, int(values.size())))];
    }

    /// As `EnumValue`, less every value in `excludedValues`; std::invalid_argument
    /// "No values available after exclusion", with no draw, when nothing is left.
    template <engine::DescribedEnum E>
    static E EnumValueExcept(std::span<const E> excludedValues) {
        std::vector<E> values = EnumExtensions::GetValues<E>();
        std::erase_if(values,
                      [&](E value) { return std::ranges::find(excludedValues, value) != excludedValues.end(); });
        if (values.empty()) throw std::invalid_argument("No values available after exclusion");
        return values[std::size_t(engine::Random::Shared().Range(0, int(values.size())))];
    }
    template <engine::DescribedEnum E>
    static E EnumValueExcept(std::initializer_list<E> excludedValues) {
        return EnumValueExcept<E>(std::span<const E>(excludedValues.begin(), excludedValues.size()));
    }

    /// (1 - v) × first + v × second, v the random value from 0 to 1.
    static glm::vec3 GetRandomPointBetweenTwo(const glm::vec3& first, const glm::vec3& second);
    /// A float draw between the two points' coordinates on each axis, x, then y, then z.
    static glm::vec3 GetRandomInBox(const glm::vec3& leftBottomPoint, const glm::vec3& rightBottomPoint);
};

}  // namespace common
