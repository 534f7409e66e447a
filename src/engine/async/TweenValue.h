// The kinds of value a tween can run between, and how a tween reads and writes one through callbacks.
#pragma once

#include <glm/glm.hpp>

#include <concepts>
#include <functional>
#include <variant>

namespace engine {

/// A float or a 2-, 3- or 4-vector; colours are 4-vectors (red, green, blue, alpha).
template <typename T>
concept TweenValue =
    std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4>;

/// A getter and a setter of one kind of value. A tween that has a start value given needs no getter.
template <TweenValue T>
struct TweenAccessor {
    std::function<T()> Get;
    std::function<void(const T&)> Set;
};

using TweenAccess = std::variant<std::monostate, TweenAccessor<float>, TweenAccessor<glm::vec2>,
                                 TweenAccessor<glm::vec3>, TweenAccessor<glm::vec4>>;

/// Components in a value of this kind.
template <TweenValue T>
constexpr int TweenComponents() {
    if constexpr (std::same_as<T, float>)
        return 1;
    else
        return T::length();
}

/// A value of any kind held in the first components of a 4-vector, the rest 0.
template <TweenValue T>
glm::vec4 PackTweenValue(const T& value) {
    if constexpr (std::same_as<T, float>)
        return {value, 0, 0, 0};
    else if constexpr (std::same_as<T, glm::vec2>)
        return {value, 0, 0};
    else if constexpr (std::same_as<T, glm::vec3>)
        return {value, 0};
    else
        return value;
}

template <TweenValue T>
T UnpackTweenValue(const glm::vec4& packed) {
    if constexpr (std::same_as<T, float>)
        return packed.x;
    else
        return T(packed);
}

/// The value's first float; the others follow it.
template <TweenValue T>
float* TweenFloats(T& value) {
    if constexpr (std::same_as<T, float>)
        return &value;
    else
        return &value[0];
}

}  // namespace engine
